#pragma once

// The stanza length found by trying every template of every length, kept only
// as the reference for the tests and the benchmark.

#include <vector>

#include "meter/StanzaLength.h"

inline int ReferenceStanzaLength(const std::vector<int>& syllableCounts) {
  const int n = static_cast<int>(syllableCounts.size());
  int length = 1;
  int bestRating = 0;
  for (int i = 2; i <= n / 2; ++i) {
    if (n % i != 0) {
      continue;
    }
    for (int t = 0; t < n - i; t += i) {
      const int rating = StanzaRating(syllableCounts, i, t);
      if (rating > bestRating) {
        bestRating = rating;
        length = i;
      }
    }
  }
  return length;
}
