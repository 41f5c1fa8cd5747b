#pragma once

#include "meter/YoReading.h"

class CLexicon;

// Reads a stressed е as ё where the lexicon knows the word only as its ё-form
// with the stress on that vowel.
class CLexiconYoReading : public CYoReading {
 public:
  explicit CLexiconYoReading(const CLexicon& lexicon) : m_lexicon(lexicon) {}
  bool IsYo(std::string_view word, int vowel) const override;

 private:
  const CLexicon& m_lexicon;
};
