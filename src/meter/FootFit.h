#pragma once

#include <string>

// How a line or a stanza position fits a foot: the foot, the number of its
// stresses and the pattern of stressed and unstressed syllables.
struct CFootFit {
  int m_patternLength = 0;  // syllables of the pattern, its bars left out
  int m_foot = 0;
  int m_stresses = 0;
  std::string m_pattern;
  std::string m_footName;
};
