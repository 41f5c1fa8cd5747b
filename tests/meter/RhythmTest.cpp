/*
 * Checks how a fitted poem is judged as a whole: whether it keeps its classical foot or becomes a
 * dolnik, whether it counts as recognised, and which corrected scheme a line of the wrong length
 * gets. Lines are given as schemes, "/" for a stressed syllable and "-" for an unstressed one.
 * They pass through ReadAndFit, AnalyseStanza and AnalyseRhythm in that order, because each step
 * works on what the one before left in CPoemAnalysis. The LocateError tests skip that path and set
 * scheme and pattern on a single CLineAnalysisRes.
 */
#include <string>
#include <vector>

#include "MeterFixture.h"

namespace {

class RhythmTest : public MeterTest {
 protected:
  void Analyse(const std::vector<std::string>& schemes) {
    ReadAndFit(m_poem, m_analysis, schemes);
    AnalyseStanza(m_analysis);
    AnalyseRhythm(m_analysis);
  }
  // Keeps one entry per line, empty where there is no correction, so a test can see both which
  // lines are corrected and which are left alone.
  std::vector<std::string> Corrected() const {
    std::vector<std::string> out;
    for (const CLineAnalysisRes& res : m_analysis.m_lineResults) {
      out.push_back(res.m_corrected);
    }
    return out;
  }
  std::vector<int> Stresses() const {
    std::vector<int> out;
    for (const CLineAnalysisRes& res : m_analysis.m_lineResults) {
      out.push_back(res.m_stresses);
    }
    return out;
  }
  CPoem m_poem;
  CPoemAnalysis m_analysis;
};

TEST_F(RhythmTest, IambWithAShortLine) {
  Analyse({"-/-/-/-/-", "-/-/-/-/", "-/---/-", "-/-/-/-/"});
  EXPECT_EQ(m_analysis.m_stanzaLength, 2);
  EXPECT_TRUE(m_analysis.m_recognised);
  EXPECT_TRUE(m_analysis.m_sameStresses);
  EXPECT_EQ(m_analysis.m_lineResults[2].m_foot, 0);
  EXPECT_EQ(m_analysis.m_lineResults[2].m_patternLength, 9);
  EXPECT_EQ(Corrected(), (std::vector<std::string>{"", "", "-/---/-/-", ""}));
}

TEST_F(RhythmTest, TrocheeWithALongLine) {
  Analyse({"/-/-/-/-", "/-/-/-/", "/-/-/--/-", "/-/-/-/"});
  EXPECT_TRUE(m_analysis.m_recognised);
  EXPECT_EQ(U(m_analysis.m_stanzaSizes[0].m_footName), "хорей");
  EXPECT_EQ(Corrected(), (std::vector<std::string>{"", "", "/-/-/-/-", ""}));
}

TEST_F(RhythmTest, MixedFeetBecomeADolnik) {
  Analyse({"/--/-/--/-", "-/--/--/", "/--/-/--/-", "--/-/--/"});
  EXPECT_TRUE(m_analysis.m_recognised);
  EXPECT_FALSE(m_analysis.m_sameStresses);
  EXPECT_EQ(Stresses(), (std::vector<int>{4, 3, 4, 3}));
  const char* const patterns[] = {"/-|-/|-/|--/|-", "-/|--/|--/"};
  const int scores[] = {100, 89};
  for (std::size_t i = 0; i < m_analysis.m_lineResults.size(); ++i) {
    SCOPED_TRACE(i);
    const CLineAnalysisRes& res = m_analysis.m_lineResults[i];
    EXPECT_EQ(res.m_foot, FOOT_DOLNIK);
    EXPECT_EQ(U(res.m_footName), "дольник");
    EXPECT_EQ(res.m_pattern, patterns[i % 2]);
    EXPECT_EQ(res.m_score, scores[i % 2]);  // the position's mean, not the line's own
    EXPECT_EQ(res.m_patternLength, static_cast<int>(RemoveBars(patterns[i % 2]).size()));
    EXPECT_EQ(res.m_corrected, "");
  }
  for (std::size_t j = 0; j < 2; ++j) {
    const CObjSizeCounter& size = m_analysis.m_stanzaSizes[j];
    EXPECT_EQ(size.m_foot, FOOT_DOLNIK);
    EXPECT_EQ(U(size.m_footName), "дольник");
    EXPECT_EQ(size.m_pattern, patterns[j]);
    EXPECT_EQ(size.m_stresses, j == 0 ? 4 : 3);
  }
  // The tally's counts are kept: two anapaests at position 0, two amphibrachs at 1.
  EXPECT_EQ(m_analysis.m_stanzaSizes[0].m_count, 2);
  EXPECT_EQ(m_analysis.m_stanzaSizes[1].m_count, 2);
}

TEST_F(RhythmTest, FourFeetAreNotRecognised) {
  Analyse({"/-/-/-/-", "--/--/--/", "-/-/-/-/-", "/--/--/-"});
  EXPECT_FALSE(m_analysis.m_recognised);
  EXPECT_EQ(m_analysis.m_stanzaSizes[0].m_pattern, "/--|-/-|--");
  EXPECT_EQ(m_analysis.m_stanzaSizes[1].m_pattern, "/--|/--|--");
  EXPECT_EQ(m_analysis.m_lineResults[0].m_score, 58);
  EXPECT_EQ(m_analysis.m_lineResults[1].m_score, 71);
  EXPECT_EQ(Stresses(), (std::vector<int>{2, 2, 2, 2}));
  EXPECT_TRUE(m_analysis.m_sameStresses);
  EXPECT_EQ(Corrected(), (std::vector<std::string>(4)));
}

// Measures the lines against the patterns they hold at the moment of the call, so the result
// changes once AnalyseRhythm has replaced the patterns. The division truncates, and the analysis
// must hold at least one line.
int MeanLikeness(const CPoemAnalysis& analysis) {
  int sum = 0;
  for (const CLineAnalysisRes& res : analysis.m_lineResults) {
    sum += CompareSchemes(res.m_lineScheme, RemoveBars(res.m_pattern));
  }
  return sum / static_cast<int>(analysis.m_lineResults.size());
}

// Compares foot and stress count with position 0 only; patterns of different length still count as
// uniform, as when one line has an extra unstressed ending. Returns int to match the table's
// column.
int IsUniform(const CPoemAnalysis& analysis) {
  for (const CObjSizeCounter& size : analysis.m_stanzaSizes) {
    if (size.m_foot != analysis.m_stanzaSizes[0].m_foot || size.m_stresses != analysis.m_stanzaSizes[0].m_stresses) {
      return 0;
    }
  }
  return 1;
}

// Means just at and just past each threshold; the first two columns check that
// the poem is the case it claims to be.
TEST_F(RhythmTest, Thresholds) {
  struct Row {
    const char* name;
    std::vector<std::string> schemes;
    int uniform;
    int classicalMean;
    bool dolnik;
    int finalMean;
    int recognised;
  };
  // A uniform poem keeps its classical foot at a mean of 76 and becomes a dolnik at 75; a mixed
  // one needs 86 and changes at 85. The dolnik is then measured again with its own patterns: 76 is
  // recognised, 75 is not.
  const Row rows[] = {
      {"uniform, 76", {"/-/-/-/-", "-//-/-/", "/-/---/-", "---/--/--/"}, 1, 76, false, 76, 1},
      {"uniform, 75", {"/--/--/-", "/-/-/-/--", "/----/-", "/-//--/-"}, 1, 75, true, 79, 1},
      {"mixed, 86", {"-/--/-/-/", "-/-/-/-/", "-/--/-/-/", "-/-/-/-/"}, 0, 86, false, 86, 1},
      {"mixed, 85", {"-//-/-/", "---/-///", "--/-/-/", "-/-/-/-/"}, 0, 85, true, 90, 1},
      {"dolnik mean 75", {"-/-/-//-/", "-/-/-/-/", "-/-/-/-/", "-/--/-/"}, 1, 75, true, 75, 0},
      {"dolnik mean 76", {"-/-/---/", "-/-/-/-", "-//-/-/-/", "-/-/---/"}, 1, 75, true, 76, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CPoem poem;
    CPoemAnalysis analysis;
    ReadAndFit(poem, analysis, r.schemes);
    // The steps are called one by one here because the classical mean has to be read before
    // AnalyseRhythm can overwrite the patterns.
    AnalyseStanza(analysis);
    EXPECT_EQ(IsUniform(analysis), r.uniform);
    EXPECT_EQ(MeanLikeness(analysis), r.classicalMean);
    AnalyseRhythm(analysis);
    for (const CLineAnalysisRes& res : analysis.m_lineResults) {
      EXPECT_EQ(res.m_foot == FOOT_DOLNIK, r.dolnik);
    }
    EXPECT_EQ(MeanLikeness(analysis), r.finalMean);
    EXPECT_EQ(analysis.m_recognised, r.recognised != 0);
    if (r.recognised == 0) {
      for (const CLineAnalysisRes& res : analysis.m_lineResults) {
        EXPECT_EQ(res.m_corrected, "");
      }
    }
  }
}

TEST(LocateError, Passes) {
  struct Row {
    const char* name;
    const char* scheme;
    const char* pattern;
    const char* corrected;
  };
  // Only length triggers a correction: "//////" misses half of its pattern but has the same six
  // syllables, so it gets none. Bars do not count towards the length.
  const Row rows[] = {
      {"as long as the pattern", "//////", "-/|-/|-/", ""},
      {"two short: a stress at the end, then an unstressed", "-/---/-", "-/|-/|-/|-/|-", "-/---/-/-"},
      {"one long: the first of equal removals", "/-/-/--/-", "/-|/-|/-|/-", "/-/-/-/-"},
      {"four short", "-/", "-/|-/|-/", "-/-/-/"},
      // No candidate scores above 0: the first one of the pass is taken.
      {"empty pattern", "/--", "", ""},
      {"one-syllable pattern", "//", "-", "/"},
      {"stressed pattern syllable over unstressed", "---", "/", "-"},
      {"insertion into nothing", "", "/-|/", "/-/"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CLineAnalysisRes res;
    res.m_lineScheme = r.scheme;
    res.m_pattern = r.pattern;
    // A leftover value shows that LocateError writes the field even when there is nothing to
    // correct, as the first row expects "".
    res.m_corrected = "stale";
    res.LocateError();
    EXPECT_EQ(res.m_corrected, r.corrected);
  }
}

// Long lines score 0 for every candidate when the points do not reach the
// divisor; the passes must still end with the pattern's length.
TEST(LocateError, LongLinesEnd) {
  CLineAnalysisRes res;
  // Five syllables have to go, and no unstressed syllable matches the all-stressed pattern, so no
  // removal is better than another.
  res.m_lineScheme = std::string(40, '-');
  res.m_pattern = std::string(35, '/');
  res.LocateError();
  EXPECT_EQ(res.m_corrected, std::string(35, '-'));

  // Inserting: past 100 syllables even a matching stress scores 0, so the pass
  // takes its first candidate, the stress before position 0.
  res.m_lineScheme = std::string(120, '-');
  res.m_pattern = std::string(121, '/');
  res.LocateError();
  EXPECT_EQ(res.m_corrected, "/" + std::string(120, '-'));
}

}  // namespace
