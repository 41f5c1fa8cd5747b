#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

// The dolnik search: among all sequences of feet cut to the target length, the
// first one (depth first, feet in table order) whose mean score against the
// schemes is highest. It walks that tree in that order, starting from the
// score of a good first candidate, and cuts every subtree that cannot beat the
// best so far strictly: by the score with the fractions kept and the best rest
// of the line, by each scheme's own best rest, or because an earlier prefix
// reached the same boundary with the same points. So, within its work budget,
// the result equals that of visiting every candidate.
//
// The work budget bounds the time on pathological input (very long lines, many
// lines). A unit is about a nanosecond of search (one syllable of one scheme
// scored, or a share of a step of the walk). Past the budget the search stops
// and keeps the best candidate found so far, and IsExact() is false.
class CDolnikSearch {
 public:
  // A few tenths of a second; every position of up to 28 syllables and 100
  // lines measured needs under 4 % of it (bench/meter).
  static constexpr std::int64_t kDefaultBudget = 200'000'000;
  // What all the positions of one poem may use together (about a second), so
  // a poem of many positions of long lines cannot hold the window either.
  static constexpr std::int64_t kPoemBudget = 1'000'000'000;
  // What each position still gets once the poem's budget is spent (a few
  // milliseconds): a position of a few ordinary lines needs far less, so it
  // stays exact after long ones.
  static constexpr std::int64_t kLeanBudget = 2'000'000;

  CDolnikSearch(int targetLength, const std::string* schemes, int count, std::int64_t budget = kDefaultBudget);

  void Run();

  // The best pattern with "|" between complete feet, empty when nothing scored above 0.
  const std::string& GetBestPattern() const { return m_bestPattern; }
  int GetBestScore() const { return m_bestScore; }
  bool IsExact() const { return m_exact; }
  std::int64_t GetWork() const { return m_work; }

 private:
  void Prepare();
  void Descend(int position, double relaxed, const int* totals);
  int Evaluate(const int* totals) const;
  int RelaxedBound(double relaxed) const;
  int SchemeBound(int position, const int* totals) const;
  std::string PatternOf(const std::vector<int>& feet) const;

  bool Seen(int position, const int* totals);

  int m_target;  // candidate length: the target length, at least 1
  int m_count;   // schemes, the divisor of the mean
  std::int64_t m_budget;

  // Equal schemes are scored once and weighed by their number.
  std::vector<std::string> m_schemes;
  std::vector<int> m_weight;
  // Per scheme: its divisor, and 0 for a scheme that always scores 0.
  std::vector<int> m_divisor;
  // m_gain[((p * 2) + c) * schemes + i]: points scheme i gives character c ("/" 0, "-" 1) at position p.
  std::vector<int> m_gain;
  // Relaxed (fractions kept) gain of each foot laid from position p, and the best remainder from p.
  std::vector<double> m_footRelaxed;  // [p * 5 + k]
  std::vector<double> m_restRelaxed;  // [p], p up to the target
  // Per scheme, the most points the syllables from boundary p onwards can give it alone.
  std::vector<int> m_restScheme;  // [p * schemes + i]
  std::vector<int> m_totals;      // one row of totals per depth
  // Boundaries already walked, by position and totals: a later prefix that
  // reaches one with the same totals cannot beat what the earlier one found.
  std::unordered_set<std::string> m_seen;
  std::size_t m_seenLimit = 0;

  std::vector<int> m_feet;
  std::vector<int> m_bestFeet;
  int m_threshold = 0;  // a candidate must score above this to be kept
  bool m_found = false;
  std::int64_t m_work = 0;
  bool m_exact = true;

  std::string m_bestPattern;
  int m_bestScore = 0;
};

// The length a position's lines should have: the most frequent scheme length,
// the shorter on a tie.
int DolnikTargetLength(int count, const std::string* schemes);
