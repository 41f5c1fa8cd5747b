/*
 * Runs one search per stanza position and charges its work to the poem's budget.
 */
#include "meter/DolnikFitter.h"

#include <algorithm>

int CDolnikFitter::Fit(int count, const std::string* schemes, int& stresses, std::string& pattern) {
  if (count < 1) {
    // Here stresses and pattern keep the caller's values.
    return 0;
  }
  // A negative m_budget still yields kLeanBudget.
  const std::int64_t budget =
      std::clamp<std::int64_t>(m_budget, CDolnikSearch::kLeanBudget, CDolnikSearch::kDefaultBudget);
  CDolnikSearch search(DolnikTargetLength(count, schemes), schemes, count, budget);
  search.Run();
  m_budget -= search.GetWork();
  pattern = search.GetBestPattern();
  stresses = static_cast<int>(std::count(pattern.begin(), pattern.end(), '/'));
  return search.GetBestScore();
}
