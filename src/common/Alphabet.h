#pragma once

#include <string_view>

// Alphabet order of the stress dictionary: а=1 ... е=6, ё=7, ж=8 ... ы=28, ь=29,
// ъ=30, э=31, ю=32, я=33. Every other byte, upper-case letters included, is 0.
int AlphabetIndex(char c);

// 1 if a sorts after b, -1 if before, 0 if equal. Both are folded to lower case
// letter by letter; bytes of rank 0 compare equal to one another, and a word
// sorts before every longer word that begins with it.
int CompareWords(std::string_view a, std::string_view b);
