#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The lexicon's tables in one block of bytes that is read in place: the forms
// in byte order with their stresses, the forms with ё read as е, and the forms
// in the order of their reversed spelling for the guesses. The programs carry
// it built from the lexicon file at build time; it is the same on every
// little-endian platform.
struct CLexiconImageEntry {
  std::uint32_t offset;  // the word's bytes, then its stress bytes ('0' + syllable), in the pool
  std::uint8_t length;
  std::uint8_t stressCount;
  std::uint8_t vowels;
  // In an image with ruled stresses, the number of the stress bytes after the
  // listed ones that give the stresses of its paradigm (see CLexicon::Lookup):
  // 0 when they are the listed ones.
  std::uint8_t ruledCount;
};

struct CLexiconImageYo {
  std::uint32_t offset;  // the word with ё read as е, in the folded pool
  std::uint32_t entry;
};

// Views of an image's tables.
struct CLexiconTables {
  std::string_view pool;
  std::span<const CLexiconImageEntry> entries;  // byte order of the words
  std::string_view folded;
  std::span<const CLexiconImageYo> yo;      // byte order of the folded words
  std::span<const std::uint32_t> byEnding;  // entries in byte order of their reversed words
  // For each first two bytes b0 b1 (b1 0 for a word of one byte), at
  // b0 * 256 + b1, the first entry that starts with them or after; one more
  // at the end. Empty where the image was made at run time.
  std::span<const std::uint32_t> byStart;
  bool ruled = false;  // whether the entries carry their ruled stresses
};

using CHeldOutForms = std::vector<std::pair<std::string, std::vector<int>>>;

// The image of a lexicon file ("RITMOVID-LEXICON 1"); empty tables when the
// bytes are not one. With holdOutEvery n > 0 every n-th form is left out and
// added to heldOut, with its stresses.
std::string BuildLexiconImage(std::string_view lexiconFile, int holdOutEvery = 0, CHeldOutForms* heldOut = nullptr);

// The image with what is made once at build time: the ruled stresses of each
// entry (ruled[k] for entry k, the stress bytes in their order; empty for the
// listed ones) and the index of the entries by their first two bytes.
std::string AddRuledStresses(std::string_view image, const std::vector<std::string>& ruled);

// The tables of an image, read in place; false (and empty tables) when the
// bytes are not a whole image. The bytes must be aligned to 8.
bool ReadLexiconImage(std::string_view image, CLexiconTables& tables);
