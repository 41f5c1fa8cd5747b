// Any bytes as "StressData.txt": the dictionary read from the file must equal
// the one built by learning its lines one at a time, with the same form
// questions in the same order; it is sorted, lower case, one entry per key,
// and what it would write reads back to itself without a question.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "common/Alphabet.h"
#include "common/Cp1251.h"
#include "common/Letters.h"
#include "common/TextEncoding.h"
#include "stress/StressDatabase.h"

namespace {

const std::filesystem::path& DataPath() {
  static const CScratchFile file("ritmovid-fuzz-stressdata");
  return file.Path();
}

void WriteData(const std::string& bytes) {
  std::ofstream out(DataPath(), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) {
    std::abort();
  }
}

std::vector<std::string> NonEmptyLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (const char c : bytes) {
    if (c == '\r' || c == '\n') {
      if (!line.empty()) {
        lines.push_back(line);
      }
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) {
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  WriteData(bytes);

  CScriptedAsker asked;
  CStressDatabase loaded;
  {
    CStressQuestions questions{&asked};
    loaded.Load(DataPath(), RuleQuestions(questions));
  }

  // A UTF-8 file (valid UTF-8 with a Cyrillic letter, after a byte-order mark
  // or not) is read as its cp1251 text; one with characters cp1251 lacks is
  // not read.
  std::string text = bytes;
  std::string_view view = bytes;
  SkipByteOrderMark(view);
  if (view.find_first_of("\xD0\xD1") != std::string_view::npos && IsValidUtf8(view)) {
    const CLosslessText converted = Cp1251FromUtf8Lossless(view);
    if (!converted.unmapped.empty()) {
      FUZZ_CHECK(loaded.GetEntries().empty() && loaded.GetFileProblem() == CStressDatabase::EFileProblem::Unreadable);
      return 0;
    }
    text = converted.text;
  }
  // Lines that the dictionary would learn settle as learning them one at a
  // time does; a file with lines it refuses keeps those as they stand.
  const std::vector<std::string> lines = NonEmptyLines(text);
  const bool learnable = std::all_of(lines.begin(), lines.end(), [](const std::string& line) {
    const std::string lower = StringToLower(line);
    return HasStressMark(lower) == 0 || ClassifyDictionaryWord(lower) == EDictionaryWord::Accepted;
  });
  if (learnable) {
    CScriptedAsker expectedAsked;
    CStressDatabase expected;
    {
      CStressQuestions questions{&expectedAsked};
      for (const std::string& line : lines) {
        expected.AddWord(line, RuleQuestions(questions));
      }
    }
    FUZZ_CHECK(asked.Log() == expectedAsked.Log());
    FUZZ_CHECK(loaded.GetFileBytes() == expected.GetFileBytes());
  }

  const auto& entries = loaded.GetEntries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const CStressEntry& entry = entries[i];
    std::string plain = entry.m_marked;
    std::erase(plain, kStressMark);
    FUZZ_CHECK(plain == entry.m_plain && entry.GetMarkCount() >= 1);
    FUZZ_CHECK(StringToLower(entry.m_marked) == entry.m_marked);
    FUZZ_CHECK(i == 0 || CompareWords(entries[i - 1].m_plain, entry.m_plain) < 0);
  }

  // What Save would write reads back unchanged and asks nothing.
  const std::string file = loaded.GetFileBytes();
  WriteData(file);
  CScriptedAsker reloadAsked;
  CStressDatabase reloaded;
  {
    CStressQuestions questions{&reloadAsked};
    reloaded.Load(DataPath(), RuleQuestions(questions));
  }
  FUZZ_CHECK(reloadAsked.Log().empty());
  FUZZ_CHECK(reloaded.GetFileBytes() == file);
  return 0;
}
