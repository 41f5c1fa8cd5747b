/*
 * Runs marked-up verse through CPoem::ReadText and compares the refusal it returns with what the
 * poem then holds. Literals are UTF-8 and pass through W, which gives one byte per character,
 * before CTextLines serves them line by line; messages come back through U for comparison. A star
 * stands before the vowel it stresses. A refused text is expected to leave m_lines empty.
 */
#include <gtest/gtest.h>

#include "common/LineSource.h"
#include "support/TestSupport.h"
#include "verse/Poem.h"

namespace {

const char* const kTooFew = "В тексте должно быть не менее четырех строк";

struct Outcome {
  int result;
  std::vector<std::string> messages;  // "caption: text", UTF-8
  std::size_t lines;
  int verseCount;
};

Outcome Read(const std::string& utf8) {
  CPoem poem;
  const CTextLines edit(W(utf8));
  Outcome out;
  const CTextRefusal refusal = poem.ReadText(edit);
  out.result = refusal.IsRefused() ? 0 : 1;
  if (refusal.IsRefused()) {
    out.messages.push_back(U(refusal.caption) + ": " + U(refusal.text));
  }
  out.lines = poem.m_lines.size();
  out.verseCount = poem.m_verseCount;
  return out;
}

TEST(Poem, ReadTextCases) {
  const std::string tooFew = std::string("Ошибка: ") + kTooFew;
  struct Case {
    const char* name;
    std::string text;
    int result;
    std::vector<std::string> messages;
    std::size_t lines;
  };
  // The cases also fix which refusal wins. With three lines in total, the shortage is reported
  // even though м*р is wrong; with five lines, three of them holding text, the wrong mark is
  // reported instead. Empty lines and "* * *" are stored but do not count as verse, so six lines
  // with two separators still have the four that are needed.
  const Case cases[] = {
      {"empty field", "", 0, {tooFew}, 0},
      {"three lines", "Вод*а\nЛун*а\nРек*а", 0, {tooFew}, 0},
      {"four lines, one empty", "Вод*а\n\nЛун*а\nРек*а", 0, {tooFew}, 0},
      {"four verse lines", "Вод*а\nЛун*а\nРек*а\nТрав*а", 1, {}, 4},
      {"text ends with a line break", "Вод*а\r\nЛун*а\r\nРек*а\r\nТрав*а\r\n", 1, {}, 5},
      {"separators between stanzas", "Вод*а\nЛун*а\n* * *\nРек*а\n\nТрав*а", 1, {}, 6},
      {"separators do not count", "Вод*а\nЛун*а\n* * *\nРек*а\n\n", 0, {tooFew}, 0},
      {"malformed mark, three lines", "м*р\nб\nв", 0, {tooFew}, 0},
      {"malformed mark only reported",
       "Вод*а\nм*р и мир\nРек*а\n\n",
       0,
       {"Неправильно поставлено ударение: м*р и мир"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome out = Read(c.text);
    EXPECT_EQ(out.result, c.result);
    EXPECT_EQ(out.messages, c.messages);
    EXPECT_EQ(out.lines, c.lines);
  }
  // The last line break opens an empty fifth line: m_lines has 5 entries, but the verse count
  // stays 4.
  EXPECT_EQ(Read("Вод*а\r\nЛун*а\r\nРек*а\r\nТрав*а\r\n").verseCount, 4);
}

// A source that records which lines were read.
class CCountingLines : public CTextLines {
 public:
  using CTextLines::CTextLines;
  int GetLine(int index, char* buffer, int maxChars) const override {
    m_read.push_back(index);
    return CTextLines::GetLine(index, buffer, maxChars);
  }
  // Mutable because GetLine is const in the base class and the override must match it.
  mutable std::vector<int> m_read;
};

TEST(Poem, StopsReadingAtTheMalformedLine) {
  CPoem poem;
  const CCountingLines edit(W("Вод*а\nм*р и мир\nЛун*а\nРек*а\nТрав*а\nЗем*ля"));
  const CTextRefusal refusal = poem.ReadText(edit);
  EXPECT_EQ(refusal.kind, CTextRefusal::EKind::MisplacedMark);
  EXPECT_EQ(refusal.line, 1);
  EXPECT_EQ(refusal.column, 1);
  EXPECT_EQ(edit.m_read, (std::vector<int>{0, 1}));
  EXPECT_TRUE(poem.m_lines.empty());
}

TEST(Poem, LongLineIsCutAt256Bytes) {
  std::string longLine;
  // Each round adds 5 bytes, so the loop ends at exactly 300. The first 256 bytes are 51 whole
  // rounds and a single м.
  while (longLine.size() < 300) {
    longLine += W("мама ");
  }
  const std::string text = longLine + "\n" + W("Вод*а\nЛун*а\nРек*а");
  CPoem poem;
  ASSERT_FALSE(poem.ReadText(CTextLines(text)).IsRefused());
  EXPECT_EQ(poem.m_lines[0]->m_text, longLine.substr(0, 256));
  EXPECT_EQ(poem.m_lineCount, 4);
}

// A line cut by the buffer: which message the cut gives, and at which line the intake stopped.
TEST(Poem, LineCutAtAStressMark) {
  // One leading byte and 254 fillers put the star at byte 256, the last that fits, and its vowel
  // is lost. With 253 fillers the vowel itself is byte 256 and the mark stays whole.
  const std::string head(254, 'x');  // the vowel comes later in each case
  struct Case {
    const char* name;
    std::string line;  // the second line
    int result;
    std::string caption;  // UTF-8; empty for no message
    int errorLine;
  };
  const std::vector<Case> cases = {
      {"mark cut from its vowel", W("а") + head + W("*ура"), 0, "Слишком длинная строка", 1},
      {"mark cut from a consonant", W("а") + head + W("*кот"), 0, "Неправильно поставлено ударение", 1},
      {"an earlier mark is wrong", W("а*к") + std::string(252, 'x') + W("*ура"), 0, "Неправильно поставлено ударение",
       1},
      {"no vowel before the cut", W("x") + head + W("*ура"), 1, "", -1},
      {"mark whole before the cut", W("а") + std::string(253, 'x') + W("*ура"), 1, "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPoem poem;
    const std::string text = W("Вод*а\n") + c.line + W("\nЛун*а\nРек*а\nТрав*а");
    const CTextRefusal refusal = poem.ReadText(CTextLines(text));
    EXPECT_EQ(refusal.IsRefused() ? 0 : 1, c.result);
    EXPECT_EQ(refusal.line, c.errorLine);
    EXPECT_EQ(U(refusal.caption), c.caption);
  }
}

// The counts describe the text last read, so after Clear they must not be used as the size of
// m_lines.
TEST(Poem, ClearReleasesTheLinesAndKeepsTheCounts) {
  CPoem poem;
  ASSERT_FALSE(poem.ReadText(CTextLines(W("Вод*а\nЛун*а\n\nРек*а\nТрав*а"))).IsRefused());
  ASSERT_EQ(poem.m_lines.size(), 5u);
  poem.Clear();
  EXPECT_TRUE(poem.m_lines.empty());
  EXPECT_EQ(poem.m_lineCount, 5);
  EXPECT_EQ(poem.m_verseCount, 4);
}

}  // namespace
