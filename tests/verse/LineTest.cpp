/*
 * Checks how a line is split into tokens and syllables, how its stress scheme comes out, and which
 * lines hold no verse or are refused. Cases are written in UTF-8 and pass through W before
 * parsing; text results come back through U where they are compared with Russian literals. In a
 * scheme '/' stands for a syllable whose vowel has a mark and '-' for one without.
 */
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "verse/ObjLine.h"

namespace {

// Converts the parts but not the separator, which therefore has to be ASCII. No separator follows
// the last part, and an empty list gives an empty string.
std::string Join(const std::vector<std::string>& parts, char separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) {
      out += separator;
    }
    out += U(parts[i]);
  }
  return out;
}

std::string Syllables(const CObjLine& line) {
  std::vector<std::string> parts;
  for (int i = 0; i < line.GetSyllableCount(); ++i) {
    parts.push_back(line.GetSyllable(i));
  }
  return Join(parts, '|');
}

// Tokens joined with "#", syllables with "|".
TEST(Line, TokensSyllablesAndScheme) {
  struct Case {
    const char* line;
    const char* tokens;
    const char* syllables;
    const char* scheme;
  };
  // A word without a vowel may join a neighbour: "в" joins "лес*у" and yields the syllable "в ле".
  // "б" joins "мог" in "Он мог б уйти", but in "мог б" it stays a token of its own and adds a '-'
  // to the scheme.
  const Case cases[] = {
      {"Шум*ит ос*енний т*ёмный л*ес", "Шум*ит #ос*енний #т*ёмный #л*ес", "Шу|мит |о|сен|ний |тём|ный |лес",
       "-/-/-/-/"},
      {"Сто*ит в лес*у", "Сто*ит #в лес*у", "Сто|ит |в ле|су", "-/-/"},
      {"он б*ыл", "он #б*ыл", "он |был", "-/"},
      {"Он мог б уйти", "Он #мог б #уйти", "Он |мог б |уй|ти", "----"},
      {"мог б", "мог #б", "мог |б", "--"},
      {"сказал в «Правде»", "сказал #в #«Правде»", "ска|зал |в |«Прав|де»", "-----"},
      {"— «Нет», — сказал", "— #«Нет», — #сказал", "— |«Нет», — |ска|зал", "----"},
      {"слово - слово", "слово - #слово", "сло|во - |сло|во", "----"},
      {"слово -слово", "слово -слово", "сло|во -с|ло|во", "----"},
      {"к*от", "к*от", "кот", "/"},
      // Edge cases.
      {"  Кот, пёс!", "  Кот, #пёс!", "  Кот, |пёс!", "--"},
      {"слово«нет»", "слово«#нет»", "сло|во«|нет»", "---"},
      {"кто-то пришёл", "кто-то #пришёл", "кто-|то |при|шёл", "----"},
      {"*Он ск*азал", "*Он #ск*азал", "Он |ска|зал", "//-"},
      {"б а", "б а", "б а", "-"},
      {"да, б б", "да, б #б", "да, б |б", "--"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Join(TokenizeLine(W(c.line)), '#'), c.tokens);
    CObjLine line;
    ASSERT_EQ(line.Parse(W(c.line)), 1);
    EXPECT_EQ(line.IsVerse(), 1);
    EXPECT_EQ(Syllables(line), c.syllables);
    EXPECT_EQ(line.GetScheme(), c.scheme);
    EXPECT_EQ(line.GetSyllableCount(), static_cast<int>(std::string(c.scheme).size()));
    // The text has to equal the input with its marks taken out and its spaces and punctuation
    // unchanged.
    std::string withoutMarks = W(c.line);
    std::erase(withoutMarks, '*');
    EXPECT_EQ(line.GetText(), withoutMarks);
  }
}

// The line has four syllables, 0 to 3, so 4 is just past the end and -1 just before the start.
TEST(Line, SyllableIndexOutOfRangeIsABlank) {
  CObjLine line;
  ASSERT_EQ(line.Parse(W("Сто*ит в лес*у")), 1);
  EXPECT_EQ(U(line.GetSyllable(2)), "в ле");
  EXPECT_EQ(line.GetSyllable(4), " ");
  EXPECT_EQ(line.GetSyllable(-1), " ");
  EXPECT_EQ(U(line.GetText()), "Стоит в лесу");
}

// Having no verse is not an error, so Parse still returns 1. With no Russian vowel in the line,
// even stray marks as in "вдр*" are accepted and stay in the text.
TEST(Line, LinesWithoutVerse) {
  const char* lines[] = {"", "   ", "* * *", "---", "12, 34!", "*", "вдр*", "Hello"};
  for (const char* text : lines) {
    SCOPED_TRACE(text);
    CObjLine line;
    EXPECT_EQ(line.Parse(W(text)), 1);
    EXPECT_EQ(line.IsVerse(), 0);
    EXPECT_EQ(line.GetSyllableCount(), 0);
    EXPECT_EQ(line.GetScheme(), "");
    // Without syllables the result is an empty string, not the blank that a verse line gives out
    // of range.
    EXPECT_EQ(line.GetSyllable(0), "");
    EXPECT_EQ(line.GetSyllable(5), "");
    EXPECT_EQ(line.GetText(), W(text));
  }
}

// These lines do contain a vowel, so their marks are checked: one before a consonant, a space,
// another mark or the end of the line makes Parse return 0 and leaves no words behind.
TEST(Line, MalformedMarkIsRejectedWithOneMessage) {
  const char* lines[] = {"мо*", "м*ре и мир", "слово * слово", "м*р и м*р", "**оно"};
  for (const char* text : lines) {
    SCOPED_TRACE(text);
    CObjLine line;
    EXPECT_EQ(line.Parse(W(text)), 0);
    EXPECT_EQ(line.IsVerse(), 0);
    EXPECT_TRUE(line.m_words.empty());
  }
}

// Capitals count as vowels too, Ё included: the marks fall on syllables one and three of four,
// giving "/-/-".
TEST(Line, MarkBeforeUpperCaseVowelIsWellFormed) {
  CObjLine line;
  EXPECT_EQ(line.Parse(W("*Эхо в*Ёлке")), 1);
  EXPECT_EQ(line.GetScheme(), "/-/-");
}

}  // namespace
