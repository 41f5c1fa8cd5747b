#include "app/PoemFile.h"

#include "common/TextEncoding.h"
#include "common/TextFile.h"

bool ReadPoemFile(const std::filesystem::path& path, std::string& utf8) {
  std::string bytes;
  std::error_code error;
  if (!ReadRegularFile(path, bytes, error, kMaxPoemFileBytes)) {
    return false;
  }
  utf8 = WithLineFeeds(DecodeTextToUtf8(bytes, CTextEncoding::Auto));
  return true;
}

std::string WithLineFeeds(std::string_view text) {
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      lines += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') {
        ++i;
      }
    } else {
      lines += text[i];
    }
  }
  return lines;
}

bool WritePoemFile(const std::filesystem::path& path, std::string_view utf8) { return WriteFileAtomically(path, utf8); }
