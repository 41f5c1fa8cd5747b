// The stanza length against trying every template, 1,000 to 100,000 lines.
#include <benchmark/benchmark.h>

#include <ctime>
#include <map>
#include <random>
#include <vector>

#include "StanzaReference.h"
#include "meter/StanzaLength.h"

namespace {

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Seconds per iteration by line count, written by BM_EveryTemplate and read by BM_StanzaLength for
// the speedup. The reference has to run first, or there is no entry to compare with.
std::map<int, double>& ReferenceSeconds() {
  static std::map<int, double> seconds;
  return seconds;
}

// Quatrains of 9 and 8 syllables with one line in twenty off by one.
std::vector<int> Counts(int lines) {
  // Seeding with the line count gives both benchmarks the same counts for a given size, so their
  // times and lengths can be compared.
  std::mt19937 rng(static_cast<unsigned>(lines));
  std::vector<int> counts(static_cast<std::size_t>(lines));
  for (int j = 0; j < lines; ++j) {
    counts[static_cast<std::size_t>(j)] = (j % 2 == 0 ? 9 : 8) + (rng() % 20 == 0 ? 1 : 0);
  }
  return counts;
}

void BM_EveryTemplate(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const std::vector<int> counts = Counts(lines);
  const double start = CpuSeconds();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReferenceStanzaLength(counts));
  }
  // The library may call this function several times while it settles the iteration count; the
  // last call's mean overwrites the earlier ones.
  ReferenceSeconds()[lines] = (CpuSeconds() - start) / static_cast<double>(state.iterations());
}

void BM_StanzaLength(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const std::vector<int> counts = Counts(lines);
  int length = 0;
  const double start = CpuSeconds();
  for (auto _ : state) {
    length = FindStanzaLength(counts);
    benchmark::DoNotOptimize(length);
  }
  const double seconds = (CpuSeconds() - start) / static_cast<double>(state.iterations());
  // At 100,000 lines no reference has been stored, so both the comparison and the speedup are left
  // out.
  const auto reference = ReferenceSeconds().find(lines);
  if (reference != ReferenceSeconds().end()) {
    // Runs after the seconds are taken, so the slow reference does not count in them.
    if (length != ReferenceStanzaLength(counts)) {
      state.SkipWithError("differs from trying every template");
    }
    // A reference of 0.05 s against 0.0005 s gives 100.
    state.counters["speedup"] = reference->second / seconds;
  }
  state.counters["length"] = length;
  state.SetComplexityN(lines);
}

// 1,000, 10,000 and 100,000 lines hold many divisors; 10,000 is as far as the
// reference goes in a run of reasonable length.
BENCHMARK(BM_EveryTemplate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StanzaLength)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
