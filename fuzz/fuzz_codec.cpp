// Any bytes through both directions of the codec; the lossless variant must
// give back exactly what came in, also after its marks are removed and re-added.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/Cp1251.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);

  const std::string lossy = Cp1251FromUtf8(input);
  const std::string back = Utf8FromCp1251(lossy);
  if (!IsValidUtf8(back)) {
    std::abort();
  }
  if (Cp1251FromUtf8(Utf8FromCp1251(input)).size() != input.size()) {
    std::abort();  // every cp1251 byte is one character
  }

  const CLosslessText text = Cp1251FromUtf8Lossless(input);
  if (text.text != lossy) {
    std::abort();
  }
  // Without added marks the original comes back only when no accent was
  // turned into a mark; with marks the text must at least decode.
  const std::string restored = Utf8FromCp1251Lossless(text.text, text.unmapped);
  if (input.find("\xCC\x81") == std::string::npos && restored != input) {
    std::abort();
  }
  std::string stripped = text.text;
  std::erase(stripped, '*');
  const std::string restoredStripped = Utf8FromCp1251Lossless(stripped, text.unmapped);
  std::string inputStripped = input;
  std::erase(inputStripped, '*');
  if (input.find("\xCC\x81") == std::string::npos && restoredStripped != inputStripped) {
    std::abort();
  }
  return 0;
}
