#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The rules of a single word that placement and the rhyme share. Words are
// cp1251 without stress marks.

// The short words that lean on their neighbour and take no stress of their
// own. The rhyme passes over every one of them at a line's end; placement
// leaves some of them always without a mark, and lets the lexicon and the
// metre decide the others (при, для, без, ...).

// One of the words that placement never marks (lower case).
bool IsUnmarkedByPlacement(std::string_view lower);
// One of all the words above, in any case: a clitic to the rhyme.
bool IsClitic(std::string_view word);

// A word that takes no mark whatever it is: one letter, no vowel, or one of
// the words placement never marks (any case).
bool IsUnstressedByRule(const std::string& plain);

// The ё of a word, which always carries its stress: the first lower-case ё,
// else the first upper-case one, or std::string::npos.
std::size_t FindStressedYo(std::string_view plain);

// Pronouns, conjunctions and particles of two or three syllables that verse
// reads without their stress on a weak place of the line (lower case).
bool IsWeakFunctionWord(const std::string& lower);
