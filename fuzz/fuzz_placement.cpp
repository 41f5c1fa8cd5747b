// Any bytes as a dictionary (before the first NUL) and a text (after it):
// placing the marks changes nothing in the text but "*", the text settles
// after a second run, and in UTF-8 text every character outside cp1251 comes back
// in place through the window's lossless codec.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "common/Cp1251.h"
#include "common/Letters.h"
#include "common/LineSource.h"
#include "stress/Lexicon.h"
#include "stress/StressDatabase.h"
#include "stress/StressPlacement.h"

namespace {

constexpr std::size_t kMaxLines = 400;
constexpr std::size_t kLineBuffer = 256;

std::string WithoutMarks(std::string text) {
  std::erase(text, '*');
  return text;
}

// The lines of the text as the window hands them to the core.
class CVectorLines : public CLineSource {
 public:
  explicit CVectorLines(const std::vector<std::string>& lines) : m_lines(lines) {}
  int GetLineCount() const override { return static_cast<int>(m_lines.size()); }
  int GetLine(int index, char* buffer, int maxChars) const override {
    const std::string& line = m_lines[static_cast<std::size_t>(index)];
    const std::size_t n = std::min(line.size(), static_cast<std::size_t>(std::max(maxChars, 0)));
    std::memcpy(buffer, line.data(), n);
    return static_cast<int>(n);
  }

 private:
  const std::vector<std::string>& m_lines;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t split = bytes.find('\0');
  const std::string dictionary = split == std::string::npos ? std::string() : bytes.substr(0, split);
  const std::string text = split == std::string::npos ? bytes : bytes.substr(split + 1);
  const std::vector<std::string> original = SplitLines(text);
  if (original.size() > kMaxLines) {
    return 0;
  }

  CStressDatabase words;
  CStressQuestions none;
  words.AddWords(SplitLines(dictionary), RuleQuestions(none));

  // UTF-8 text goes through the lossless codec line by line, as in the window.
  const bool utf8 = IsValidUtf8(text);
  std::vector<std::string> lines;
  std::vector<CLosslessText> converted;
  for (const std::string& line : original) {
    if (utf8) {
      converted.push_back(Cp1251FromUtf8Lossless(line));
      lines.push_back(converted.back().text);
    } else {
      lines.push_back(line);
    }
  }

  std::vector<std::string> placed;
  {
    CScriptedAsker asker;
    CPlacementContext context{words, CLexicon::Get(), RuleOptions(), {&asker}};
    placed = PlaceStressesInText(CVectorLines(lines), context);
  }
  FUZZ_CHECK(placed.size() == lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    FUZZ_CHECK(WithoutMarks(placed[i]) == WithoutMarks(lines[i]));
    if (utf8) {
      const std::string back = Utf8FromCp1251Lossless(placed[i], converted[i].unmapped);
      if (original[i].find("\xCC\x81") == std::string::npos) {
        FUZZ_CHECK(WithoutMarks(back) == WithoutMarks(original[i]));
      }
      FUZZ_CHECK(Utf8FromCp1251Lossless(RemoveMarks(placed[i]), converted[i].unmapped) ==
                 Utf8FromCp1251Lossless(RemoveMarks(lines[i]), converted[i].unmapped));
    }
  }

  // Without questions the text settles after one more run: a word learnt late
  // in the first run may mark an earlier line in the second, but the second
  // run learns no new word. Lines longer than the line buffer do not settle:
  // the cut moves with the marks added before it.
  CPlacementContext unasked{words, CLexicon::Get(), RuleOptions(), {}};
  const std::vector<std::string> second = PlaceStressesInText(CVectorLines(placed), unasked);
  const std::vector<std::string> third = PlaceStressesInText(CVectorLines(second), unasked);
  bool fitBuffer = true;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    FUZZ_CHECK(WithoutMarks(second[i]) == WithoutMarks(lines[i]));
    fitBuffer = fitBuffer && std::max({lines[i].size(), placed[i].size(), second[i].size()}) <= kLineBuffer;
  }
  if (fitBuffer) {
    FUZZ_CHECK(third == second);
  }

  // With the lexicon, guesses and the metre, and questions answered from the
  // script: still nothing but marks changes, and every line has its list of
  // guessed words.
  {
    CScriptedAsker asker;
    CPlacementContext context{words, CLexicon::Get(), CStressOptions{true, true}, {&asker}};
    std::vector<std::vector<std::string>> guessed;
    const std::vector<std::string> withLexicon = PlaceStressesInText(CVectorLines(lines), context, &guessed);
    FUZZ_CHECK(withLexicon.size() == lines.size() && guessed.size() == lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      FUZZ_CHECK(WithoutMarks(withLexicon[i]) == WithoutMarks(lines[i]));
    }
  }
  return 0;
}
