#pragma once

#include "meter/FootFit.h"

// One fit with the number of lines that have it: a tally entry while the
// stanza is analysed, then the expected fit of a stanza position.
class CObjSizeCounter : public CFootFit {
 public:
  int m_count = 0;
};
