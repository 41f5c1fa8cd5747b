/*
 * Finds the stanza length by trying each divisor of the line count from 2 to half of it, with
 * every stanza but the last as template, and keeping the best rating.
 */
#include "meter/StanzaLength.h"

int StanzaRating(const std::vector<int>& syllableCounts, int length, int templateStart) {
  const int n = static_cast<int>(syllableCounts.size());
  const auto count = [&](int line) { return syllableCounts[static_cast<std::size_t>(line)]; };
  double sum = 0.0;
  int stanzas = 0;
  for (int f = 0; f <= n - length; f += length) {
    for (int p = 0; p < length; ++p) {
      if (count(f + p) == count(templateStart + p)) {
        sum += 100.0 / length;
      }
    }
    ++stanzas;
  }
  const double mean = sum / stanzas;
  // Subtracting the length makes the shorter period win between equal matches: counts 9 8 9 8 9 8
  // 9 8 rate 98 at length 2 but 96 at length 4.
  return static_cast<int>(mean) - length;
}

int FindStanzaLength(const std::vector<int>& syllableCounts) {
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
