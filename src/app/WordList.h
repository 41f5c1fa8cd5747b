#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/TextEncoding.h"

// The words of a word list for the dictionary, as "dict import" and the
// page's import read it: UTF-8 (a byte-order mark skipped) when it reads as
// UTF-8, cp1251 otherwise; any line end; blanks around a word dropped; an
// apostrophe or "^" right after a vowel taken as the mark before it. A line
// is taken when it is one word with its marks before vowels, as the rhythm
// check reads them; with ambiguous, the dictionary's own form of an ambiguous
// word (*з*амок) is taken too. Every other line that is not blank is skipped
// and counted by its kind.
struct CWordList {
  std::vector<std::string> words;  // cp1251, in the order of the file
  std::size_t read = 0;            // lines that are not blank
  std::size_t withoutMark = 0;
  std::size_t outsideCp1251 = 0;
  std::size_t notOneWord = 0;
  std::size_t misplaced = 0;  // a mark not before a vowel
  std::size_t Skipped() const { return withoutMark + outsideCp1251 + notOneWord + misplaced; }
};
CWordList ReadWordList(std::string_view bytes, CTextEncoding encoding, bool ambiguous = false);
