/*
 * Scores how well a line's stress scheme, a string of '-' and '/', agrees with a foot repeated
 * along it or with another scheme. Each score is the sum of SyllablePoints over the syllables,
 * divided in whole numbers by the syllable count. Score and Fit build the repeated foot from the
 * table as they go, while the free functions take a finished scheme or pattern, whose bars never
 * count as syllables.
 */
#include "meter/PoemSize.h"

#include <algorithm>

#include "common/Cp1251.h"

// The names in cp1251 bytes, so that the table needs no other static object.
const std::array<CPoemSize, g_FootCount> g_PoemSizes = {
    CPoemSize("-/", "\xFF\xEC\xE1"),
    CPoemSize("/-", "\xF5\xEE\xF0\xE5\xE9"),
    CPoemSize("/--", "\xE4\xE0\xEA\xF2\xE8\xEB\xFC"),
    CPoemSize("-/-", "\xE0\xEC\xF4\xE8\xE1\xF0\xE0\xF5\xE8\xE9"),
    CPoemSize("--/", "\xE0\xED\xE0\xEF\xE5\xF1\xF2"),
};

std::string GetFootName(int foot) {
  if (foot == FOOT_DOLNIK) {
    return Cp1251FromUtf8("дольник");
  }
  if (foot >= 0 && foot < g_FootCount) {
    return g_PoemSizes[static_cast<std::size_t>(foot)].m_name;
  }
  return {};
}

// Syllables past the shorter scheme earn nothing but still count in the divisor: "-/-/" against
// "-/-" gives 300 / 4 = 75.
int CompareSchemes(const std::string& a, const std::string& b) {
  const std::size_t shorter = std::min(a.size(), b.size());
  const std::size_t longer = std::max(a.size(), b.size());
  int total = 0;
  for (std::size_t i = 0; i < shorter; ++i) {
    total += SyllablePoints(a[i], b[i]);
  }
  // Two empty schemes would otherwise divide by zero.
  if (shorter > 0) {
    total /= static_cast<int>(longer);
  }
  return total;
}

std::string RemoveBars(const std::string& pattern) {
  std::string plain;
  plain.reserve(pattern.size());
  for (const char c : pattern) {
    if (c != '|') {
      plain.push_back(c);
    }
  }
  return plain;
}

int CompareWithPattern(const std::string& scheme, std::string_view pattern) {
  std::size_t length = 0;
  int total = 0;
  for (const char c : pattern) {
    if (c == '|') {
      continue;
    }
    if (length < scheme.size()) {
      total += SyllablePoints(scheme[length], c);
    }
    // Counts on past the end of scheme, so that a longer pattern lowers the score.
    ++length;
  }
  if (std::min(scheme.size(), length) > 0) {
    total /= static_cast<int>(std::max(scheme.size(), length));
  }
  return total;
}

std::size_t PatternLength(std::string_view pattern) {
  return pattern.size() - static_cast<std::size_t>(std::count(pattern.begin(), pattern.end(), '|'));
}

int CPoemSize::Score(const std::string& scheme, int& stresses) const {
  const int n = static_cast<int>(scheme.size());
  if (m_length <= 0 || n < m_length) {
    return 0;
  }
  stresses = 0;
  int total = 0;
  for (int j = 0; j < n; ++j) {
    // The last foot may be cut short: "/--" over seven syllables reads "/--/--/", three stresses.
    const char c = m_footScheme[static_cast<std::size_t>(j % m_length)];
    stresses += c == '/' ? 1 : 0;
    total += SyllablePoints(scheme[static_cast<std::size_t>(j)], c);
  }
  return total / n;
}

int CPoemSize::Fit(const std::string& scheme, int& stresses, std::string& pattern) const {
  const int n = static_cast<int>(scheme.size());
  if (m_length <= 0 || n < m_length) {
    return 0;
  }
  stresses = 0;
  // A bar after each whole foot but the last, the syllables around them.
  const int bars = (n - 1) / m_length;
  // Filled with bars beforehand, so the loop writes only syllables and steps over the bars: an
  // iamb over seven gives "-/|-/|-/|-", 7 + 3 characters.
  pattern.assign(static_cast<std::size_t>(n) + static_cast<std::size_t>(bars), '|');
  std::size_t at = 0;
  int total = 0;
  for (int j = 0; j < n; ++j) {
    const char c = m_footScheme[static_cast<std::size_t>(j % m_length)];
    pattern[at++] = c;
    if (c == '/') {
      ++stresses;
    }
    total += SyllablePoints(scheme[static_cast<std::size_t>(j)], c);
    // No bar follows the last syllable, which keeps at within the size reckoned above.
    if ((j + 1) % m_length == 0 && j + 1 < n) {
      ++at;
    }
  }
  // As CompareSchemes of the scheme and the pattern without its bars.
  return total / n;
}
