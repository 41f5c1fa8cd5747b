#include <random>
#include <string>
#include <vector>

#include "DolnikReference.h"
#include "MeterFixture.h"
#include "meter/DolnikSearch.h"

// The number of positions and the seed come from the build: a short run in the
// default suite, ten thousand positions in the slow one.
#ifndef DOLNIK_RANDOM_ROUNDS
#define DOLNIK_RANDOM_ROUNDS 10000
#endif
#ifndef DOLNIK_RANDOM_SEED
#define DOLNIK_RANDOM_SEED 20261215
#endif

namespace {

// A scheme of the given length: random stresses, a foot's pattern with some
// stresses dropped or added, alternating stresses, or none or all stressed, so
// that clear winners, plateaus of equal scores and repeated schemes all occur.
std::string RandomScheme(std::mt19937& rng, int length, int kind) {
  std::string scheme(static_cast<std::size_t>(length), '-');
  const CPoemSize& foot = g_PoemSizes[rng() % g_FootCount];
  const unsigned phase = rng() % 2;
  const char flat = rng() % 2 == 0 ? '/' : '-';
  for (int p = 0; p < length; ++p) {
    char& c = scheme[static_cast<std::size_t>(p)];
    switch (kind) {
      case 3:
        c = (static_cast<unsigned>(p) + phase) % 2 == 0 ? '/' : '-';
        break;
      case 4:
        c = flat;
        break;
      case 0:
        c = rng() % 2 == 0 ? '/' : '-';
        break;
      case 1:
        c = rng() % 5 == 0 ? '/' : '-';
        break;
      default:
        c = foot.m_footScheme[static_cast<std::size_t>(p % foot.m_length)];
        if (rng() % 6 == 0) {
          c = c == '/' ? '-' : '/';
        }
        break;
    }
  }
  return scheme;
}

TEST_F(MeterTest, DolnikSearchEqualsTheExhaustiveOneOnRandomPositions) {
  std::mt19937 rng(DOLNIK_RANDOM_SEED);
  int differences = 0;
  for (int round = 0; round < DOLNIK_RANDOM_ROUNDS && differences < 5; ++round) {
    const int count = 1 + static_cast<int>(rng() % 8);
    const bool equalLengths = rng() % 2 == 0;
    const int kind = static_cast<int>(rng() % 5);
    const int length = static_cast<int>(rng() % 17);
    std::vector<std::string> schemes;
    for (int i = 0; i < count; ++i) {
      const int n = equalLengths ? length : static_cast<int>(rng() % 17);
      schemes.push_back(RandomScheme(rng, n, kind));
    }
    const CReferenceDolnik ref = CReferenceDolnikSearch(schemes).Run();
    CDolnikSearch search(DolnikTargetLength(count, schemes.data()), schemes.data(), count);
    search.Run();
    EXPECT_TRUE(search.IsExact());
    if (search.GetBestPattern() != ref.m_pattern || search.GetBestScore() != ref.m_score) {
      ++differences;
      ADD_FAILURE() << "round " << round << ": " << testing::PrintToString(schemes) << "\n  fast "
                    << search.GetBestPattern() << " " << search.GetBestScore() << "\n  reference " << ref.m_pattern
                    << " " << ref.m_score;
    }
  }
}

}  // namespace
