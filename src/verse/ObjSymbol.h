#pragma once

#include <cstdint>

// One character of the text with what the verse model knows of it.
class CObjSymbol {
 public:
  char m_char = ' ';
  std::int8_t m_vowel = 0;
  std::int8_t m_stressed = 0;  // only ever set on a vowel
};
