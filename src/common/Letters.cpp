/*
 * Classifies and lowers single cp1251 bytes and builds the string scans for vowels and stress
 * marks on top of that. The letter and vowel tests go through CharToLower first, so they list
 * lower case only.
 */
#include "common/Letters.h"

namespace {

// char may be signed, and a Russian letter would then be negative and miss the ranges below.
unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

constexpr unsigned char kUpperA = 0xC0;
constexpr unsigned char kUpperYa = 0xDF;
constexpr unsigned char kLowerA = 0xE0;
constexpr unsigned char kLowerYa = 0xFF;
constexpr unsigned char kUpperYo = 0xA8;
constexpr unsigned char kLowerYo = 0xB8;

}  // namespace

char CharToLower(char c) {
  const unsigned char b = Byte(c);
  if (b >= kUpperA && b <= kUpperYa) {
    return static_cast<char>(b + (kLowerA - kUpperA));
  }
  // Ё lies outside the run of the other letters, and its two cases are 0x10 apart rather than
  // 0x20.
  if (b == kUpperYo) {
    return static_cast<char>(kLowerYo);
  }
  return c;
}

std::string StringToLower(std::string s) {
  for (char& c : s) {
    c = CharToLower(c);
  }
  return s;
}

int IsLetter(char c, int bHyphen, int bStress) {
  const unsigned char b = Byte(CharToLower(c));
  if ((b >= kLowerA && b <= kLowerYa) || b == kLowerYo) {
    return 1;
  }
  if (bHyphen != 0 && c == '-') {
    return 1;
  }
  if (bStress != 0 && c == kStressMark) {
    return 1;
  }
  return 0;
}

bool IsWordChar(char c) { return IsLetter(c, 1, 1) != 0; }

int IsVowel(char c) {
  switch (Byte(CharToLower(c))) {
    case 0xE0:  // а
    case 0xE5:  // е
    case 0xB8:  // ё
    case 0xE8:  // и
    case 0xEE:  // о
    case 0xF3:  // у
    case 0xFB:  // ы
    case 0xFD:  // э
    case 0xFE:  // ю
    case 0xFF:  // я
      return 1;
    default:
      return 0;
  }
}

int HasVowel(const std::string& s) {
  for (const char c : s) {
    if (IsVowel(c) != 0) {
      return 1;
    }
  }
  return 0;
}

int HasStressMark(const std::string& s) {
  for (const char c : s) {
    if (c == kStressMark) {
      return 1;
    }
  }
  return 0;
}

// position stays 0 when nothing is counted, so the result must be checked first. For "*аба" the
// marked "а" is passed over: the count is 1 and position is 3.
int CountVowels(const std::string& s, int& position) {
  position = 0;
  int count = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (IsVowel(s[i]) == 0) {
      continue;
    }
    if (i > 0 && s[i - 1] == kStressMark) {
      continue;
    }
    if (count == 0) {
      position = static_cast<int>(i);
    }
    ++count;
  }
  return count;
}

// In "**а" the first mark is reported, index 0, because another mark follows it rather than a
// vowel.
std::size_t FindMisplacedMark(const std::string& s) {
  for (std::size_t i = s.find(kStressMark); i != std::string::npos; i = s.find(kStressMark, i + 1)) {
    if (i + 1 == s.size() || IsVowel(s[i + 1]) == 0) {
      return i;
    }
  }
  return std::string::npos;
}

std::string RemoveMarks(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (const char c : text) {
    if (c != kStressMark) {
      plain += c;
    }
  }
  return plain;
}
