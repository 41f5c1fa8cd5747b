#include "meter/AnalysisDriver.h"

#include <algorithm>

#include "meter/PoemSize.h"
#include "verse/Poem.h"

void AnalysePoem(CPoem& poem) {
  poem.m_lineResults.assign(static_cast<std::size_t>(std::max(poem.m_verseCount, 0)), CLineAnalysisRes());
  std::size_t k = 0;
  for (const auto& line : poem.m_lines) {
    if (line->IsVerse() == 0) {
      continue;
    }
    if (k == poem.m_lineResults.size()) {
      break;  // more verse lines than were counted: the extra ones get no result
    }
    poem.FitLine(*line, poem.m_lineResults[k]);
    ++k;
  }
  poem.AnalyseStanza();
  poem.AnalyseRhythm();
}

std::string CPoem::Analyse(const CSettings& options) {
  AnalysePoem(*this);
  std::string report = BuildReport(options);
  m_lineResults.clear();
  m_lineResults.shrink_to_fit();
  return report;
}
