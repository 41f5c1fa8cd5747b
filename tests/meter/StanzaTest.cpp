#include <random>
#include <string>
#include <vector>

#include "MeterFixture.h"
#include "StanzaReference.h"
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
      {"no lines", {}, 1},
      {"three lines", {8, 8, 8}, 1},
      {"counts far apart", {1000000, 3, 1000000, 3, -5, 3, 1000000, 3}, 2},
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

// Counts repeating with a period, some lines changed, so that full matches,
// near ties between lengths and sums just short of a whole number all occur.
std::vector<int> RandomCounts(std::mt19937& rng) {
  static const int kSizes[] = {4, 6, 8, 12, 16, 24, 30, 36, 48, 60, 72, 120, 180, 240, 360};
  const int n = rng() % 4 == 0 ? static_cast<int>(rng() % 40) : kSizes[rng() % std::size(kSizes)];
  const int period = 1 + static_cast<int>(rng() % 8);
  const int spread = 1 + static_cast<int>(rng() % 4);
  const unsigned noise = rng() % 5;
  std::vector<int> shape(static_cast<std::size_t>(period));
  for (int& c : shape) {
    c = 6 + static_cast<int>(rng() % static_cast<unsigned>(spread));
  }
  std::vector<int> counts(static_cast<std::size_t>(n));
  for (int j = 0; j < n; ++j) {
    int c = shape[static_cast<std::size_t>(j % period)];
    if (noise > 0 && rng() % (noise * 4) == 0) {
      c = rng() % 16 == 0 ? static_cast<int>(rng()) : 5 + static_cast<int>(rng() % 6);
    }
    counts[static_cast<std::size_t>(j)] = c;
  }
  return counts;
}

TEST(StanzaLength, EqualsTryingEveryTemplateOnRandomPoems) {
  std::mt19937 rng(20270102);
  int differences = 0;
  for (int round = 0; round < 3000 && differences < 5; ++round) {
    const std::vector<int> counts = RandomCounts(rng);
    const int expected = ReferenceStanzaLength(counts);
    const int found = FindStanzaLength(counts);
    if (found != expected) {
      ++differences;
      ADD_FAILURE() << "round " << round << ": " << testing::PrintToString(counts) << " gives " << found
                    << ", every template " << expected;
    }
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
