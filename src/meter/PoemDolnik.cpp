/*
 * Fits one dolnik pattern to several lines by a search whose work is charged to a budget the poem
 * keeps between calls.
 */
#include <algorithm>

#include "meter/DolnikSearch.h"
#include "verse/Poem.h"

int CPoem::FitDolnik(int count, const std::string* schemes, int& stresses, std::string& pattern) {
  if (count < 1) {
    return 0;
  }
  // Once earlier calls have spent the budget, a search still gets kLeanBudget.
  const std::int64_t budget =
      std::clamp<std::int64_t>(m_dolnikBudget, CDolnikSearch::kLeanBudget, CDolnikSearch::kDefaultBudget);
  CDolnikSearch search(DolnikTargetLength(count, schemes), schemes, count, budget);
  search.Run();
  m_dolnikBudget -= search.GetWork();
  pattern = search.GetBestPattern();
  stresses = static_cast<int>(std::count(pattern.begin(), pattern.end(), '/'));
  return search.GetBestScore();
}
