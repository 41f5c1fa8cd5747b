#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "DolnikReference.h"
#include "MeterFixture.h"
#include "meter/DolnikFitter.h"
#include "meter/DolnikSearch.h"

namespace {

struct Fit {
  int score = -1;
  int stresses = -1;
  std::string pattern = "untouched";
};

Fit FitPosition(const std::vector<std::string>& schemes) {
  Fit fit;
  fit.score = CDolnikFitter().Fit(static_cast<int>(schemes.size()), schemes.data(), fit.stresses, fit.pattern);
  return fit;
}

TEST_F(MeterTest, DolnikExamples) {
  struct Row {
    const char* name;
    std::vector<std::string> schemes;
    int target;
    std::int64_t candidates;  // visited by the exhaustive search
    const char* pattern;
    int stresses;
    int score;
  };
  const Row rows[] = {
      {"two equal lines", {"/--/-/--/-", "/--/-/--/-"}, 10, 1073, "/-|-/|-/|--/|-", 4, 100},
      {"two eight-syllable lines", {"-/--/--/", "--/-/--/"}, 8, 301, "-/|--/|--/", 3, 89},
      {"a tie of lengths goes to the shorter", {"-/-/", "/-/-/", "-/-/-", "/--/"}, 4, 25, nullptr, -1, -1},
      {"the most frequent length", {"-/-/-/", "/-/", "-/-/-/-/", "/-/"}, 3, 13, nullptr, -1, -1},
      {"one syllable", {"/", "/"}, 1, 5, "/", 1, 100},
      {"empty schemes", {"", ""}, 0, 5, "", 0, 0},
      {"one repeated iambic line", {"-/-/-/-/", "-/-/-/-/", "-/-/-/-/"}, 8, 301, "-/|-/|-/|-/", 4, 100},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(DolnikTargetLength(static_cast<int>(r.schemes.size()), r.schemes.data()), r.target);
    EXPECT_EQ(CReferenceDolnikSearch::TargetLength(r.schemes), r.target);
    const CReferenceDolnik ref = CReferenceDolnikSearch(r.schemes).Run();
    EXPECT_EQ(ref.m_candidates, r.candidates);
    if (r.pattern != nullptr) {
      EXPECT_EQ(ref.m_pattern, r.pattern);
      EXPECT_EQ(ref.m_stresses, r.stresses);
      EXPECT_EQ(ref.m_score, r.score);
    }
    const Fit fit = FitPosition(r.schemes);
    EXPECT_EQ(fit.pattern, ref.m_pattern);
    EXPECT_EQ(fit.stresses, ref.m_stresses);
    EXPECT_EQ(fit.score, ref.m_score);
    if (ref.m_score > 0) {
      EXPECT_EQ(RemoveBars(fit.pattern).size(), static_cast<std::size_t>(std::max(r.target, 1)));
      EXPECT_NE(fit.pattern.back(), '|');
    }
  }
}

TEST_F(MeterTest, DolnikWithoutSchemesLeavesOutputsAlone) {
  Fit fit;
  fit.score = CDolnikFitter().Fit(0, nullptr, fit.stresses, fit.pattern);
  EXPECT_EQ(fit.score, 0);
  EXPECT_EQ(fit.stresses, -1);
  EXPECT_EQ(fit.pattern, "untouched");
}

// The number of candidates: 5 up to two syllables, then the sum over the feet
// of 1 for a foot at least as long as the target, else the count for the rest.
TEST_F(MeterTest, DolnikCandidateCounts) {
  const std::pair<int, std::int64_t> rows[] = {{0, 5},   {1, 5},     {2, 5},     {3, 13},    {4, 25},
                                               {8, 301}, {10, 1073}, {12, 3889}, {16, 49993}};
  for (const auto& [length, count] : rows) {
    SCOPED_TRACE(length);
    const std::vector<std::string> schemes(2, std::string(static_cast<std::size_t>(length), '-'));
    EXPECT_EQ(CReferenceDolnikSearch(schemes).Run().m_candidates, count);
  }
}

// Positions where almost every candidate scores the same: the search must still
// keep the first of them in the tree's order.
TEST_F(MeterTest, DolnikPlateausKeepTheFirstCandidate) {
  const std::vector<std::vector<std::string>> positions = {
      {"------------", "------------"},
      {"////////////", "////////////"},
      {"/-/-/-/-/-/-", "-/-/-/-/-/-/"},
      {"-/-/-/-/-/-/", "/-/-/-/-/-/-", "--/--/--/--/", "/--/--/--/--"},
      {"", "-", "/", "--"},
      {"/--/--/--/--/--/", "/-/-/-/-/-/-/-/-", "----------------"},
      // Odd length, two schemes out of phase: a wide plateau, many equal prefixes.
      {"/-/-/-/-/-/-/-/", "-/-/-/-/-/-/-/-"},
      {"/-/-/-/-/-/-/-/", "-/-/-/-/-/-/-/-", "/-/-/-/-/-/-/-/", "/-/-/-/-/-/-/-/", "-/-/-/-/-/-/-/-"},
  };
  for (const auto& schemes : positions) {
    SCOPED_TRACE(testing::PrintToString(schemes));
    const CReferenceDolnik ref = CReferenceDolnikSearch(schemes).Run();
    const Fit fit = FitPosition(schemes);
    EXPECT_EQ(fit.pattern, ref.m_pattern);
    EXPECT_EQ(fit.stresses, ref.m_stresses);
    EXPECT_EQ(fit.score, ref.m_score);
  }
}

// Past its budget the search stops with the best candidate it has met: a real
// candidate of the target length, scored as the exhaustive search would score it.
TEST_F(MeterTest, DolnikBudgetKeepsTheBestCandidateSoFar) {
  std::mt19937 rng(3);
  std::vector<std::string> schemes;
  for (int i = 0; i < 30; ++i) {
    std::string s;
    for (int p = 0; p < 40; ++p) {
      s.push_back(rng() % 2 == 0 ? '/' : '-');
    }
    schemes.push_back(s);
  }
  for (const std::int64_t budget : {std::int64_t{0}, std::int64_t{1000}, std::int64_t{20000}}) {
    SCOPED_TRACE(budget);
    CDolnikSearch search(40, schemes.data(), static_cast<int>(schemes.size()), budget);
    search.Run();
    EXPECT_FALSE(search.IsExact());
    const std::string plain = RemoveBars(search.GetBestPattern());
    ASSERT_EQ(plain.size(), 40u);
    int sum = 0;
    for (const std::string& s : schemes) {
      sum += CompareSchemes(plain, s);
    }
    EXPECT_EQ(search.GetBestScore(), sum / static_cast<int>(schemes.size()));
    EXPECT_GT(search.GetBestScore(), 0);
  }
  CDolnikSearch unlimited(40, schemes.data(), static_cast<int>(schemes.size()));
  unlimited.Run();
  EXPECT_TRUE(unlimited.IsExact());
}

// The positions of one poem share one budget: each fit takes its work from
// it, and a fit that finds it spent still returns a scored candidate.
TEST_F(MeterTest, DolnikFitsShareThePoemBudget) {
  std::mt19937 rng(5);
  std::vector<std::string> schemes;
  for (int i = 0; i < 20; ++i) {
    std::string s;
    for (int p = 0; p < 60; ++p) {
      s.push_back(rng() % 3 == 0 ? '/' : '-');
    }
    schemes.push_back(s);
  }
  EXPECT_EQ(CDolnikFitter().GetBudget(), CDolnikSearch::kPoemBudget);
  const std::int64_t start = 5'000'000;
  CDolnikFitter fitter(start);
  int stresses = 0;
  std::string pattern;
  EXPECT_GT(fitter.Fit(static_cast<int>(schemes.size()), schemes.data(), stresses, pattern), 0);
  EXPECT_LT(fitter.GetBudget(), start);

  // A spent budget still leaves each position a lean one: the long position
  // ends early with a whole pattern...
  CDolnikFitter spent(0);
  pattern.clear();
  EXPECT_GT(spent.Fit(static_cast<int>(schemes.size()), schemes.data(), stresses, pattern), 0);
  EXPECT_EQ(RemoveBars(pattern).size(), 60u);
  EXPECT_LT(spent.GetBudget(), 0);
  EXPECT_GT(spent.GetBudget(), -2 * CDolnikSearch::kLeanBudget);

  // ...and a position of a few ordinary lines is still exact.
  const std::vector<std::vector<std::string>> ordinary = {
      {"-/-/-/-/", "-/-/-/-/", "-/-/-/-/", "-/-/-/-/"},
      {"--//-/-/--//-/-/", "-/-/-/-/---/-/-/", "-/-/-/-/-/---/-/", "/--/---/-/---/--"},
      {"-/-/-/-/-/-/-/", "-/-/-/---/-/--", "-/-/-/--//-/-/", "---/---/---/-/"},
  };
  for (const auto& position : ordinary) {
    CDolnikFitter overspent(-1);
    const CReferenceDolnik ref = CReferenceDolnikSearch(position).Run();
    EXPECT_EQ(overspent.Fit(static_cast<int>(position.size()), position.data(), stresses, pattern), ref.m_score);
    EXPECT_EQ(pattern, ref.m_pattern);
    EXPECT_EQ(stresses, ref.m_stresses);
  }
}

}  // namespace
