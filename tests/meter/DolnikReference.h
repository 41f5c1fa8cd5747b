/*
 * Takes the most frequent scheme length as the target, grows patterns foot by foot through
 * recursion until they reach it, and scores each whole pattern against all the schemes. The work
 * rises steeply with the length, so this suits short schemes only. Run starts from a fresh result
 * each time.
 */
#pragma once

// The exhaustive dolnik search, kept only as the reference for the tests and
// the benchmark: every sequence of feet, depth first, feet in table order, the
// first best candidate kept.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "meter/PoemSize.h"

struct CReferenceDolnik {
  std::string m_pattern;  // with "|"; empty when nothing scored above 0
  int m_stresses = 0;
  int m_score = 0;
  std::int64_t m_candidates = 0;
};

class CReferenceDolnikSearch {
 public:
  explicit CReferenceDolnikSearch(const std::vector<std::string>& schemes) : m_schemes(schemes) {}

  CReferenceDolnik Run() {
    m_result = CReferenceDolnik{};
    if (m_schemes.empty()) {
      return m_result;
    }
    m_target = TargetLength(m_schemes);
    Search("", "");
    for (const char c : m_result.m_pattern) {
      m_result.m_stresses += c == '/' ? 1 : 0;
    }
    return m_result;
  }

  // The map runs from short to long and only a larger count wins, so a tie goes to the shorter:
  // lengths 4, 5, 5, 4 give 4. The list must not be empty.
  static int TargetLength(const std::vector<std::string>& schemes) {
    std::map<std::size_t, int> counts;
    for (const std::string& s : schemes) {
      ++counts[s.size()];
    }
    std::size_t best = counts.begin()->first;
    int bestCount = 0;
    for (const auto& [length, count] : counts) {
      if (count > bestCount) {
        best = length;
        bestCount = count;
      }
    }
    return static_cast<int>(best);
  }

 private:
  // prefix as the pattern with "|", plain the same without them.
  void Search(const std::string& prefix, const std::string& plain) {
    const int filled = static_cast<int>(plain.size());
    for (const CPoemSize& foot : g_PoemSizes) {
      std::string candidate = prefix;
      std::string candidatePlain = plain;
      int length = filled;
      int place = 0;
      while (true) {
        candidate.push_back(foot.m_footScheme[static_cast<std::size_t>(place)]);
        candidatePlain.push_back(foot.m_footScheme[static_cast<std::size_t>(place)]);
        ++length;
        ++place;
        // Tested before the foot's end, so the last foot may be cut short and no bar ends a
        // pattern. A symbol is added first, so target 0 still tries one-symbol patterns.
        if (length >= m_target) {
          Evaluate(candidate, candidatePlain);
          break;
        }
        if (place >= foot.m_length) {
          candidate.push_back('|');
          Search(candidate, candidatePlain);
          break;
        }
      }
    }
  }

  void Evaluate(const std::string& candidate, const std::string& plain) {
    ++m_result.m_candidates;
    int sum = 0;
    for (const std::string& s : m_schemes) {
      sum += CompareSchemes(plain, s);
    }
    // The division drops the fraction: 89 and 90 give 89. Run has already turned away an empty
    // list.
    const int mean = sum / static_cast<int>(m_schemes.size());
    if (mean > m_result.m_score) {
      m_result.m_score = mean;
      m_result.m_pattern = candidate;
    }
  }

  // Held by reference: the caller's vector must outlive the search.
  const std::vector<std::string>& m_schemes;
  int m_target = 0;
  CReferenceDolnik m_result;
};
