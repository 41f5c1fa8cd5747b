/*
 * Fits the stress schemes of single verse lines to the metrical feet in g_PoemSizes and checks
 * scores, patterns and stress counts. The first test asks each foot for its own score, then sends
 * the same scheme through parsing and FitLine, which has to pick one foot and fill the whole
 * result. The second test needs no expected values: it runs Score and Fit side by side over
 * generated schemes and demands that they agree.
 */
#include <string>
#include <vector>

#include "MeterFixture.h"

namespace {

CLineAnalysisRes FitScheme(const std::string& scheme) {
  CObjLine line;
  EXPECT_EQ(line.Parse(LineOfScheme(scheme)), 1);
  // Reading the scheme back shows that the built line carries the intended stresses, so a later
  // mismatch comes from the fitting and not from the parsing.
  EXPECT_EQ(line.GetScheme(), scheme);
  CLineAnalysisRes res;
  // Stale text makes the test notice a field that FitLine leaves untouched, above all for the
  // unfitted row "/", where both strings must come back empty.
  res.m_corrected = "stale";
  res.m_footName = "stale";
  FitLine(line, res);
  return res;
}

TEST_F(MeterTest, FitLineExamples) {
  struct Row {
    const char* scheme;
    std::vector<int> scores;  // per foot, table order
    int foot;
    const char* name;
    const char* pattern;
    int stresses;
    int score;
  };
  const Row rows[] = {
      {"-/-/-/-/", {100, 15, 45, 66, 53}, 0, "ямб", "-/|-/|-/|-/", 4, 100},
      {"/--/--/-", {48, 70, 100, 36, 45}, 2, "дактиль", "/--|/--|/-", 3, 100},
      {"-/--/--/", {70, 48, 36, 100, 45}, 3, "амфибрахий", "-/-|-/-|-/", 3, 100},
      {"----", {65, 65, 65, 82, 82}, 3, "амфибрахий", "-/-|-", 1, 82},  // tie: the lower index
      {"-/", {100, 15, 0, 0, 0}, 0, "ямб", "-/", 1, 100},
      {"/", {0, 0, 0, 0, 0}, 0, "", "", 0, 0},  // unfitted
      {"/-/", {10, 100, 66, 10, 66}, 1, "хорей", "/-|/", 2, 100},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.scheme);
    for (int k = 0; k < g_FootCount; ++k) {
      int stresses = 0;
      std::string pattern;
      EXPECT_EQ(g_PoemSizes[static_cast<std::size_t>(k)].Fit(r.scheme, stresses, pattern),
                r.scores[static_cast<std::size_t>(k)])
          << "foot " << k;
    }
    const CLineAnalysisRes res = FitScheme(r.scheme);
    const int n = static_cast<int>(std::string(r.scheme).size());
    EXPECT_EQ(res.m_syllableCount, n);
    EXPECT_EQ(res.m_lineScheme, r.scheme);
    EXPECT_EQ(res.m_corrected, "");
    EXPECT_EQ(res.m_score, r.score);
    EXPECT_EQ(res.m_foot, r.foot);
    EXPECT_EQ(U(res.m_footName), r.name);
    EXPECT_EQ(res.m_pattern, r.pattern);
    EXPECT_EQ(res.m_stresses, r.stresses);
    EXPECT_EQ(res.m_patternLength, r.score > 0 ? n : 0);
  }
}

}  // namespace

TEST(PoemSize, TheScoreAloneIsTheFitsScoreForEveryScheme) {
  // Every scheme of up to 12 syllables against every foot: the score the
  // line fitting takes first is the one of the fit it then writes out.
  for (int length = 0; length <= 12; ++length) {
    for (int bits = 0; bits < (1 << length); ++bits) {
      std::string scheme;
      for (int s = 0; s < length; ++s) {
        // Bit s is syllable s, so the lowest bit is the first syllable: length 3 with bits 1 gives
        // "/--".
        scheme += ((bits >> s) & 1) != 0 ? '/' : '-';
      }
      for (const CPoemSize& size : g_PoemSizes) {
        int scoredStresses = -1;
        int fitStresses = -1;
        std::string pattern;
        const int score = size.Score(scheme, scoredStresses);
        ASSERT_EQ(score, size.Fit(scheme, fitStresses, pattern)) << scheme << " " << size.m_footScheme;
        // The stress counts are compared only for a positive score; for a zero score the test asks
        // nothing of them.
        if (score > 0) {
          ASSERT_EQ(scoredStresses, fitStresses) << scheme << " " << size.m_footScheme;
        }
      }
    }
  }
}
