#include <algorithm>

#include "meter/DolnikSearch.h"
#include "verse/Poem.h"

int CPoem::FitDolnik(int count, const std::string* schemes, int& stresses, std::string& pattern) {
  if (count < 1) {
    return 0;
  }
  CDolnikSearch search(DolnikTargetLength(count, schemes), schemes, count);
  search.Run();
  pattern = search.GetBestPattern();
  stresses = static_cast<int>(std::count(pattern.begin(), pattern.end(), '/'));
  return search.GetBestScore();
}
