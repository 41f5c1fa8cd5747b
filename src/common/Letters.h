#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The Russian alphabet in cp1251 and the stress mark "*".
// Flags and results are ints, 1 for true and 0 for false.

constexpr char kStressMark = '*';

namespace letters {

// What each of the 256 bytes is, for the functions below that run on every
// character of a text.
struct CByteTable {
  char lower[256];
  unsigned char vowel[256];
  unsigned char wordChar[256];
};

constexpr CByteTable MakeByteTable() {
  CByteTable table{};
  for (int b = 0; b < 256; ++b) {
    // А..Я (0xC0..0xDF) and Ё (0xA8) to а..я and ё (0xB8).
    const int lower = b >= 0xC0 && b <= 0xDF ? b + 0x20 : b == 0xA8 ? 0xB8 : b;
    table.lower[b] = static_cast<char>(lower);
    // а е ё и о у ы э ю я
    table.vowel[b] = lower == 0xE0 || lower == 0xE5 || lower == 0xB8 || lower == 0xE8 || lower == 0xEE ||
                             lower == 0xF3 || lower == 0xFB || lower == 0xFD || lower == 0xFE || lower == 0xFF
                         ? 1
                         : 0;
    table.wordChar[b] = lower >= 0xE0 || lower == 0xB8 || b == '-' || b == kStressMark ? 1 : 0;
  }
  return table;
}

inline constexpr CByteTable kByteTable = MakeByteTable();

}  // namespace letters

inline char CharToLower(char c) { return letters::kByteTable.lower[static_cast<unsigned char>(c)]; }
std::string StringToLower(std::string s);
int IsLetter(char c, int bHyphen, int bStress);
// A character of a word as the text is cut into words: a letter, "-" or "*".
inline bool IsWordChar(char c) { return letters::kByteTable.wordChar[static_cast<unsigned char>(c)] != 0; }
inline int IsVowel(char c) { return letters::kByteTable.vowel[static_cast<unsigned char>(c)]; }
int HasVowel(const std::string& s);
int HasStressMark(const std::string& s);
// Vowels not directly preceded by "*"; position receives the index of the first one.
int CountVowels(const std::string& s, int& position);
// Index of the first "*" that does not stand directly before a vowel, or
// std::string::npos: the one rule by which a stress mark is accepted.
std::size_t FindMisplacedMark(const std::string& s);

// The text without its stress marks.
std::string RemoveMarks(std::string_view text);
