/*
 * Classifies and scans cp1251 text byte by byte, using the lookup table of the header for case and
 * vowels. The functions keep no state, and those that look at marks treat "*" as belonging to the
 * vowel right after it.
 */
#include "common/Letters.h"

namespace {

unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

constexpr unsigned char kLowerA = 0xE0;
constexpr unsigned char kLowerYa = 0xFF;
constexpr unsigned char kLowerYo = 0xB8;

}  // namespace

std::string StringToLower(std::string s) {
  for (char& c : s) {
    c = CharToLower(c);
  }
  return s;
}

int IsLetter(char c, int bHyphen, int bStress) {
  const unsigned char b = Byte(CharToLower(c));
  // The lower-case letters fill 0xE0 to 0xFF without a gap except for ё, which lies apart at 0xB8
  // and needs its own test.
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

// In "м*оре" the о at index 2 is skipped as marked, so the result is 1 with position 4. Position
// is also 0 when nothing was counted, so check the count first.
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

std::size_t FindMisplacedMark(const std::string& s) {
  for (std::size_t i = s.find(kStressMark); i != std::string::npos; i = s.find(kStressMark, i + 1)) {
    // The end test comes first, so a trailing "*" counts as misplaced; in "**о" the first mark is
    // reported, as another mark follows it.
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
