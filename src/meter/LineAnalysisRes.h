#pragma once

#include <string>

#include "meter/FootFit.h"

// The analysis of one verse line: its own scheme and score, and the fit its
// stanza position expects.
class CLineAnalysisRes : public CFootFit {
 public:
  // Sets m_corrected to the scheme made as long as the pattern, one syllable at a time.
  void LocateError();

  int m_syllableCount = 0;
  std::string m_lineScheme;
  std::string m_corrected;
  int m_score = 0;
};
