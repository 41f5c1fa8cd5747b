#pragma once

#include <span>
#include <string_view>

class CLexicon;

// The stress that the word before decides for a form spelled alike in forms
// of different stress: the case a preposition governs, or the number a
// modifier agrees in. previous and word are lower-case cp1251, candidates the
// stresses the lexicon allows the word (1-based syllables). 0 when the
// context decides nothing.
int StressByContext(const CLexicon& lexicon, std::string_view previous, std::string_view word,
                    std::span<const int> candidates);
