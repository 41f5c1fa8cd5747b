#include "meter/DolnikSearch.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "meter/PoemSize.h"

namespace {

constexpr int kStressed = 0;

std::size_t CharIndex(char c) { return c == '/' ? 0 : 1; }

// Slack for the rounding of the relaxed sums: a bound may only come out too high.
constexpr double kSlack = 1e-6;

// Work units: a foot laid costs a fixed part plus one unit per syllable and
// scheme; a foot cut by its bound costs 2; a look-up of a walked boundary more.
// One unit is about a nanosecond.
constexpr std::int64_t kFootCost = 64;
constexpr std::int64_t kBoundCost = 2;
constexpr std::int64_t kSeenCost = 256;
constexpr std::int64_t kDivisionCost = 8;  // per scheme, for a score or a bound

// Memory for the boundaries already walked.
constexpr std::size_t kSeenBytes = std::size_t{64} << 20;

}  // namespace

CDolnikSearch::CDolnikSearch(int targetLength, const std::string* schemes, int count, std::int64_t budget)
    : m_target(std::max(targetLength, 1)), m_count(std::max(count, 0)), m_budget(budget) {
  std::map<std::string, std::size_t> index;
  for (int i = 0; i < m_count; ++i) {
    const auto [it, added] = index.emplace(schemes[i], m_schemes.size());
    if (added) {
      m_schemes.push_back(schemes[i]);
      m_weight.push_back(1);
    } else {
      ++m_weight[it->second];
    }
  }
}

void CDolnikSearch::Prepare() {
  const int t = m_target;
  const std::size_t m = m_schemes.size();
  m_divisor.assign(m, 0);
  for (std::size_t i = 0; i < m; ++i) {
    const int n = static_cast<int>(m_schemes[i].size());
    m_divisor[i] = n > 0 ? std::max(t, n) : 0;
  }

  // Points per position, character and scheme; the candidate comes first in the comparison.
  m_gain.assign(static_cast<std::size_t>(t) * 2 * m, 0);
  std::vector<double> relaxed(static_cast<std::size_t>(t) * 2, 0.0);
  for (std::size_t p = 0; p < static_cast<std::size_t>(t); ++p) {
    for (std::size_t c = 0; c < 2; ++c) {
      const char mine = c == kStressed ? '/' : '-';
      double sum = 0.0;
      for (std::size_t i = 0; i < m; ++i) {
        const std::string& s = m_schemes[i];
        const int points = p < s.size() ? SyllablePoints(mine, s[p]) : 0;
        m_gain[(p * 2 + c) * m + i] = points;
        if (m_divisor[i] > 0) {
          sum += static_cast<double>(points) * m_weight[i] / m_divisor[i];
        }
      }
      relaxed[p * 2 + c] = sum;
    }
  }

  // Relaxed gain of each foot laid from p, and the best relaxed remainder from
  // a boundary at p; per scheme, the most points the rest can give it alone.
  m_footRelaxed.assign(static_cast<std::size_t>(t) * g_FootCount, 0.0);
  m_restRelaxed.assign(static_cast<std::size_t>(t) + 1, 0.0);
  m_restScheme.assign((static_cast<std::size_t>(t) + 1) * m, 0);
  for (int p = t - 1; p >= 0; --p) {
    double bestRest = 0.0;
    int* restHere = &m_restScheme[static_cast<std::size_t>(p) * m];
    for (int k = 0; k < g_FootCount; ++k) {
      const CPoemSize& foot = g_PoemSizes[static_cast<std::size_t>(k)];
      const int end = std::min(p + foot.m_length, t);
      double gain = 0.0;
      for (int q = p; q < end; ++q) {
        gain +=
            relaxed[static_cast<std::size_t>(q) * 2 + CharIndex(foot.m_footScheme[static_cast<std::size_t>(q - p)])];
      }
      m_footRelaxed[static_cast<std::size_t>(p) * g_FootCount + static_cast<std::size_t>(k)] = gain;
      bestRest = std::max(bestRest, gain + m_restRelaxed[static_cast<std::size_t>(end)]);
      const int* restNext = &m_restScheme[static_cast<std::size_t>(end) * m];
      for (std::size_t i = 0; i < m; ++i) {
        int points = restNext[i];
        for (int q = p; q < end; ++q) {
          const std::size_t c = CharIndex(foot.m_footScheme[static_cast<std::size_t>(q - p)]);
          points += m_gain[(static_cast<std::size_t>(q) * 2 + c) * m + i];
        }
        restHere[i] = k == 0 ? points : std::max(restHere[i], points);
      }
    }
    m_restRelaxed[static_cast<std::size_t>(p)] = bestRest;
  }

  // Depth d holds the totals after d feet; a foot has at least two syllables.
  m_totals.assign((static_cast<std::size_t>(t) / 2 + 3) * m, 0);
  m_seen.clear();
  m_seenLimit = kSeenBytes / (m * sizeof(int) + sizeof(int) + 64);
}

int CDolnikSearch::Evaluate(const int* totals) const {
  int sum = 0;
  for (std::size_t i = 0; i < m_schemes.size(); ++i) {
    if (m_divisor[i] > 0) {
      sum += m_weight[i] * (totals[i] / m_divisor[i]);
    }
  }
  return sum / m_count;
}

int CDolnikSearch::RelaxedBound(double relaxed) const {
  // Each score drops its fraction, so the sum of the scores is at most the floor of the relaxed sum.
  const double whole = std::floor(relaxed + kSlack);
  return static_cast<int>(whole) / m_count;
}

int CDolnikSearch::SchemeBound(int position, const int* totals) const {
  const int* rest = &m_restScheme[static_cast<std::size_t>(position) * m_schemes.size()];
  int sum = 0;
  for (std::size_t i = 0; i < m_schemes.size(); ++i) {
    if (m_divisor[i] > 0) {
      sum += m_weight[i] * ((totals[i] + rest[i]) / m_divisor[i]);
    }
  }
  return sum / m_count;
}

bool CDolnikSearch::Seen(int position, const int* totals) {
  const std::size_t m = m_schemes.size();
  m_work += kSeenCost + static_cast<std::int64_t>(m);
  std::string key(sizeof(int) * (m + 1), '\0');
  std::memcpy(key.data(), &position, sizeof(int));
  std::memcpy(key.data() + sizeof(int), totals, sizeof(int) * m);
  if (m_seen.count(key) != 0) {
    return true;
  }
  if (m_seen.size() < m_seenLimit) {
    m_seen.insert(std::move(key));
  }
  return false;
}

void CDolnikSearch::Descend(int position, double relaxed, const int* totals) {
  const std::size_t m = m_schemes.size();
  int* child = &m_totals[(m_feet.size() + 1) * m];
  for (int k = 0; k < g_FootCount; ++k) {
    const CPoemSize& foot = g_PoemSizes[static_cast<std::size_t>(k)];
    const int end = std::min(position + foot.m_length, m_target);
    const double childRelaxed =
        relaxed + m_footRelaxed[static_cast<std::size_t>(position) * g_FootCount + static_cast<std::size_t>(k)];
    m_work += kBoundCost;
    if (RelaxedBound(childRelaxed + m_restRelaxed[static_cast<std::size_t>(end)]) <= m_threshold) {
      continue;
    }
    std::copy(totals, totals + m, child);
    for (int q = position; q < end; ++q) {
      const std::size_t c = CharIndex(foot.m_footScheme[static_cast<std::size_t>(q - position)]);
      const int* gain = &m_gain[(static_cast<std::size_t>(q) * 2 + c) * m];
      for (std::size_t i = 0; i < m; ++i) {
        child[i] += gain[i];
      }
    }
    m_work += kFootCost + static_cast<std::int64_t>(m) * (end - position + 1);
    m_work += kDivisionCost * static_cast<std::int64_t>(m);
    if (end >= m_target) {
      const int score = Evaluate(child);
      if (score > m_threshold) {
        m_threshold = score;
        m_bestFeet = m_feet;
        m_bestFeet.push_back(k);
        m_found = true;
      }
    } else if (SchemeBound(end, child) > m_threshold && !Seen(end, child)) {
      m_feet.push_back(k);
      Descend(end, childRelaxed, child);
      m_feet.pop_back();
    }
    if (m_work > m_budget) {
      m_exact = false;
      return;
    }
  }
}

std::string CDolnikSearch::PatternOf(const std::vector<int>& feet) const {
  std::string pattern;
  int length = 0;
  for (const int k : feet) {
    if (length > 0) {
      pattern.push_back('|');
    }
    const std::string& scheme = g_PoemSizes[static_cast<std::size_t>(k)].m_footScheme;
    for (std::size_t o = 0; o < scheme.size() && length < m_target; ++o, ++length) {
      pattern.push_back(scheme[o]);
    }
  }
  return pattern;
}

void CDolnikSearch::Run() {
  m_bestPattern.clear();
  m_bestScore = 0;
  m_exact = true;
  m_work = 0;
  m_found = false;
  m_feet.clear();
  m_bestFeet.clear();
  if (m_count < 1) {
    return;
  }
  Prepare();
  const std::size_t m = m_schemes.size();

  // A first candidate: the best one when the fractions of the scores are kept.
  std::vector<int> incumbent;
  std::vector<int> totals(m, 0);
  for (int p = 0; p < m_target;) {
    int chosen = 0;
    double chosenGain = -1.0;
    for (int k = 0; k < g_FootCount; ++k) {
      const int end = std::min(p + g_PoemSizes[static_cast<std::size_t>(k)].m_length, m_target);
      const double gain = m_footRelaxed[static_cast<std::size_t>(p) * g_FootCount + static_cast<std::size_t>(k)] +
                          m_restRelaxed[static_cast<std::size_t>(end)];
      if (gain > chosenGain) {
        chosen = k;
        chosenGain = gain;
      }
    }
    const CPoemSize& foot = g_PoemSizes[static_cast<std::size_t>(chosen)];
    const int end = std::min(p + foot.m_length, m_target);
    for (int q = p; q < end; ++q) {
      const std::size_t c = CharIndex(foot.m_footScheme[static_cast<std::size_t>(q - p)]);
      for (std::size_t i = 0; i < m; ++i) {
        totals[i] += m_gain[(static_cast<std::size_t>(q) * 2 + c) * m + i];
      }
    }
    incumbent.push_back(chosen);
    p = end;
  }
  const int incumbentScore = Evaluate(totals.data());

  // The walk keeps only candidates that reach the first one's score, so the
  // first best candidate of the whole tree is still the one it keeps.
  m_threshold = std::max(incumbentScore - 1, 0);
  std::fill(m_totals.begin(), m_totals.begin() + static_cast<std::ptrdiff_t>(m), 0);
  Descend(0, 0.0, m_totals.data());
  m_seen.clear();

  if (m_found) {
    m_bestPattern = PatternOf(m_bestFeet);
    m_bestScore = m_threshold;
  } else if (incumbentScore > 0) {
    // Only reachable when the budget ran out before the walk met a candidate as good.
    m_bestPattern = PatternOf(incumbent);
    m_bestScore = incumbentScore;
  }
}

int DolnikTargetLength(int count, const std::string* schemes) {
  if (count < 1) {
    return 0;
  }
  std::size_t shortest = schemes[0].size();
  std::size_t longest = shortest;
  for (int i = 1; i < count; ++i) {
    shortest = std::min(shortest, schemes[i].size());
    longest = std::max(longest, schemes[i].size());
  }
  if (shortest == longest) {
    return static_cast<int>(shortest);
  }
  std::vector<int> counts(longest - shortest + 1, 0);
  for (int i = 0; i < count; ++i) {
    ++counts[schemes[i].size() - shortest];
  }
  std::size_t best = 0;
  for (std::size_t length = 1; length < counts.size(); ++length) {
    if (counts[length] > counts[best]) {
      best = length;
    }
  }
  return static_cast<int>(shortest + best);
}
