#pragma once

#include <vector>

#include "meter/LineAnalysisRes.h"
#include "meter/LineEndings.h"
#include "meter/ObjSizeCounter.h"
#include "meter/PoemMetres.h"

// The metre analysis of a poem: what every verse line fits, the fit expected
// at every stanza position, whether the rhythm was recognised, and the line
// endings with their rhymes.
class CPoemAnalysis {
 public:
  std::vector<CLineAnalysisRes> m_lineResults;  // per verse line, in order
  int m_stanzaLength = 0;
  std::vector<CObjSizeCounter> m_stanzaSizes;  // per stanza position; empty: no stanza table
  bool m_recognised = false;
  bool m_sameStresses = false;  // every verse line has as many stresses as the one before
  CLineEndings m_endings;       // empty when the analysis was asked to leave them out
  CPoemMetres m_metres;         // every line's metre; empty with the endings left out
};
