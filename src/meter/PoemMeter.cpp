// The classical side of the metre analysis: line fitting, stanza structure,
// rhythm recognition.
#include <string>
#include <vector>

#include "meter/PoemSize.h"
#include "meter/StanzaLength.h"
#include "verse/Poem.h"

namespace {

// Likeness of every line to its expected pattern, the fraction dropped.
int MeanLikeness(const std::vector<CLineAnalysisRes>& results) {
  if (results.empty()) {
    return 0;
  }
  int sum = 0;
  for (const CLineAnalysisRes& res : results) {
    sum += CompareSchemes(res.m_lineScheme, RemoveBars(res.m_pattern));
  }
  return sum / static_cast<int>(results.size());
}

CObjSizeCounter FitOf(const CLineAnalysisRes& res, int count) {
  CObjSizeCounter entry;
  entry.m_patternLength = res.m_patternLength;
  entry.m_foot = res.m_foot;
  entry.m_stresses = res.m_stresses;
  entry.m_count = count;
  entry.m_pattern = res.m_pattern;
  return entry;
}

}  // namespace

void CPoem::FitLine(const CObjLine& line, CLineAnalysisRes& result) const {
  result.m_syllableCount = line.GetSyllableCount();
  result.m_lineScheme = line.GetScheme();
  result.m_score = 0;
  result.m_patternLength = 0;
  result.m_stresses = 0;
  result.m_foot = 0;
  result.m_pattern.clear();
  result.m_corrected.clear();
  result.m_footName.clear();
  for (int k = 0; k < g_FootCount; ++k) {
    const CPoemSize& foot = g_PoemSizes[static_cast<std::size_t>(k)];
    int stresses = 0;
    std::string pattern;
    const int score = foot.Fit(result.m_lineScheme, stresses, pattern);
    if (score > result.m_score) {
      result.m_score = score;
      result.m_patternLength = static_cast<int>(RemoveBars(pattern).size());
      result.m_pattern = pattern;
      result.m_stresses = stresses;
      result.m_foot = k;
      result.m_footName = foot.m_name;
    }
  }
}

void CPoem::AnalyseStanza() {
  m_stanzaSizes.clear();
  const int n = static_cast<int>(m_lineResults.size());
  if (n == 0) {
    m_stanzaLength = 0;
    return;
  }
  std::vector<int> counts;
  counts.reserve(m_lineResults.size());
  for (const CLineAnalysisRes& res : m_lineResults) {
    counts.push_back(res.m_syllableCount);
  }
  m_stanzaLength = FindStanzaLength(counts);
  const int positions = m_stanzaLength;

  // Tally per position; each list starts with a seed copied from line 0, so a
  // tie goes to line 0's fit.
  std::vector<std::vector<CObjSizeCounter>> tallies(static_cast<std::size_t>(positions),
                                                    std::vector<CObjSizeCounter>{FitOf(m_lineResults[0], 0)});
  for (int f = 0; f <= n - positions; f += positions) {
    for (int j = 0; j < positions; ++j) {
      const CLineAnalysisRes& line = m_lineResults[static_cast<std::size_t>(f) + static_cast<std::size_t>(j)];
      std::vector<CObjSizeCounter>& list = tallies[static_cast<std::size_t>(j)];
      bool counted = false;
      for (CObjSizeCounter& entry : list) {
        if (entry.m_foot == line.m_foot && entry.m_stresses == line.m_stresses &&
            entry.m_patternLength == line.m_patternLength) {
          ++entry.m_count;
          counted = true;
          break;
        }
      }
      if (!counted) {
        list.push_back(FitOf(line, 1));
      }
    }
  }

  m_stanzaSizes.resize(static_cast<std::size_t>(positions));
  for (int j = 0; j < positions; ++j) {
    const CObjSizeCounter* kept = nullptr;
    int keptCount = 0;
    for (const CObjSizeCounter& entry : tallies[static_cast<std::size_t>(j)]) {
      if (entry.m_count > keptCount) {
        kept = &entry;
        keptCount = entry.m_count;
      }
    }
    CObjSizeCounter& size = m_stanzaSizes[static_cast<std::size_t>(j)];
    if (kept != nullptr) {
      size = *kept;
    }
    size.m_footName = GetFootName(size.m_foot);
  }

  for (int f = 0; f <= n - positions; f += positions) {
    for (int j = 0; j < positions; ++j) {
      const CObjSizeCounter& size = m_stanzaSizes[static_cast<std::size_t>(j)];
      CLineAnalysisRes& line = m_lineResults[static_cast<std::size_t>(f) + static_cast<std::size_t>(j)];
      line.m_patternLength = size.m_patternLength;
      line.m_pattern = size.m_pattern;
      line.m_stresses = size.m_stresses;
      line.m_foot = size.m_foot;
      line.m_footName = GetFootName(size.m_foot);
    }
  }
}

void CPoem::AnalyseRhythm() {
  const int n = static_cast<int>(m_lineResults.size());
  const int positions = static_cast<int>(m_stanzaSizes.size());
  if (n == 0 || positions == 0) {
    m_recognised = 0;
    m_sameStresses = 0;
    return;
  }

  int uniform = 1;
  for (int j = 1; j < positions; ++j) {
    if (m_stanzaSizes[static_cast<std::size_t>(j)].m_foot != m_stanzaSizes[0].m_foot ||
        m_stanzaSizes[static_cast<std::size_t>(j)].m_stresses != m_stanzaSizes[0].m_stresses) {
      uniform = 0;
      break;
    }
  }

  const int mean = MeanLikeness(m_lineResults);
  const bool classical = (uniform != 0 && mean > 75) || mean > 85;
  if (!classical) {
    m_dolnikBudget = CDolnikSearch::kPoemBudget;
    const std::string dolnikName = GetFootName(FOOT_DOLNIK);
    for (int j = 0; j < positions; ++j) {
      std::vector<std::string> schemes;
      for (int i = j; i < n; i += positions) {
        schemes.push_back(m_lineResults[static_cast<std::size_t>(i)].m_lineScheme);
      }
      int stresses = 0;
      std::string pattern;
      const int score = FitDolnik(static_cast<int>(schemes.size()), schemes.data(), stresses, pattern);
      const int patternLength = static_cast<int>(RemoveBars(pattern).size());
      for (int i = j; i < n; i += positions) {
        CLineAnalysisRes& line = m_lineResults[static_cast<std::size_t>(i)];
        line.m_score = score;
        line.m_patternLength = patternLength;
        line.m_pattern = pattern;
        line.m_stresses = stresses;
        line.m_foot = FOOT_DOLNIK;
        line.m_footName = dolnikName;
      }
      CObjSizeCounter& size = m_stanzaSizes[static_cast<std::size_t>(j)];
      size.m_foot = FOOT_DOLNIK;
      size.m_stresses = stresses;
      size.m_patternLength = patternLength;
      size.m_pattern = pattern;
      size.m_footName = dolnikName;
    }
  }

  m_sameStresses = 1;
  for (int i = 1; i < n; ++i) {
    if (m_lineResults[static_cast<std::size_t>(i)].m_stresses !=
        m_lineResults[static_cast<std::size_t>(i - 1)].m_stresses) {
      m_sameStresses = 0;
    }
  }

  m_recognised = MeanLikeness(m_lineResults) > 75 ? 1 : 0;
  if (m_recognised != 0) {
    for (CLineAnalysisRes& line : m_lineResults) {
      line.LocateError();
    }
  }
}
