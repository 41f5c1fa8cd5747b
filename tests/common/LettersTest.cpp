/*
 * Checks the helpers that classify and fold letters, strip stress marks and count vowels in
 * single-byte text. Russian literals are converted first, so that one letter is one char and
 * strings can be compared by index. Where a rule must hold for no other character, the test walks
 * all 256 byte values.
 */
#include <gtest/gtest.h>

#include "common/Letters.h"
#include "support/TestSupport.h"

namespace {

// Only the first byte is returned, so the size check reports a literal that did not convert to
// exactly one.
char C(const char* utf8) {
  const std::string s = W(utf8);
  EXPECT_EQ(s.size(), 1U) << utf8;
  return s[0];
}

TEST(Letters, CharToLowerFoldsRussianOnly) {
  const std::string upper = W("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
  const std::string lower = W("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
  ASSERT_EQ(upper.size(), 33U);
  // The two alphabets are paired by index and must keep the same order, with Ё in seventh place.
  for (std::size_t i = 0; i < upper.size(); ++i) {
    EXPECT_EQ(CharToLower(upper[i]), lower[i]) << i;
    EXPECT_EQ(CharToLower(lower[i]), lower[i]) << i;
  }
  for (const char c : std::string("A7*- z")) {
    EXPECT_EQ(CharToLower(c), c);
  }
  // Ukrainian and Belarusian letters are not folded.
  EXPECT_EQ(CharToLower(C("Ї")), C("Ї"));
  EXPECT_EQ(StringToLower(W("Ёлка МОРЕ")), W("ёлка море"));
}

TEST(Letters, IsLetterFlags) {
  struct Case {
    char c;
    int hyphen;
    int stress;
    int expected;
  };
  // Each flag admits only its own character: '-' counts as a letter with hyphen 1, '*' with stress
  // 1, and the other flag does not help.
  const Case cases[] = {
      {'-', 0, 0, 0}, {'-', 1, 0, 1}, {'-', 0, 1, 0}, {'*', 0, 0, 0}, {'*', 0, 1, 1},
      {'*', 1, 0, 0}, {'A', 1, 1, 0}, {'z', 1, 1, 0}, {'7', 1, 1, 0}, {' ', 1, 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsLetter(c.c, c.hyphen, c.stress), c.expected) << c.c << c.hyphen << c.stress;
  }
  for (const char c : W("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАЁЯЙЪЬ")) {
    EXPECT_EQ(IsLetter(c, 0, 0), 1) << U(std::string(1, c));
  }
  EXPECT_EQ(IsLetter(C("«"), 1, 1), 0);
  EXPECT_EQ(IsLetter(C("і"), 1, 1), 0);
}

TEST(Letters, WordCharsAreLettersHyphenAndMark) {
  const std::string word = W("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ-*");
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    EXPECT_EQ(IsWordChar(c), word.find(c) != std::string::npos) << b;
  }
}

TEST(Letters, RemoveMarks) {
  EXPECT_EQ(RemoveMarks(W("мой дом, sea")), W("мой дом, sea"));
  // A mark goes wherever it stands, but the spaces around it stay, so a lone star between words
  // leaves two spaces.
  EXPECT_EQ(RemoveMarks(W("*м*ой д*ом * в* **\r\n*")), W("мой дом  в \r\n"));
  EXPECT_EQ(RemoveMarks(""), "");
}

TEST(Letters, Vowels) {
  const std::string vowels = W("аеёиоуыэюяАЕЁИОУЫЭЮЯ");
  for (const char c : vowels) {
    EXPECT_EQ(IsVowel(c), 1) << U(std::string(1, c));
  }
  int count = 0;
  for (int b = 0; b < 256; ++b) {
    count += IsVowel(static_cast<char>(b));
  }
  // Ten vowels in two cases; the exact total shows that no other byte passes.
  EXPECT_EQ(count, 20);
  for (const char c : W("йъьЙЪЬбв*-")) {
    EXPECT_EQ(IsVowel(c), 0);
  }
}

TEST(Letters, HasVowelAndMark) {
  EXPECT_EQ(HasVowel(""), 0);
  EXPECT_EQ(HasVowel("   "), 0);
  EXPECT_EQ(HasVowel("* * *"), 0);
  EXPECT_EQ(HasVowel(W("вдр")), 0);
  EXPECT_EQ(HasVowel(W("вдрУг")), 1);
  EXPECT_EQ(HasStressMark(W("м*оре")), 1);
  EXPECT_EQ(HasStressMark(W("море")), 0);
}

TEST(Letters, CountVowels) {
  struct Case {
    const char* word;
    int count;
    int position;
  };
  // Vowels right after a star are not counted, and position is the index of the first one that is
  // counted: in "м*оре" that is е at 4. Without one it becomes 0, not the -1 set before the call.
  const Case cases[] = {
      {"м*оре", 1, 4}, {"море", 2, 1}, {"по*эт", 1, 1}, {"вдр", 0, 0},
      {"м*ор", 0, 0},  {"", 0, 0},     {"*Ёлка", 1, 4}, {"а", 1, 0},
  };
  for (const Case& c : cases) {
    int position = -1;
    EXPECT_EQ(CountVowels(W(c.word), position), c.count) << c.word;
    EXPECT_EQ(position, c.position) << c.word;
  }
}

}  // namespace
