/*
 * Brings a line's scheme to the length of its pattern greedily: each pass tries every one-syllable
 * insertion or removal and keeps the candidate that CompareSchemes rates highest against the
 * pattern.
 */
#include "meter/LineAnalysisRes.h"

#include "meter/PoemSize.h"

void CLineAnalysisRes::LocateError() {
  const std::string target = RemoveBars(m_pattern);
  std::string current = m_lineScheme;
  m_corrected.clear();
  // Equal lengths leave m_corrected empty, even when the stresses differ.
  if (current.size() == target.size()) {
    return;
  }
  // Each pass moves the length one syllable towards the pattern. When no
  // candidate scores above 0, the pass takes its first candidate, so it always ends.
  while (current.size() != target.size()) {
    std::string best;
    int bestScore = 0;
    bool found = false;
    std::string first;
    bool haveFirst = false;
    const auto consider = [&](std::string candidate) {
      if (!haveFirst) {
        first = candidate;
        haveFirst = true;
      }
      const int score = CompareSchemes(target, candidate);
      // Strictly greater, so the earliest candidate wins a tie.
      if (score > bestScore) {
        bestScore = score;
        best = std::move(candidate);
        found = true;
      }
    };
    if (current.size() < target.size()) {
      // k may equal the size, which appends; a scheme of 3 syllables gives 4 places times 2
      // characters, 8 candidates.
      for (std::size_t k = 0; k <= current.size(); ++k) {
        for (const char c : {'/', '-'}) {
          std::string candidate = current;
          candidate.insert(k, 1, c);
          consider(std::move(candidate));
        }
      }
    } else {
      for (std::size_t k = 0; k < current.size(); ++k) {
        std::string candidate = current;
        candidate.erase(k, 1);
        consider(std::move(candidate));
      }
    }
    current = found ? best : first;
  }
  m_corrected = current;
}
