/*
 * Fits each verse line into its own result slot, then runs the stanza and rhythm steps, and last
 * the endings and metres, which are given those results.
 */
#include "meter/AnalysisDriver.h"

#include <algorithm>

#include "meter/PoemMeter.h"
#include "verse/Poem.h"

CPoemAnalysis AnalysePoem(const CPoem& poem, bool endings, const CYoReading* yo) {
  CPoemAnalysis analysis;
  // A negative count would become a huge size_t, so it is raised to 0.
  analysis.m_lineResults.assign(static_cast<std::size_t>(std::max(poem.m_verseCount, 0)), CLineAnalysisRes());
  std::size_t k = 0;
  for (const auto& line : poem.m_lines) {
    if (line->IsVerse() == 0) {
      continue;
    }
    if (k == analysis.m_lineResults.size()) {
      break;  // more verse lines than were counted: the extra ones get no result
    }
    FitLine(*line, analysis.m_lineResults[k]);
    ++k;
  }
  AnalyseStanza(analysis);
  AnalyseRhythm(analysis);
  if (endings) {
    analysis.m_endings = AnalyseEndings(poem, analysis, yo);
    analysis.m_metres = AnalyseMetres(poem, analysis);
  }
  return analysis;
}
