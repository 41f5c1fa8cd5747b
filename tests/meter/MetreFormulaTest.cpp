/*
 * Checks how metre and rhyme are written as short formulas, from a single foot up to the joined
 * summary. The functions return cp1251 text, so results with Cyrillic letters pass through U
 * before they are compared with the UTF-8 literals. Cases are tables of input and expected text,
 * with the formula or case name printed on failure.
 */
#include <gtest/gtest.h>

#include "common/Cp1251.h"
#include "meter/MetreFormula.h"
#include "meter/PoemSize.h"

namespace {

std::string U(const std::string& cp1251) { return Utf8FromCp1251(cp1251); }

TEST(MetreFormula, EachFootHasItsShortName) {
  EXPECT_EQ(U(FootFormula(0, 4)), "Я4");
  EXPECT_EQ(U(FootFormula(1, 5)), "Х5");
  EXPECT_EQ(U(FootFormula(2, 3)), "Д3");
  EXPECT_EQ(U(FootFormula(3, 3)), "Аф3");
  EXPECT_EQ(U(FootFormula(4, 2)), "Ан2");
  EXPECT_EQ(U(FootFormula(FOOT_DOLNIK, 4)), "Дк4");
  // A number that names no foot, above or below the known ones, gives an empty string.
  EXPECT_EQ(FootFormula(7, 4), "");
  EXPECT_EQ(FootFormula(-1, 4), "");
}

struct CStanzaCase {
  std::vector<CFootFeet> positions;
  const char* formula;
};

TEST(MetreFormula, StanzaTakesTheShortestRepeatingRun) {
  // Lengths 6, 5, 6, 5 repeat after two lines and shrink to 6-5, while 4, 4, 4, 3 has no shorter
  // run and stays whole. The foot name is written again only where the foot changes.
  const CStanzaCase cases[] = {
      {{{0, 4}, {0, 4}, {0, 4}, {0, 4}}, "Я4"},
      {{{0, 6}, {0, 5}, {0, 6}, {0, 5}}, "Я6-5"},
      {{{1, 4}, {1, 4}, {1, 4}, {1, 3}}, "Х4-4-4-3"},
      {{{3, 4}, {4, 3}}, "Аф4-Ан3"},
      {{{3, 4}, {4, 3}, {3, 4}, {4, 3}}, "Аф4-Ан3"},
      {{{FOOT_DOLNIK, 3}}, "Дк3"},
      {{}, ""},
  };
  for (const CStanzaCase& c : cases) {
    EXPECT_EQ(U(StanzaFormula(c.positions)), c.formula) << c.formula;
  }
}

struct CRhymeCase {
  const char* name;
  std::string rhymeScheme;
  std::vector<int> clausulae;
  std::vector<int> blockStarts;
  int period;
  const char* scheme;
  const char* endings;
};

TEST(MetreFormula, TypicalStanzaRhymes) {
  // Letter case carries the ending: clausula 0 gives a small letter, 1 a capital, 2 a capital with
  // a prime. In the relettered case the blocks become AbAb, aaBB and AbAb, so AbAb wins by two to
  // one.
  const CRhymeCase cases[] = {
      {"alternate, feminine first", "ABAB", {1, 0, 1, 0}, {0}, 2, "AbAb", "жмжм"},
      {"girdle", "ABBA", {0, 1, 1, 0}, {0}, 4, "aBBa", "мжжм"},
      {"unrhymed line is x", "-A-A", {1, 0, 1, 0}, {0}, 2, "XaXa", "жмжм"},
      {"dactylic ending has a prime", "AABB", {2, 2, 0, 0}, {0}, 2, "A'A'bb", "ддмм"},
      {"stanzas relettered, the most frequent wins",
       "ABABCCDDEFEF",
       {1, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1, 0},
       {0, 4, 8},
       2,
       "AbAb",
       "жмжм"},
      {"a long block is cut by the period, at least 4",
       "AABBCCDDEEFFGGHH",
       std::vector<int>(16, 0),
       {0},
       2,
       "aabb",
       "мммм"},
      {"nothing stressed", "--", {-1, -1}, {0}, 1, "xx", ""},
  };
  for (const CRhymeCase& c : cases) {
    const CStanzaRhymes rhymes = TypicalStanzaRhymes(c.rhymeScheme, c.clausulae, c.blockStarts, c.period);
    EXPECT_EQ(rhymes.scheme, c.scheme) << c.name;
    EXPECT_EQ(U(rhymes.endings), c.endings) << c.name;
  }
}

// An empty part takes its separator with it, so no stray dot is left at the start.
TEST(MetreFormula, SummaryJoinsWhatIsThere) {
  EXPECT_EQ(U(SummaryFormula(Cp1251FromUtf8("Я4"), {"AbAb", Cp1251FromUtf8("жмжм")})), "Я4 · AbAb · жмжм");
  EXPECT_EQ(U(SummaryFormula("", {"aa", Cp1251FromUtf8("мм")})), "aa · мм");
  EXPECT_EQ(SummaryFormula("", {}), "");
}

}  // namespace
