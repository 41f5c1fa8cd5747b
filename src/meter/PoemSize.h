#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// One classical foot: its stress scheme, length and Russian name (cp1251).
class CPoemSize {
 public:
  CPoemSize(std::string footScheme, std::string name)
      : m_footScheme(std::move(footScheme)), m_length(static_cast<int>(m_footScheme.size())), m_name(std::move(name)) {}
  virtual ~CPoemSize() = default;

  // Lays the foot over scheme; writes the pattern ("|" between complete feet)
  // and its number of stresses, returns the score. A scheme shorter than the
  // foot scores 0 and leaves stresses and pattern untouched.
  int Fit(const std::string& scheme, int& stresses, std::string& pattern) const;
  // Fit's score and stresses alone, without the pattern.
  int Score(const std::string& scheme, int& stresses) const;

  std::string m_footScheme;
  int m_length = 0;
  std::string m_name;
};

constexpr int g_FootCount = 5;
// Foot index of a dolnik fit; it has no entry in the table.
constexpr int FOOT_DOLNIK = 10;

// The foot table: iamb, trochee, dactyl, amphibrach, anapaest.
extern const std::array<CPoemSize, g_FootCount> g_PoemSizes;

// The name of a foot index: the table's name, "дольник" for FOOT_DOLNIK, else empty.
std::string GetFootName(int foot);

// Points for one syllable of a scheme set against another: 100 when they
// agree, 30 when the first is unstressed where the second is stressed, else 0.
constexpr int SyllablePoints(char first, char second) {
  if (first == second) {
    return 100;
  }
  return first == '-' ? 30 : 0;
}

// Likeness of two stress schemes, 0 to 100; not symmetric.
int CompareSchemes(const std::string& a, const std::string& b);

// The pattern without its "|" foot marks.
std::string RemoveBars(const std::string& pattern);
// CompareSchemes of a scheme and a pattern without its foot marks, and the
// length of that pattern, neither making the copy.
int CompareWithPattern(const std::string& scheme, std::string_view pattern);
std::size_t PatternLength(std::string_view pattern);
