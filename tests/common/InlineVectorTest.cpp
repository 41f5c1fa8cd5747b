// The vector that keeps a few items in itself, against std::vector over
// random edits that cross the point where its items move to the heap and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "common/InlineVector.h"

namespace {

// The fixed seed makes every run repeat the same edits, so a failing round and step can be reached
// again.
TEST(InlineVector, EditsAsStdVectorDoesAcrossItsOwnRoom) {
  std::mt19937 random(29);
  for (int round = 0; round < 300; ++round) {
    CInlineVector<int, 4> small;
    std::vector<int> expected;
    for (int step = 0; step < 40; ++step) {
      // Only five values, so that duplicates are common and erasing by value often removes several
      // items at once, or none.
      const int value = static_cast<int>(random() % 5);
      switch (random() % 6) {
        case 0:
        case 1:
          small.push_back(value);
          expected.push_back(value);
          break;
        case 2: {
          // The added one lets the insert land at the end as well as before each item.
          const std::size_t at = expected.empty() ? 0 : random() % (expected.size() + 1);
          small.insert(small.begin() + at, value);
          expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), value);
          break;
        }
        case 3:
          small.erase(std::remove(small.begin(), small.end(), value), small.end());
          std::erase(expected, value);
          break;
        case 4: {
          const std::vector<int> more(random() % 4, value);
          small.insert(small.end(), more.begin(), more.end());
          expected.insert(expected.end(), more.begin(), more.end());
          break;
        }
        default:
          // Two items are fewer than the four kept inside, so this can shrink a vector that has
          // grown past them.
          if (random() % 4 == 0) {
            small = {value, value + 1};
            expected = {value, value + 1};
          }
          break;
      }
      // Comparing through a copy tests copying after each step too.
      const CInlineVector<int, 4> copy = small;
      ASSERT_EQ(std::vector<int>(copy.begin(), copy.end()), expected) << "round " << round << ", step " << step;
      ASSERT_EQ(small.size(), expected.size());
    }
  }
}

}  // namespace
