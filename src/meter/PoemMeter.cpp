// The classical side of the metre analysis: line fitting, stanza structure,
// rhythm recognition.
#include "meter/PoemMeter.h"

#include <string>
#include <vector>

#include "meter/DolnikFitter.h"
#include "meter/PoemAnalysis.h"
#include "meter/PoemSize.h"
#include "meter/StanzaLength.h"
#include "verse/ObjLine.h"

namespace {

// Likeness of every line to its expected pattern, the fraction dropped.
int MeanLikeness(const std::vector<CLineAnalysisRes>& results) {
  if (results.empty()) {
    return 0;
  }
  int sum = 0;
  for (const CLineAnalysisRes& res : results) {
    sum += CompareWithPattern(res.m_lineScheme, res.m_pattern);
  }
  // Whole division makes the thresholds strict: 75 and 76 average to 75, which does not pass a
  // test for more than 75.
  return sum / static_cast<int>(results.size());
}

CObjSizeCounter Tally(const CFootFit& fit, int count) {
  CObjSizeCounter entry;
  // Copies only the fit part, so a whole line result can be passed in and its scheme and score
  // stay behind.
  static_cast<CFootFit&>(entry) = fit;
  entry.m_count = count;
  return entry;
}

// The fit of foot with pattern and stresses.
CFootFit FitOf(int foot, int stresses, const std::string& pattern) {
  CFootFit fit;
  fit.m_patternLength = static_cast<int>(PatternLength(pattern));
  fit.m_foot = foot;
  fit.m_stresses = stresses;
  fit.m_pattern = pattern;
  fit.m_footName = GetFootName(foot);
  return fit;
}

}  // namespace

void FitLine(const CObjLine& line, CLineAnalysisRes& result) {
  result.m_syllableCount = line.GetSyllableCount();
  result.m_lineScheme = line.GetScheme();
  result.m_score = 0;
  result.m_corrected.clear();
  // Clears what an earlier run left in result. A line on which no foot scores above 0 keeps this
  // default fit and a score of 0.
  static_cast<CFootFit&>(result) = CFootFit();
  std::string pattern;
  for (int k = 0; k < g_FootCount; ++k) {
    int stresses = 0;
    const CPoemSize& size = g_PoemSizes[static_cast<std::size_t>(k)];
    // The pattern written only for a foot that fits better than those before.
    const int score = size.Score(result.m_lineScheme, stresses);
    // The strict comparison gives a tie to the foot that stands earlier in the table.
    if (score > result.m_score) {
      size.Fit(result.m_lineScheme, stresses, pattern);
      result.m_score = score;
      static_cast<CFootFit&>(result) = FitOf(k, stresses, pattern);
    }
  }
}

void AnalyseStanza(CPoemAnalysis& analysis) {
  std::vector<CLineAnalysisRes>& results = analysis.m_lineResults;
  analysis.m_stanzaSizes.clear();
  const int n = static_cast<int>(results.size());
  if (n == 0) {
    analysis.m_stanzaLength = 0;
    return;
  }
  std::vector<int> counts;
  counts.reserve(results.size());
  for (const CLineAnalysisRes& res : results) {
    counts.push_back(res.m_syllableCount);
  }
  // Both loops over stanzas step by this length, so it must be at least 1 for a poem that has
  // lines.
  analysis.m_stanzaLength = FindStanzaLength(counts);
  const int positions = analysis.m_stanzaLength;

  // Tally per position; each list starts with a seed copied from line 0, so a
  // tie goes to line 0's fit.
  std::vector<std::vector<CObjSizeCounter>> tallies(static_cast<std::size_t>(positions),
                                                    std::vector<CObjSizeCounter>{Tally(results[0], 0)});
  for (int f = 0; f <= n - positions; f += positions) {
    for (int j = 0; j < positions; ++j) {
      const CLineAnalysisRes& line = results[static_cast<std::size_t>(f) + static_cast<std::size_t>(j)];
      std::vector<CObjSizeCounter>& list = tallies[static_cast<std::size_t>(j)];
      bool counted = false;
      for (CObjSizeCounter& entry : list) {
        // Fits are the same when foot, stresses and pattern length agree. The pattern text is not
        // compared, so the entry keeps the pattern of the line that opened it.
        if (entry.m_foot == line.m_foot && entry.m_stresses == line.m_stresses &&
            entry.m_patternLength == line.m_patternLength) {
          ++entry.m_count;
          counted = true;
          break;
        }
      }
      if (!counted) {
        list.push_back(Tally(line, 1));
      }
    }
  }

  analysis.m_stanzaSizes.resize(static_cast<std::size_t>(positions));
  for (int j = 0; j < positions; ++j) {
    const CObjSizeCounter* kept = nullptr;
    int keptCount = 0;
    for (const CObjSizeCounter& entry : tallies[static_cast<std::size_t>(j)]) {
      if (entry.m_count > keptCount) {
        kept = &entry;
        keptCount = entry.m_count;
      }
    }
    CObjSizeCounter& size = analysis.m_stanzaSizes[static_cast<std::size_t>(j)];
    if (kept != nullptr) {
      size = *kept;
    }
    size.m_footName = GetFootName(size.m_foot);
  }

  for (int f = 0; f <= n - positions; f += positions) {
    for (int j = 0; j < positions; ++j) {
      // Replaces each line's own fit by the one expected at its position, while its scheme and
      // score stay. Later likeness therefore measures how well the line keeps to the stanza, not
      // to its own best foot. Lines after the last whole stanza keep the fit from FitLine.
      static_cast<CFootFit&>(results[static_cast<std::size_t>(f) + static_cast<std::size_t>(j)]) =
          analysis.m_stanzaSizes[static_cast<std::size_t>(j)];
    }
  }
}

void AnalyseRhythm(CPoemAnalysis& analysis) {
  std::vector<CLineAnalysisRes>& results = analysis.m_lineResults;
  std::vector<CObjSizeCounter>& sizes = analysis.m_stanzaSizes;
  const int n = static_cast<int>(results.size());
  const int positions = static_cast<int>(sizes.size());
  // AnalyseStanza has to run first, since without its table of positions nothing can be
  // recognised.
  if (n == 0 || positions == 0) {
    analysis.m_recognised = false;
    analysis.m_sameStresses = false;
    return;
  }

  bool uniform = true;
  for (int j = 1; j < positions; ++j) {
    // Pattern length is left out here: positions that differ only in it still count as uniform.
    if (sizes[static_cast<std::size_t>(j)].m_foot != sizes[0].m_foot ||
        sizes[static_cast<std::size_t>(j)].m_stresses != sizes[0].m_stresses) {
      uniform = false;
      break;
    }
  }

  const int mean = MeanLikeness(results);
  // A stanza that mixes feet or stress counts must match more closely. A mean of 80 is classical
  // for a uniform stanza, but sends a mixed one to the dolnik.
  const bool classical = (uniform && mean > 75) || mean > 85;
  if (!classical) {
    CDolnikFitter dolnik;
    for (int j = 0; j < positions; ++j) {
      std::vector<std::string> schemes;
      for (int i = j; i < n; i += positions) {
        schemes.push_back(results[static_cast<std::size_t>(i)].m_lineScheme);
      }
      int stresses = 0;
      std::string pattern;
      const int score = dolnik.Fit(static_cast<int>(schemes.size()), schemes.data(), stresses, pattern);
      const CFootFit fit = FitOf(FOOT_DOLNIK, stresses, pattern);
      for (int i = j; i < n; i += positions) {
        CLineAnalysisRes& line = results[static_cast<std::size_t>(i)];
        line.m_score = score;
        // Lines and table must take the same fit, because the likeness below is measured against
        // the lines' patterns. The table entry's m_count still holds the classical tally.
        static_cast<CFootFit&>(line) = fit;
      }
      static_cast<CFootFit&>(sizes[static_cast<std::size_t>(j)]) = fit;
    }
  }

  // Compares the stress counts of the fits the lines now hold, so it has to follow the dolnik
  // step. A poem of one line counts as the same throughout.
  analysis.m_sameStresses = true;
  for (int i = 1; i < n; ++i) {
    if (results[static_cast<std::size_t>(i)].m_stresses != results[static_cast<std::size_t>(i - 1)].m_stresses) {
      analysis.m_sameStresses = false;
    }
  }

  // Measured again because the dolnik step replaces the patterns. A classical rhythm has kept its
  // patterns and a mean above 75, so it always passes.
  analysis.m_recognised = MeanLikeness(results) > 75;
  if (analysis.m_recognised) {
    // Errors are located only once the rhythm is recognised, against the pattern each line finally
    // holds.
    for (CLineAnalysisRes& line : results) {
      line.LocateError();
    }
  }
}
