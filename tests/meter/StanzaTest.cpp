#include <string>
#include <vector>

#include "MeterFixture.h"
#include "meter/StanzaLength.h"

namespace {

TEST(StanzaLength, Examples) {
  struct Row {
    const char* name;
    std::vector<int> counts;
    int length;
  };
  const Row rows[] = {
      {"two full stanzas", {9, 8, 9, 8}, 2},
      {"second stanza half kept", {9, 8, 9, 9}, 2},
      {"the shorter stanza wins on a full match", {8, 8, 8, 8, 8, 8, 8, 8}, 2},
      {"three-line stanzas", {7, 7, 6, 7, 7, 6}, 3},
      {"a later template", {10, 10, 10, 8, 8, 8}, 2},
      {"five lines: no divisor", {9, 8, 7, 9, 8}, 1},
      {"seven lines: prime", {8, 8, 8, 8, 8, 8, 8}, 1},
      {"the template always matches itself", {1, 2, 3, 4, 5, 6}, 3},
      {"identical lines, twelve", std::vector<int>(12, 6), 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(FindStanzaLength(r.counts), r.length);
  }
}

TEST(StanzaLength, RatingsKeepTheDoubleSum) {
  struct Row {
    std::vector<int> counts;
    int length;
    int templateStart;
    int rating;
  };
  const Row rows[] = {
      {{9, 8, 9, 8}, 2, 0, 98},
      {{9, 8, 9, 9}, 2, 0, 73},
      {std::vector<int>(8, 8), 4, 0, 96},
      {{7, 7, 6, 7, 7, 6}, 2, 0, 64},
      {{7, 7, 6, 7, 7, 6}, 3, 0, 97},
      {{10, 10, 10, 8, 8, 8}, 2, 2, 64},
      {{10, 10, 10, 8, 8, 8}, 3, 0, 47},
      // Twelve additions of 100.0 / 3 fall just short of 400: 99 - 3, not 97.
      {std::vector<int>(12, 5), 3, 0, 96},
      {std::vector<int>(12, 5), 6, 0, 93},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::PrintToString(r.counts) + " length " + std::to_string(r.length));
    EXPECT_EQ(StanzaRating(r.counts, r.length, r.templateStart), r.rating);
  }
}

// Poems of uniform line shapes, given as schemes so that each line's own fit is known.
class StanzaTest : public MeterTest {
 protected:
  void Analyse(const std::vector<std::string>& schemes) {
    ReadAndFit(m_poem, m_analysis, schemes);
    AnalyseStanza(m_analysis);
  }
  CPoem m_poem;
  CPoemAnalysis m_analysis;
};

TEST_F(StanzaTest, SeedFromLineZeroWinsTies) {
  // 9, 8, 9, 9: position 1 sees "ямб" over 8 and over 9 once each; the seed is
  // line 0's fit (9 syllables), so line 1 is the one that deviates.
  Analyse({"-/-/-/-/-", "-/-/-/-/", "-/-/-/-/-", "-/-/-/-/-"});
  ASSERT_EQ(m_analysis.m_stanzaLength, 2);
  ASSERT_EQ(m_analysis.m_stanzaSizes.size(), 2u);
  for (const CObjSizeCounter& size : m_analysis.m_stanzaSizes) {
    EXPECT_EQ(size.m_foot, 0);
    EXPECT_EQ(size.m_patternLength, 9);
    EXPECT_EQ(size.m_stresses, 4);
    EXPECT_EQ(size.m_pattern, "-/|-/|-/|-/|-");
    EXPECT_EQ(U(size.m_footName), "ямб");
  }
  EXPECT_EQ(m_analysis.m_stanzaSizes[0].m_count, 2);
  EXPECT_EQ(m_analysis.m_stanzaSizes[1].m_count, 1);
  for (const CLineAnalysisRes& res : m_analysis.m_lineResults) {
    EXPECT_EQ(res.m_patternLength, 9);
    EXPECT_EQ(res.m_pattern, "-/|-/|-/|-/|-");
    EXPECT_EQ(U(res.m_footName), "ямб");
  }
  // The line's own score and scheme are left alone.
  EXPECT_EQ(m_analysis.m_lineResults[1].m_score, 100);
  EXPECT_EQ(m_analysis.m_lineResults[1].m_syllableCount, 8);
}

TEST_F(StanzaTest, MajorityAtEachPosition) {
  // Three stanzas of two lines; position 1 is trochaic twice, iambic once.
  Analyse({"-/-/-/-/", "/-/-/-/-", "-/-/-/-/", "-/-/-/-/", "-/-/-/-/", "/-/-/-/-"});
  ASSERT_EQ(m_analysis.m_stanzaLength, 2);
  EXPECT_EQ(m_analysis.m_stanzaSizes[0].m_foot, 0);
  EXPECT_EQ(m_analysis.m_stanzaSizes[0].m_count, 3);
  EXPECT_EQ(m_analysis.m_stanzaSizes[1].m_foot, 1);
  EXPECT_EQ(m_analysis.m_stanzaSizes[1].m_count, 2);
  EXPECT_EQ(m_analysis.m_lineResults[3].m_foot, 1);
  EXPECT_EQ(m_analysis.m_lineResults[3].m_pattern, "/-|/-|/-|/-");
  EXPECT_EQ(U(m_analysis.m_lineResults[3].m_footName), "хорей");
  EXPECT_EQ(m_analysis.m_lineResults[3].m_score, 100);  // its own iambic score
}

TEST_F(StanzaTest, TieAtALaterPositionFallsToLineZerosFit) {
  // Position 1 holds one trochee and one iamb; the iamb is line 0's fit.
  Analyse({"-/-/-/-/", "/-/-/-/-", "-/-/-/-/", "-/-/-/-/"});
  ASSERT_EQ(m_analysis.m_stanzaLength, 2);
  EXPECT_EQ(m_analysis.m_stanzaSizes[1].m_foot, 0);
  EXPECT_EQ(m_analysis.m_stanzaSizes[1].m_count, 1);
  EXPECT_EQ(m_analysis.m_lineResults[1].m_foot, 0);
}

TEST_F(StanzaTest, TieWithoutLineZerosFitFallsToTheEarliest) {
  // Position 1: a dactyl in stanza 0, an anapaest in stanza 1, neither is line 0's fit.
  Analyse({"-/-/-/-/", "/--/--/--", "-/-/-/-/", "--/--/--/"});
  ASSERT_EQ(m_analysis.m_stanzaLength, 2);
  EXPECT_EQ(m_analysis.m_stanzaSizes[1].m_foot, 2);
  EXPECT_EQ(m_analysis.m_lineResults[3].m_foot, 2);
  EXPECT_EQ(m_analysis.m_lineResults[3].m_pattern, "/--|/--|/--");
}

TEST_F(StanzaTest, UnfittedLinesAreTallied) {
  // Five lines, one position; three one-syllable lines outvote two iambs.
  Analyse({"/", "-/-/", "/", "-/-/", "/"});
  ASSERT_EQ(m_analysis.m_stanzaLength, 1);
  ASSERT_EQ(m_analysis.m_stanzaSizes.size(), 1u);
  const CObjSizeCounter& size = m_analysis.m_stanzaSizes[0];
  EXPECT_EQ(size.m_foot, 0);
  EXPECT_EQ(size.m_patternLength, 0);
  EXPECT_EQ(size.m_stresses, 0);
  EXPECT_EQ(size.m_pattern, "");
  EXPECT_EQ(size.m_count, 3);
  EXPECT_EQ(U(size.m_footName), "ямб");  // the name comes from the table by index
  EXPECT_EQ(m_analysis.m_lineResults[1].m_patternLength, 0);
  EXPECT_EQ(U(m_analysis.m_lineResults[1].m_footName), "ямб");
}

TEST_F(StanzaTest, RunningTwiceReplacesTheTable) {
  Analyse({"-/-/-/-/", "/-/-/-/-", "-/-/-/-/", "/-/-/-/-"});
  AnalyseStanza(m_analysis);
  EXPECT_EQ(m_analysis.m_stanzaLength, 2);
  EXPECT_EQ(m_analysis.m_stanzaSizes.size(), 2u);
  EXPECT_EQ(m_analysis.m_stanzaSizes[0].m_count, 2);
}

}  // namespace
