#pragma once

#include <algorithm>

// Sorts a short range in place, keeping the order of the items that compare
// equal: an insertion sort, much less code than the library's stable sort
// and as quick for a few dozen items.
template <typename Iterator, typename Less>
void StableSortShort(Iterator first, Iterator last, Less less) {
  for (Iterator i = first; i != last; ++i) {
    for (Iterator j = i; j != first && less(*j, *(j - 1)); --j) {
      std::iter_swap(j, j - 1);
    }
  }
}
