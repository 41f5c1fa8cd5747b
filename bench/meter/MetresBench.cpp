// The metre of every line and the poem's metre as a reader writes it, on
// 2,000-line poems: the examples repeated and a poem whose stanzas change
// metre. The target: the whole analysis with the lines' metres under 100 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "common/LineSource.h"
#include "meter/AnalysisDriver.h"
#include "meter/PoemMetres.h"
#include "support/BenchPoems.h"
#include "verse/Poem.h"

namespace {

const char* const kPoems[] = {RITMOVID_EXAMPLES "/iamb.txt", RITMOVID_EXAMPLES "/dolnik.txt",
                              RITMOVID_EXAMPLES "/trochee.txt", RITMOVID_EXAMPLES "/anapaest.txt"};

void Run(benchmark::State& state, bool whole) {
  const CTextLines edit(RepeatedPoem(kPoems[state.range(0)], 2000));
  CPoem poem;
  if (poem.ReadText(edit).IsRefused()) {
    state.SkipWithError("the poem was refused");
    return;
  }
  const CPoemAnalysis analysis = AnalysePoem(poem, false);
  for (auto _ : state) {
    if (whole) {
      const CPoemAnalysis full = AnalysePoem(poem, true);
      benchmark::DoNotOptimize(full.m_metres.m_notation.data());
    } else {
      const CPoemMetres metres = AnalyseMetres(poem, analysis);
      benchmark::DoNotOptimize(metres.m_notation.data());
    }
  }
  const std::string name = kPoems[state.range(0)];
  state.SetLabel(name.substr(name.rfind('/') + 1));
  state.counters["verse"] = poem.m_verseCount;
}

// Intake excluded: the metre analysis, the endings and every line's metre.
void BM_AnalysisWithLineMetres(benchmark::State& state) { Run(state, true); }
// The lines' metres and the poem's notation alone, over a finished analysis.
void BM_LineMetresAlone(benchmark::State& state) { Run(state, false); }

BENCHMARK(BM_AnalysisWithLineMetres)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_LineMetresAlone)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
