// Which lines rhyme: the groups of a stanza and the scheme.
#include <algorithm>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

#include "meter/Rhyme.h"
#include "meter/RhymeSounds.h"

namespace {

// The closest sounds first, then the nearest lines, then the earlier: the
// pairs below are taken in the order of their lines, so this is the order a
// stable sort by sound and distance gives them, in less code.
bool CloserFirst(const CRhymePair& p, const CRhymePair& q) {
  return std::tuple(p.m_cost, p.m_second - p.m_first, p.m_first, p.m_second) <
         std::tuple(q.m_cost, q.m_second - q.m_first, q.m_first, q.m_second);
}

int Root(std::vector<int>& parent, int i) {
  while (parent[static_cast<std::size_t>(i)] != i) {
    int& p = parent[static_cast<std::size_t>(i)];
    p = parent[static_cast<std::size_t>(p)];
    i = p;
  }
  return i;
}

// A choice of pairs among lines: more pairs first, then the lower cost, then the nearer lines.
struct CChoice {
  int pairs = 0;
  int cost = 0;
  int distance = 0;
  bool Better(const CChoice& other) const {
    return std::tie(other.pairs, cost, distance) < std::tie(pairs, other.cost, other.distance);
  }
};

// The best set of disjoint pairs among up to kMaxMatched lines, by search over
// the lines still free; rhymes[i][j] is the cost of lines i and j, -1 for none.
constexpr std::size_t kMaxMatched = 14;

class CMatcher {
 public:
  CMatcher(const std::vector<int>& lines, const std::vector<std::vector<int>>& costs)
      : m_lines(lines), m_costs(costs), m_memo(std::size_t{1} << lines.size()), m_known(m_memo.size(), false) {}

  std::vector<std::pair<int, int>> Pairs() {
    std::vector<std::pair<int, int>> pairs;
    unsigned mask = 0;
    const unsigned full = (1u << m_lines.size()) - 1;
    while (mask != full) {
      Best(mask);
      const std::size_t i = FirstFree(mask);
      const int j = m_partner[mask];
      mask |= 1u << i;
      if (j >= 0) {
        mask |= 1u << static_cast<unsigned>(j);
        pairs.emplace_back(m_lines[i], m_lines[static_cast<std::size_t>(j)]);
      }
    }
    return pairs;
  }

 private:
  static std::size_t FirstFree(unsigned mask) {
    std::size_t i = 0;
    while ((mask >> i) & 1u) {
      ++i;
    }
    return i;
  }

  CChoice Best(unsigned mask) {
    if (m_known[mask]) {
      return m_memo[mask];
    }
    if (m_partner.empty()) {
      m_partner.assign(m_memo.size(), -1);
    }
    CChoice best;
    int partner = -1;
    if (mask + 1 != (1u << m_lines.size())) {
      const std::size_t i = FirstFree(mask);
      const unsigned rest = mask | (1u << i);
      best = Best(rest);
      for (std::size_t j = i + 1; j < m_lines.size(); ++j) {
        const int cost = m_costs[i][j];
        if (cost < 0 || ((rest >> j) & 1u)) {
          continue;
        }
        CChoice choice = Best(rest | (1u << j));
        ++choice.pairs;
        choice.cost += cost;
        choice.distance += m_lines[j] - m_lines[i];
        if (choice.Better(best)) {
          best = choice;
          partner = static_cast<int>(j);
        }
      }
    }
    m_known[mask] = true;
    m_memo[mask] = best;
    m_partner[mask] = partner;
    return best;
  }

  const std::vector<int>& m_lines;
  const std::vector<std::vector<int>>& m_costs;
  std::vector<CChoice> m_memo;
  // Flags in chars rather than std::vector<bool>, whose packed code the page's
  // module would carry for nothing.
  std::vector<char> m_known;
  std::vector<int> m_partner;
};

}  // namespace

CRhymes FindRhymes(const std::vector<CRhymeEnding>& endings, const std::vector<int>& stanzas) {
  const int n = static_cast<int>(endings.size());
  const auto stanzaOf = [&stanzas](int i) {
    return static_cast<std::size_t>(i) < stanzas.size() ? stanzas[static_cast<std::size_t>(i)] : 0;
  };
  // The first line and the length of each line's stanza.
  std::vector<int> stanzaStart(static_cast<std::size_t>(n), 0);
  std::vector<int> stanzaSize(static_cast<std::size_t>(n), 0);
  for (int i = 0; i < n;) {
    int j = i;
    while (j < n && stanzaOf(j) == stanzaOf(i)) {
      ++j;
    }
    std::fill(stanzaStart.begin() + i, stanzaStart.begin() + j, i);
    std::fill(stanzaSize.begin() + i, stanzaSize.begin() + j, j - i);
    i = j;
  }

  CRhymes rhymes;
  std::vector<CRhymePair>& pairs = rhymes.m_pairs;
  for (int i = 0; i < n; ++i) {
    const int reach = stanzaSize[static_cast<std::size_t>(i)] <= kWholeStanza ? n : kRhymeReach;
    for (int j = i + 1; j < n && j - i <= reach && stanzaOf(j) == stanzaOf(i); ++j) {
      int cost = CompareRhymes(endings[static_cast<std::size_t>(i)], endings[static_cast<std::size_t>(j)]);
      // The ear keeps a rhyme less over three lines and more.
      if (cost > 0 && j - i >= 3) {
        cost = cost + kFarApart <= kLooseRhyme ? cost + kFarApart : -1;
      }
      if (cost >= 0) {
        pairs.push_back({i, j, cost});
      }
    }
  }

  // A stanza that rhymes exactly somewhere keeps only the closer approximate rhymes.
  std::vector<char> exactIn(static_cast<std::size_t>(n), false);
  for (const CRhymePair& p : pairs) {
    if (p.m_cost == 0) {
      exactIn[static_cast<std::size_t>(stanzaStart[static_cast<std::size_t>(p.m_first)])] = true;
    }
  }
  std::erase_if(pairs, [&](const CRhymePair& p) {
    return p.m_cost > kCloseRhyme &&
           exactIn[static_cast<std::size_t>(stanzaStart[static_cast<std::size_t>(p.m_first)])];
  });

  std::vector<int> parent(static_cast<std::size_t>(n));
  std::iota(parent.begin(), parent.end(), 0);
  std::vector<int> size(static_cast<std::size_t>(n), 1);
  const auto join = [&](int i, int j) {
    const int a = Root(parent, i);
    const int b = Root(parent, j);
    if (a == b) {
      return;
    }
    parent[static_cast<std::size_t>(b)] = a;
    size[static_cast<std::size_t>(a)] += size[static_cast<std::size_t>(b)];
  };
  const auto alone = [&](int i) { return size[static_cast<std::size_t>(Root(parent, i))] == 1; };

  // Exact rhymes join their groups.
  for (const CRhymePair& p : pairs) {
    if (p.m_cost == 0) {
      join(p.m_first, p.m_second);
    }
  }

  // Approximate rhymes pair the lines that rhyme with nothing yet, each stanza
  // choosing the most pairs, then the closest sounds: in a stanza where the
  // 1st line rhymes with both the 2nd and the 3rd, the 2nd and the 4th decide.
  std::vector<std::vector<int>> loneOf;  // per stanza, its lone lines with an approximate rhyme
  std::vector<int> slot(static_cast<std::size_t>(n), -1);
  for (const CRhymePair& p : pairs) {
    if (p.m_cost == 0 || !alone(p.m_first) || !alone(p.m_second)) {
      continue;
    }
    for (const int line : {p.m_first, p.m_second}) {
      if (slot[static_cast<std::size_t>(line)] >= 0) {
        continue;
      }
      if (loneOf.empty() ||
          stanzaStart[static_cast<std::size_t>(loneOf.back().front())] != stanzaStart[static_cast<std::size_t>(line)]) {
        loneOf.emplace_back();
      }
      slot[static_cast<std::size_t>(line)] = static_cast<int>(loneOf.back().size());
      loneOf.back().push_back(line);
    }
  }
  for (std::vector<int>& lines : loneOf) {
    std::sort(lines.begin(), lines.end());
    for (std::size_t k = 0; k < lines.size(); ++k) {
      slot[static_cast<std::size_t>(lines[k])] = static_cast<int>(k);
    }
    // The approximate pairs of this stanza's lone lines.
    const int first = stanzaStart[static_cast<std::size_t>(lines.front())];
    const auto begin = std::lower_bound(pairs.begin(), pairs.end(), first,
                                        [](const CRhymePair& p, int line) { return p.m_first < line; });
    std::vector<CRhymePair> candidates;
    for (auto p = begin; p != pairs.end() && stanzaStart[static_cast<std::size_t>(p->m_first)] == first; ++p) {
      if (p->m_cost > 0 && alone(p->m_first) && alone(p->m_second)) {
        candidates.push_back(*p);
      }
    }
    std::vector<std::pair<int, int>> chosen;
    if (lines.size() <= kMaxMatched) {
      std::vector<std::vector<int>> costs(lines.size(), std::vector<int>(lines.size(), -1));
      for (const CRhymePair& p : candidates) {
        const auto i = static_cast<std::size_t>(slot[static_cast<std::size_t>(p.m_first)]);
        const auto j = static_cast<std::size_t>(slot[static_cast<std::size_t>(p.m_second)]);
        costs[i][j] = p.m_cost;
        costs[j][i] = p.m_cost;
      }
      chosen = CMatcher(lines, costs).Pairs();
    } else {
      // A long stanza: the closest sounds first, then the nearest lines.
      std::sort(candidates.begin(), candidates.end(), CloserFirst);
      std::vector<char> used(lines.size(), false);
      for (const CRhymePair& p : candidates) {
        const auto i = static_cast<std::size_t>(slot[static_cast<std::size_t>(p.m_first)]);
        const auto j = static_cast<std::size_t>(slot[static_cast<std::size_t>(p.m_second)]);
        if (!used[i] && !used[j]) {
          used[i] = true;
          used[j] = true;
          chosen.emplace_back(p.m_first, p.m_second);
        }
      }
    }
    for (const auto& [i, j] : chosen) {
      join(i, j);
    }
  }

  // A line still alone joins the group it rhymes with most closely.
  std::vector<CRhymePair> rest;
  for (const CRhymePair& p : pairs) {
    if (p.m_cost > 0 && alone(p.m_first) != alone(p.m_second)) {
      rest.push_back(p);
    }
  }
  std::sort(rest.begin(), rest.end(), CloserFirst);
  for (const CRhymePair& p : rest) {
    if (alone(p.m_first) != alone(p.m_second)) {
      join(p.m_first, p.m_second);
    }
  }

  // The pairs that rhyme within a group.
  std::erase_if(pairs, [&](const CRhymePair& p) { return Root(parent, p.m_first) != Root(parent, p.m_second); });

  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  constexpr int kLetterCount = sizeof(kLetters) - 1;
  rhymes.m_scheme.assign(static_cast<std::size_t>(n), '-');
  std::vector<int> letterOf(static_cast<std::size_t>(n), -1);
  int next = 0;
  for (int i = 0; i < n; ++i) {
    const int root = Root(parent, i);
    if (size[static_cast<std::size_t>(root)] < 2) {
      continue;
    }
    int& letter = letterOf[static_cast<std::size_t>(root)];
    if (letter < 0) {
      letter = next++ % kLetterCount;
    }
    rhymes.m_scheme[static_cast<std::size_t>(i)] = kLetters[letter];
  }
  return rhymes;
}

std::string FindRhymeScheme(const std::vector<CRhymeEnding>& endings, const std::vector<int>& stanzas) {
  return FindRhymes(endings, stanzas).m_scheme;
}
