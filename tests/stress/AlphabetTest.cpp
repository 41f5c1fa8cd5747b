/*
 * Checks letter ranks over all 256 byte values, then the word order built on Russian letters,
 * where ё has its own place between е and ж.
 */
#include <gtest/gtest.h>

#include "common/Alphabet.h"
#include "support/TestSupport.h"

namespace {

TEST(Alphabet, RanksEveryByte) {
  const std::string alphabet = W("абвгдеёжзийклмнопрстуфхцчшщыьъэюя");
  ASSERT_EQ(alphabet.size(), 33U);
  int expected[256] = {};
  for (std::size_t i = 0; i < alphabet.size(); ++i) {
    // Ranks start at 1, leaving 0 for bytes outside this lowercase list. The cast keeps Cyrillic
    // bytes from becoming negative indexes where char is signed.
    expected[static_cast<unsigned char>(alphabet[i])] = static_cast<int>(i) + 1;
  }
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(AlphabetIndex(static_cast<char>(code)), expected[code]) << "byte " << code;
  }
}

TEST(Alphabet, CompareWords) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  };
  // Case makes no difference, and two non-Russian characters tie, as a and b or * and - do, yet
  // sort before any Russian letter.
  const Case cases[] = {
      {"е", "ё", -1},  {"ё", "ж", -1},         {"ёж", "еж", 1},         {"ы", "ь", -1},      {"ь", "ъ", -1},
      {"ъ", "э", -1},  {"мор", "море", -1},    {"море", "мор", 1},      {"море", "море", 0}, {"МОРЕ", "море", 0},
      {"Ёж", "ёж", 0}, {"молоко", "море", -1}, {"замок", "молоко", -1}, {"", "", 0},         {"", "а", -1},
      {"a", "b", 0},   {"м*оре", "м-оре", 0},  {"1", "а", -1},          {"а1", "аб", -1},    {"я", "ё", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareWords(W(c.a), W(c.b)), c.expected) << c.a << " vs " << c.b;
  }
}

}  // namespace
