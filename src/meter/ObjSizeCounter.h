#pragma once

#include <string>

// One fit: a tally entry while the stanza is analysed, then the expected fit of a stanza position.
class CObjSizeCounter {
 public:
  virtual ~CObjSizeCounter() = default;

  int m_patternLength = 0;
  int m_foot = 0;
  int m_stresses = 0;
  int m_count = 0;
  std::string m_pattern;
  std::string m_footName;
};
