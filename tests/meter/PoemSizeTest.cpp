/*
 * Checks the table of feet and the scoring built on it. CompareSchemes rates a line's stresses
 * against an expected scheme, and Fit repeats a foot to the line's length, marks foot borders with
 * bars and returns such a score. Fit also hands back the pattern and its number of expected
 * stresses through its reference arguments.
 */
#include <string>

#include "MeterFixture.h"

namespace {

TEST_F(MeterTest, FootTable) {
  struct Row {
    const char* scheme;
    int length;
    const char* name;
  };
  // Rows stand in index order, so the test also fixes the numbering that the other tests use for
  // feet.
  const Row rows[g_FootCount] = {
      {"-/", 2, "ямб"}, {"/-", 2, "хорей"}, {"/--", 3, "дактиль"}, {"-/-", 3, "амфибрахий"}, {"--/", 3, "анапест"},
  };
  for (int k = 0; k < g_FootCount; ++k) {
    SCOPED_TRACE(k);
    const CPoemSize& foot = g_PoemSizes[static_cast<std::size_t>(k)];
    EXPECT_EQ(foot.m_footScheme, rows[k].scheme);
    EXPECT_EQ(foot.m_length, rows[k].length);
    EXPECT_EQ(U(foot.m_name), rows[k].name);
    EXPECT_EQ(GetFootName(k), foot.m_name);
  }
  // The dolnik has a name although none of the table's entries describes it.
  EXPECT_EQ(U(GetFootName(FOOT_DOLNIK)), "дольник");
}

TEST(CompareSchemes, Table) {
  struct Row {
    const char* a;
    const char* b;
    int result;
  };
  // An equal position earns 100, a missing expected stress 30, and a stress where none is expected
  // 0. The sum is divided by the longer length and rounded down: ---/ against -/-/ gives 100 + 30
  // + 100 + 100 = 330, and 330 / 4 is 82.
  const Row rows[] = {
      {"-/-/", "-/-/", 100}, {"---/", "-/-/", 82},                 // 330 / 4
      {"-/-/", "---/", 75},                                        // 300 / 4
      {"-/-", "-/-/", 75},                                         // the longer string sets the divisor
      {"-/-/", "-/-", 75},   {"-", "/", 30},       {"/", "-", 0},  // not symmetric
      {"/", "-/", 0},        {"", "", 0},          {"-/", "", 0}, {"", "-/", 0}, {"//////", "//////", 100},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.a) + " vs " + r.b);
    EXPECT_EQ(CompareSchemes(r.a, r.b), r.result);
  }
}

TEST(RemoveBars, KeepsEverythingElse) {
  EXPECT_EQ(RemoveBars("-/|-/|-"), "-/-/-");
  EXPECT_EQ(RemoveBars(""), "");
  EXPECT_EQ(RemoveBars("|||"), "");
}

TEST_F(MeterTest, FitTable) {
  struct Row {
    const char* scheme;
    int foot;
    const char* pattern;
    int stresses;
    int score;
  };
  const Row rows[] = {
      // An iambic line of nine syllables with one missed stress, against every foot.
      {"-/---/-/-", 0, "-/|-/|-/|-/|-", 4, 92},
      {"-/---/-/-", 1, "/-|/-|/-|/-|/", 5, 27},
      {"-/---/-/-", 2, "/--|/--|/--", 3, 43},
      {"-/---/-/-", 3, "-/-|-/-|-/-", 3, 81},
      {"-/---/-/-", 4, "--/|--/|--/", 3, 62},
      {"/-/", 1, "/-|/", 2, 100},
      {"/-/", 0, "-/|-", 1, 10},
      {"----", 0, "-/|-/", 2, 65},
      {"----", 1, "/-|/-", 2, 65},
      {"----", 2, "/--|/", 2, 65},
      {"----", 3, "-/-|-", 1, 82},
      {"----", 4, "--/|-", 1, 82},
      // A cut-off last foot counts only with its stressed syllable.
      {"--------", 3, "-/-|-/-|-/", 3, 73},
      {"--", 2, "", -1, 0},  // shorter than the foot: untouched
      {"-", 0, "", -1, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.scheme) + " foot " + std::to_string(r.foot));
    // No fitted line can yield -1, so finding it afterwards proves that Fit did not write the
    // count.
    int stresses = -1;
    std::string pattern;
    EXPECT_EQ(g_PoemSizes[static_cast<std::size_t>(r.foot)].Fit(r.scheme, stresses, pattern), r.score);
    EXPECT_EQ(pattern, r.pattern);
    EXPECT_EQ(stresses, r.stresses);
  }
}

// The number of feet follows from the length: 0 when the line ends before
// the first stress, else (n - s - 1) / length + 1 for stress offset s.
TEST_F(MeterTest, FitStressCountFollowsLength) {
  // Zero-based place of the stressed syllable within each foot, in table order.
  const int offsets[g_FootCount] = {1, 0, 0, 1, 2};
  for (int k = 0; k < g_FootCount; ++k) {
    const CPoemSize& foot = g_PoemSizes[static_cast<std::size_t>(k)];
    for (int n = foot.m_length; n <= 40; ++n) {
      int stresses = -1;
      std::string pattern;
      foot.Fit(std::string(static_cast<std::size_t>(n), '-'), stresses, pattern);
      const int s = offsets[k];
      // For foot 4 and n = 8 the stresses fall at indexes 2 and 5, and the formula agrees: (8 - 2
      // - 1) / 3 + 1 = 2.
      EXPECT_EQ(stresses, n <= s ? 0 : (n - s - 1) / foot.m_length + 1) << k << " " << n;
      EXPECT_EQ(RemoveBars(pattern).size(), static_cast<std::size_t>(n));
      // A bar only separates feet, so a line that ends on a complete foot gets none after it.
      EXPECT_NE(pattern.back(), '|');
    }
  }
}

}  // namespace
