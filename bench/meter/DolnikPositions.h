/*
 * Builds repeatable stress schemes, in which '/' is a stressed syllable and '-' an unstressed one,
 * for timing the dolnik search. MakePosition seeds its own generator, draws a foot and then fills
 * line after line by the rule of the kind, so equal arguments give equal schemes. All draws come
 * from that one generator in turn, so adding or removing one changes the position a seed gives.
 * KindName supplies the label for the results.
 */
#pragma once

#include <random>
#include <string>
#include <vector>

#include "meter/PoemSize.h"

// Stanza positions for measuring the dolnik search.
enum class EPositionKind { Classical, Random, Sparse, Dense, MixedLengths, Unstressed, Alternating, Periodic };

inline const char* KindName(EPositionKind kind) {
  switch (kind) {
    case EPositionKind::Classical:
      return "classical";
    case EPositionKind::Random:
      return "random";
    case EPositionKind::Sparse:
      return "sparse";
    case EPositionKind::Dense:
      return "dense";
    case EPositionKind::MixedLengths:
      return "mixed-lengths";
    case EPositionKind::Unstressed:
      return "unstressed";
    case EPositionKind::Alternating:
      return "alternating";
    case EPositionKind::Periodic:
      return "periodic";
  }
  return "";
}

// lines schemes of about length syllables. Classical: one foot, each line
// missing one or two of its stresses. Alternating: "/-/-..." and "-/-/..." in
// turn. Periodic: every line the same random foot pattern.
inline std::vector<std::string> MakePosition(EPositionKind kind, int length, int lines, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<std::string> schemes;
  // Drawn for every kind, even those that do not use it.
  const CPoemSize& foot = g_PoemSizes[rng() % g_FootCount];
  for (int i = 0; i < lines; ++i) {
    int n = length;
    if (kind == EPositionKind::MixedLengths) {
      // The remainder is 0 to 6, so the line differs from length by at most 3 either way. A length
      // of 2 could give -1, which becomes an empty line.
      n = std::max(0, length - 3 + static_cast<int>(rng() % 7));
    }
    std::string s(static_cast<std::size_t>(n), '-');
    for (int p = 0; p < n; ++p) {
      char& c = s[static_cast<std::size_t>(p)];
      switch (kind) {
        case EPositionKind::Classical:
        case EPositionKind::Periodic:
          c = foot.m_footScheme[static_cast<std::size_t>(p % foot.m_length)];
          break;
        case EPositionKind::Random:
        case EPositionKind::MixedLengths:
          c = rng() % 2 == 0 ? '/' : '-';
          break;
        case EPositionKind::Sparse:
          c = rng() % 5 == 0 ? '/' : '-';
          break;
        case EPositionKind::Dense:
          c = rng() % 5 != 0 ? '/' : '-';
          break;
        case EPositionKind::Unstressed:
          break;
        case EPositionKind::Alternating:
          c = (p + i) % 2 == 0 ? '/' : '-';
          break;
      }
    }
    if (kind == EPositionKind::Classical) {
      const int missed = 1 + static_cast<int>(rng() % 2);
      for (int k = 0; k < missed; ++k) {
        // The remainder needs a line of at least one syllable.
        const std::size_t p = rng() % s.size();
        // The first stress from p on, or else the first of the line: in "-/-/" p = 2 clears the
        // last one.
        const std::size_t at = s.find('/', p) != std::string::npos ? s.find('/', p) : s.find('/');
        if (at != std::string::npos) {
          s[at] = '-';
        }
      }
    }
    schemes.push_back(s);
  }
  return schemes;
}
