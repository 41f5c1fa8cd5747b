#include "meter/StanzaLength.h"

#include <algorithm>
#include <cstddef>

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

namespace {

// The syllable counts as dense numbers 0..k-1, so that they index a histogram.
std::vector<int> DenseIds(const std::vector<int>& counts, std::size_t& distinct) {
  std::vector<int> ids(counts.size());
  const auto [low, high] = std::minmax_element(counts.begin(), counts.end());
  const long long range = static_cast<long long>(*high) - *low + 1;
  if (range <= static_cast<long long>(counts.size()) * 2 + 1024) {
    for (std::size_t j = 0; j < counts.size(); ++j) {
      ids[j] = counts[j] - *low;
    }
    distinct = static_cast<std::size_t>(range);
    return ids;
  }
  std::vector<int> values(counts);
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  for (std::size_t j = 0; j < counts.size(); ++j) {
    ids[j] = static_cast<int>(std::lower_bound(values.begin(), values.end(), counts[j]) - values.begin());
  }
  distinct = values.size();
  return ids;
}

}  // namespace

// Each stanza rates by its number of matching lines alone, and the rating never
// falls as that number grows, so a length is rated by its best template: the
// matches of every template come from one histogram per position in the stanza.
// The share is summed one line at a time as StanzaRating does, so the doubles
// are the same.
int FindStanzaLength(const std::vector<int>& syllableCounts) {
  const int n = static_cast<int>(syllableCounts.size());
  if (n < 4) {
    return 1;
  }
  std::size_t distinct = 0;
  const std::vector<int> ids = DenseIds(syllableCounts, distinct);
  const auto id = [&ids](int line) { return static_cast<std::size_t>(ids[static_cast<std::size_t>(line)]); };
  std::vector<int> histogram(distinct, 0);
  std::vector<int> matches;
  int length = 1;
  int bestRating = 0;
  for (int i = 2; i <= n / 2; ++i) {
    if (n % i != 0) {
      continue;
    }
    const int stanzas = n / i;
    const int templates = stanzas - 1;  // every stanza but the last
    matches.assign(static_cast<std::size_t>(templates), 0);
    for (int p = 0; p < i; ++p) {
      for (int s = 0; s < stanzas; ++s) {
        ++histogram[id(s * i + p)];
      }
      for (int t = 0; t < templates; ++t) {
        matches[static_cast<std::size_t>(t)] += histogram[id(t * i + p)];
      }
      for (int s = 0; s < stanzas; ++s) {
        histogram[id(s * i + p)] = 0;
      }
    }
    const int most = *std::max_element(matches.begin(), matches.end());
    double sum = 0.0;
    for (int m = 0; m < most; ++m) {
      sum += 100.0 / i;
    }
    const double mean = sum / stanzas;
    const int rating = static_cast<int>(mean) - i;
    if (rating > bestRating) {
      bestRating = rating;
      length = i;
    }
  }
  return length;
}
