#pragma once

#include <string_view>

// Whether the stressed е of a word stands for ё printed without its dots (растет
// for растёт), as the caller knows it, from its lexicon. The rhyme then reads
// the word as the ё-form.
class CYoReading {
 public:
  virtual ~CYoReading() = default;
  // word: lower-case cp1251 letters without marks; vowel: 1-based number of its stressed vowel.
  virtual bool IsYo(std::string_view word, int vowel) const = 0;
};
