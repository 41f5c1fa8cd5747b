// The dolnik search against the exhaustive reference, and on its own on long
// and adversarial positions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "DolnikPositions.h"
#include "DolnikReference.h"
#include "meter/DolnikFitter.h"
#include "meter/DolnikSearch.h"

namespace {

// Processor time of this process, so that the ratio does not depend on the load of the machine.
double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// CPU seconds per run of the exhaustive search, by length, for the speed-up counter.
std::map<int, double>& ExhaustiveSeconds() {
  // Filled by BM_Exhaustive and read by BM_Fast, with the number of syllables as the key.
  static std::map<int, double> seconds;
  return seconds;
}

// The seed depends on the length alone, so both benchmarks search the same four lines for a given
// length; for 16 syllables it is 1016. The speed-up would mean nothing if they differed.
std::vector<std::string> Realistic(int length) {
  return MakePosition(EPositionKind::Classical, length, 4, 1000u + static_cast<unsigned>(length));
}

void BM_Exhaustive(benchmark::State& state) {
  const int length = static_cast<int>(state.range(0));
  const std::vector<std::string> schemes = Realistic(length);
  // Kept outside the loop, because the counters are read from the last result.
  CReferenceDolnik result;
  const double start = CpuSeconds();
  for (auto _ : state) {
    result = CReferenceDolnikSearch(schemes).Run();
    benchmark::DoNotOptimize(result);
  }
  // The library may call this function several times with different iteration counts; the last
  // call leaves its mean here.
  ExhaustiveSeconds()[length] = (CpuSeconds() - start) / static_cast<double>(state.iterations());
  state.counters["candidates"] = static_cast<double>(result.m_candidates);
  state.counters["score"] = result.m_score;
}

void BM_Fast(benchmark::State& state) {
  const int length = static_cast<int>(state.range(0));
  const std::vector<std::string> schemes = Realistic(length);
  // Computed once before the loop, so the time of BM_Fast does not include finding the target
  // length.
  const int target = DolnikTargetLength(static_cast<int>(schemes.size()), schemes.data());
  // The reference is found before the clock is read, so its cost stays out of both the benchmark's
  // time and the speed-up.
  const CReferenceDolnik reference = CReferenceDolnikSearch(schemes).Run();
  int score = 0;
  std::string pattern;
  std::int64_t work = 0;
  const double start = CpuSeconds();
  for (auto _ : state) {
    // A new search for each iteration, so its construction is measured too and no state is carried
    // over.
    CDolnikSearch search(target, schemes.data(), static_cast<int>(schemes.size()));
    search.Run();
    score = search.GetBestScore();
    pattern = search.GetBestPattern();
    work = search.GetWork();
  }
  const double seconds = (CpuSeconds() - start) / static_cast<double>(state.iterations());
  // The pattern must agree as well as the score, so a different pattern with an equal score counts
  // as an error. Only the result of the last iteration is compared.
  if (pattern != reference.m_pattern || score != reference.m_score) {
    state.SkipWithError("differs from the exhaustive search");
  }
  const auto exhaustive = ExhaustiveSeconds().find(length);
  // The counter appears only if the exhaustive search of this length has already run. With 0.5 s
  // there and 0.001 s here it is 500.
  if (exhaustive != ExhaustiveSeconds().end()) {
    state.counters["speedup"] = exhaustive->second / seconds;
  }
  state.counters["work"] = static_cast<double>(work);
}

// Fast search alone over a set of positions: the slowest one, and whether every one finished exactly.
void RunSet(benchmark::State& state, EPositionKind kind, int length, int lines, int positions) {
  std::vector<std::vector<std::string>> set;
  for (int k = 0; k < positions; ++k) {
    // Each position has its own seed: for 24 syllables the first two are 24 and 101. The whole set
    // is built before anything is timed.
    set.push_back(MakePosition(kind, length, lines, 77u * static_cast<unsigned>(k) + static_cast<unsigned>(length)));
  }
  double slowest = 0.0;
  std::int64_t maxWork = 0;
  bool exact = true;
  for (auto _ : state) {
    for (const auto& schemes : set) {
      // Each search is timed by itself, since the benchmark's own time covers the whole set and
      // would hide one slow position. The target length is part of it here.
      const auto start = std::chrono::steady_clock::now();
      CDolnikSearch search(DolnikTargetLength(static_cast<int>(schemes.size()), schemes.data()), schemes.data(),
                           static_cast<int>(schemes.size()));
      search.Run();
      const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
      slowest = std::max(slowest, elapsed.count());
      maxWork = std::max(maxWork, search.GetWork());
      // One search that was not exact keeps this false for the rest of the run.
      exact = exact && search.IsExact();
      benchmark::DoNotOptimize(search.GetBestScore());
    }
  }
  state.counters["positions"] = positions;
  state.counters["max_ms"] = slowest * 1000.0;
  state.counters["max_work"] = static_cast<double>(maxWork);
  state.counters["exact"] = exact ? 1 : 0;
}

void BM_Set(benchmark::State& state) {
  // The four ranges come in the order of the names in SetArgs: kind, syllables, lines, positions.
  RunSet(state, static_cast<EPositionKind>(state.range(0)), static_cast<int>(state.range(1)),
         static_cast<int>(state.range(2)), static_cast<int>(state.range(3)));
  state.SetLabel(KindName(static_cast<EPositionKind>(state.range(0))));
}

void SetArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"kind", "syllables", "lines", "positions"});
  // Counts on the kinds being numbered from 0 without gaps and on Periodic being the last. A kind
  // added after it would be left out here and in BM_Sweep.
  for (int kind = 0; kind <= static_cast<int>(EPositionKind::Periodic); ++kind) {
    b->Args({kind, 24, 100, 10});
    b->Args({kind, 27, 100, 10});
    b->Args({kind, 28, 100, 10});
    b->Args({kind, 28, 4, 10});
  }
  // Past the budget's guarantee: long lines, up to a whole line buffer of vowels.
  for (const EPositionKind kind : {EPositionKind::Classical, EPositionKind::Random, EPositionKind::Sparse,
                                   EPositionKind::Unstressed, EPositionKind::Alternating}) {
    const int k = static_cast<int>(kind);
    b->Args({k, 100, 4, 3});
    b->Args({k, 100, 100, 3});
    b->Args({k, 256, 8, 1});
    b->Args({k, 256, 100, 1});
  }
}

// Every kind, every length from 2 to 28, from 2 to 100 lines: the slowest position of all.
void BM_Sweep(benchmark::State& state) {
  double slowest = 0.0;
  std::int64_t maxWork = 0;
  bool exact = true;
  // Grows with each iteration, so it is the number of different positions only because the
  // benchmark is registered with one: 8 kinds, 27 lengths, 5 line counts and 3 seeds make 3,240.
  int positions = 0;
  for (auto _ : state) {
    for (int kind = 0; kind <= static_cast<int>(EPositionKind::Periodic); ++kind) {
      for (int length = 2; length <= 28; ++length) {
        for (const int lines : {2, 3, 8, 30, 100}) {
          for (unsigned seed = 0; seed < 3; ++seed) {
            // Made before the clock is read, so building the position is not timed. Length 10 with
            // 8 lines and seed 2 gives 2078.
            const auto schemes = MakePosition(static_cast<EPositionKind>(kind), length, lines,
                                              seed * 1000u + static_cast<unsigned>(length * 7 + lines));
            const auto start = std::chrono::steady_clock::now();
            CDolnikSearch search(DolnikTargetLength(lines, schemes.data()), schemes.data(), lines);
            search.Run();
            const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
            slowest = std::max(slowest, elapsed.count());
            maxWork = std::max(maxWork, search.GetWork());
            exact = exact && search.IsExact();
            ++positions;
          }
        }
      }
    }
  }
  state.counters["positions"] = positions;
  state.counters["max_ms"] = slowest * 1000.0;
  state.counters["max_work"] = static_cast<double>(maxWork);
  state.counters["exact"] = exact ? 1 : 0;
}

// The dolnik fits of one poem in turn, sharing the poem's budget: the time of
// them all, and the slowest position.
void BM_Poem(benchmark::State& state) {
  const auto kind = static_cast<EPositionKind>(state.range(0));
  const int length = static_cast<int>(state.range(1));
  const int lines = static_cast<int>(state.range(2));
  const int positions = static_cast<int>(state.range(3));
  std::vector<std::vector<std::string>> set;
  for (int k = 0; k < positions; ++k) {
    // The lengths go round in twelves: from 100 syllables they run up to 111 and start again, each
    // time with another seed.
    set.push_back(MakePosition(kind, length + k % 12, lines, 31u * static_cast<unsigned>(k) + 5u));
  }
  double slowest = 0.0;
  for (auto _ : state) {
    // One fitter for all positions of an iteration, since the budget is shared through it. Moved
    // into the inner loop, it would give each position a fresh one.
    CDolnikFitter fitter;
    for (const auto& schemes : set) {
      const auto start = std::chrono::steady_clock::now();
      int stresses = 0;
      std::string pattern;
      benchmark::DoNotOptimize(fitter.Fit(static_cast<int>(schemes.size()), schemes.data(), stresses, pattern));
      const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
      slowest = std::max(slowest, elapsed.count());
    }
  }
  state.SetLabel(KindName(kind));
  state.counters["max_position_ms"] = slowest * 1000.0;
}

void PoemArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"kind", "syllables", "lines", "positions"});
  for (const EPositionKind kind : {EPositionKind::Random, EPositionKind::Sparse}) {
    const int k = static_cast<int>(kind);
    // The same size of position 12 and then 40 times, to show how the slowest one changes as a
    // poem has more of them.
    b->Args({k, 100, 25, 12});
    b->Args({k, 100, 25, 40});
    b->Args({k, 100, 2, 200});
  }
  b->Args({static_cast<int>(EPositionKind::Classical), 16, 4, 200});
}

}  // namespace

// Must stay ahead of BM_Fast: benchmarks run in the order of registration, and the speed-up needs
// the times stored by this one.
BENCHMARK(BM_Exhaustive)->Arg(16)->Arg(20)->Arg(24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fast)->Arg(16)->Arg(20)->Arg(24)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sweep)->Iterations(1)->Unit(benchmark::kMillisecond);
// One iteration is enough, as the function goes through a whole set of positions and keeps the
// slowest.
BENCHMARK(BM_Set)->Apply(SetArgs)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Poem)->Apply(PoemArgs)->Iterations(1)->Unit(benchmark::kMillisecond);
