#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/StressDoubt.h"

class CStressDatabase;

// The words a placement leaves for the user to look at, and the user's click
// that puts a word's mark on another vowel. The editor's text comes in UTF-8;
// positions and lengths are in UTF-16 code units from the start of the line,
// as the edit fields of Qt and of Windows count characters. A combining acute
// accent after a vowel is part of its word, as the mark it stands for.

struct CWordSpan {
  int line = 0;
  int start = 0;
  int length = 0;
  bool guessed = true;                       // marked by a guess or by the metre; false: needs a mark and has none
  EStressDoubt doubt = EStressDoubt::kNone;  // why a guessed word is in doubt
  bool operator==(const CWordSpan&) const = default;
};

// The words of one line of the placed text, as the editor shows it: those
// named in guessed (cp1251, as placed; each name picks out one word, in
// order) and the words of two vowels or more, none of them ё, left without a
// mark. line is the line's index, copied into the spans; doubts, when given,
// the reason of each word of guessed, in the same order.
std::vector<CWordSpan> GuessedWordSpans(std::string_view utf8Line, int line, std::vector<std::string> guessed,
                                        const std::vector<EStressDoubt>& doubts = {});

// The same for every line of the placed text (lines end with CR LF, LF or CR);
// guessed holds one list per line, as CPlacement gives it, and doubts their reasons.
std::vector<CWordSpan> GuessedWordSpans(std::string_view utf8Text, const std::vector<std::vector<std::string>>& guessed,
                                        const std::vector<std::vector<EStressDoubt>>& doubts = {});

struct CMovedMark {
  int start = 0;       // the word in the line
  int length = 0;      // its length before the move
  int vowel = 0;       // the vowel chosen, counted from 0 among the word's vowels
  std::string word;    // UTF-8: the word with one mark, on that vowel, to stand in its place
  std::string line;    // UTF-8: the whole line with the word replaced
  std::string learnt;  // cp1251: the word as the dictionary keeps it (lower case, marked)
};

// Puts the mark of the word that has a vowel at position on that vowel, the
// word's other marks removed. Nothing when position is not on a vowel of a
// word that NeedsMark.
std::optional<CMovedMark> MoveMark(std::string_view utf8Line, int position);

// A word (cp1251, marks allowed) whose stress its letters do not give, so that
// it needs a mark and the user may move it: two vowels or more, none of them ё.
bool NeedsMark(std::string_view word);

// A new text for one of the picked-out words.
struct CMarkEdit {
  std::size_t word = 0;  // its index among the words given
  std::string text;      // UTF-8
  bool operator==(const CMarkEdit&) const = default;
};
// The user put the mark of word (UTF-8, as it stands) on its vowel-th vowel:
// every one of words (the words picked out, UTF-8) that is the same word (in
// lower case, without marks) takes the mark on that vowel, in order.
std::vector<CMarkEdit> SameWordMarks(const std::vector<std::string>& words, std::string_view word, int vowel);

// A word as the page draws it: its letters without marks, which of them are
// vowels (by index of the letters, one UTF-16 unit each), the stressed one
// (-1: none) and whether it NeedsMark.
struct CWordShape {
  std::string plain;  // UTF-8
  std::vector<int> vowels;
  int stressed = -1;
  bool movable = false;
};
CWordShape ShapeOfWord(std::string_view utf8Word);

// The word (cp1251) with its marks removed and one mark before its vowel-th
// vowel, counted from 0; without a mark when it has fewer vowels.
std::string WithMarkOn(std::string_view word, int vowel);

// Teaches the dictionary a word whose mark the user set; the user's form wins
// over a stored one. Saving is the caller's.
void TeachWord(CStressDatabase& dictionary, const std::string& word);
