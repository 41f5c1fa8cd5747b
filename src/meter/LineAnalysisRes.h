#pragma once

#include <string>

// The analysis of one verse line: its own scheme and what its stanza position expects.
class CLineAnalysisRes {
 public:
  virtual ~CLineAnalysisRes() = default;

  // Sets m_corrected to the scheme made as long as the pattern, one syllable at a time.
  void LocateError();

  int m_syllableCount = 0;
  std::string m_lineScheme;
  std::string m_corrected;
  int m_score = 0;
  int m_patternLength = 0;
  std::string m_pattern;
  int m_stresses = 0;
  int m_foot = 0;
  std::string m_footName;
};
