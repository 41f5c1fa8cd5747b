#pragma once

// One character of the text with what the verse model knows of it.
class CObjSymbol {
 public:
  char m_char = ' ';
  int m_vowel = 0;
  int m_stressed = 0;  // only ever set on a vowel
};
