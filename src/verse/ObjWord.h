#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "verse/ObjSyllable.h"

// A word of a line with the blanks and punctuation up to the next word (a
// token), cut into syllables.
class CObjWord {
 public:
  // Splits the token into syllables. Every "*" must be followed by a vowel.
  void Create(std::string_view token);
  int GetCount() const;
  void Clear();

  std::vector<CObjSyllable> m_syllables;
};
