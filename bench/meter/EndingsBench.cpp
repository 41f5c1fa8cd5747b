// Rhymes, line endings and stress profiles against the analysis they go with,
// on 2,000-line poems: the composed stanzas of the rhyme tests and the
// examples, each repeated. The target: under a tenth of the analysis.
#include <benchmark/benchmark.h>

#include <string>

#include "common/LineSource.h"
#include "meter/AnalysisDriver.h"
#include "meter/LineEndings.h"
#include "meter/PoemSize.h"
#include "support/BenchPoems.h"
#include "verse/Poem.h"

namespace {

const char* const kPoems[] = {RITMOVID_TEST_DATA "/rhyme/stanzas.txt", RITMOVID_EXAMPLES "/iamb.txt",
                              RITMOVID_EXAMPLES "/dolnik.txt", RITMOVID_EXAMPLES "/trochee.txt"};

void Run(benchmark::State& state, bool analysis, bool endings) {
  const CTextLines edit(RepeatedPoem(kPoems[state.range(0)], 2000));
  CPoem poem;
  if (poem.ReadText(edit).IsRefused()) {
    state.SkipWithError("the poem was refused");
    return;
  }
  CPoemAnalysis metre = AnalysePoem(poem, false);
  for (auto _ : state) {
    if (analysis) {
      metre = AnalysePoem(poem, false);
    }
    if (endings) {
      const CLineEndings result = AnalyseEndings(poem, metre);
      benchmark::DoNotOptimize(result.m_rhymeScheme.data());
    }
  }
  const std::string name = kPoems[state.range(0)];
  state.SetLabel(name.substr(name.rfind('/') + 1));
  state.counters["verse"] = poem.m_verseCount;
}

void BM_Analysis(benchmark::State& state) { Run(state, true, false); }
void BM_AnalysisAndEndings(benchmark::State& state) { Run(state, true, true); }
void BM_EndingsAlone(benchmark::State& state) { Run(state, false, true); }

BENCHMARK(BM_Analysis)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalysisAndEndings)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EndingsAlone)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
