// Any bytes as the word list of "ritmovid-cli dict import": the import ends
// without an error, and the dictionary it saves is sorted, marked, and reads
// back to the same bytes.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "cli/CliCommands.h"
#include "common/Alphabet.h"
#include "common/TextFile.h"
#include "stress/StressDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const CScratchFile file("ritmovid-fuzz-wordlist");
  const std::filesystem::path& path = file.Path();
  std::error_code error;
  std::filesystem::remove(path, error);

  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  std::ostringstream err;
  CCliIo io{in, out, err};
  // A list that is not text is refused; anything else is imported.
  const bool text = std::find(data, data + size, 0) == data + size;
  FUZZ_CHECK(RunDict({"import", "-", "--dict", path.string()}, io) == (text ? kExitOk : kExitUsage));

  std::string saved;
  if (!ReadWholeFile(path, saved)) {
    return 0;
  }
  CStressDatabase imported;
  imported.Load(path, nullptr);
  FUZZ_CHECK(saved == imported.GetFileBytes());
  const auto& entries = imported.GetEntries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    FUZZ_CHECK(entries[i].IsAmbiguous() || ClassifyDictionaryWord(entries[i].m_marked) == EDictionaryWord::Accepted);
    FUZZ_CHECK(i == 0 || CompareWords(entries[i - 1].m_plain, entries[i].m_plain) < 0);
  }
  CStressDatabase reloaded;
  CStressQuestions questions;
  reloaded.Load(path, RuleQuestions(questions));
  FUZZ_CHECK(reloaded.GetFileBytes() == saved);
  return 0;
}
