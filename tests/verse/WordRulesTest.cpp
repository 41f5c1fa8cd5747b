#include <gtest/gtest.h>

#include <string>

#include "support/TestSupport.h"
#include "verse/WordRules.h"

namespace {

// Placement leaves fewer words unmarked than the rhyme passes over: the rest
// are left to the lexicon and the metre.
TEST(WordRules, UnstressedWordsByUse) {
  struct Case {
    const char* word;
    bool placement;
    bool clitic;
  };
  const Case cases[] = {
      {"но", true, true},     {"под", true, true},    {"же", true, true},     {"от", true, true},
      {"для", false, true},   {"без", false, true},   {"при", false, true},   {"во", false, true},
      {"бы", false, true},    {"и", false, true},     {"а", false, true},     {"над", false, true},
      {"дом", false, false},  {"нос", false, false},  {"я", false, false},    {"", false, false},
      {"под-", false, false}, {"п*од", false, false}, {"подо", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsUnmarkedByPlacement(W(c.word)), c.placement) << c.word;
    EXPECT_EQ(IsClitic(W(c.word)), c.clitic) << c.word;
  }
  // The rhyme folds the case; placement is given lower case.
  EXPECT_TRUE(IsClitic(W("Для")));
  EXPECT_TRUE(IsClitic(W("ПОД")));
  EXPECT_FALSE(IsUnmarkedByPlacement(W("Под")));
}

TEST(WordRules, UnstressedByRule) {
  struct Case {
    const char* word;
    bool unstressed;
  };
  const Case cases[] = {
      {"", true},      {"я", true},    {"в", true},    {"Но", true},    {"ПОД", true},     {"вз", true},
      {"ст-ст", true}, {"для", false}, {"дом", false}, {"море", false}, {"кто-то", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsUnstressedByRule(W(c.word)), c.unstressed) << c.word;
  }
}

TEST(WordRules, StressedYo) {
  struct Case {
    const char* word;
    std::size_t yo;
  };
  const Case cases[] = {
      {"ёлка", 0}, {"берёза", 3}, {"Ёжик", 0}, {"ЁЖИК", 0}, {"ещё", 2}, {"море", std::string::npos},
      {"ЁжЁё", 3},  // a lower-case ё comes first
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindStressedYo(W(c.word)), c.yo) << c.word;
  }
}

}  // namespace
