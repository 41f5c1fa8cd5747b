// The rhythm check of a 2,000-line poem, as the window and ritmovid-cli run it:
// text intake, analysis and report. The budget is one second per check.
#include <benchmark/benchmark.h>

#include <string>

#include "common/LineSource.h"
#include "common/Settings.h"
#include "meter/AnalysisDriver.h"
#include "meter/PoemSize.h"
#include "report/HtmlReport.h"
#include "support/BenchPoems.h"
#include "verse/Poem.h"

namespace {

// An example poem repeated until it has at least verseLines lines of verse.
std::string LongPoem(const std::string& example, int verseLines) {
  return RepeatedPoem(std::string(RITMOVID_EXAMPLES) + "/" + example, verseLines);
}

const char* const kExamples[] = {"iamb.txt", "dolnik.txt", "iamb-missing-syllable.txt"};

void BM_RhythmCheck(benchmark::State& state) {
  const std::string text = LongPoem(kExamples[state.range(0)], 2000);
  const CTextLines edit(text);
  std::size_t bytes = 0;
  for (auto _ : state) {
    CPoem poem;
    if (poem.ReadText(edit).IsRefused()) {
      state.SkipWithError("the poem was refused");
      break;
    }
    const std::string report = CheckPoem(poem, g_Settings);
    bytes = report.size();
    benchmark::DoNotOptimize(report.data());
  }
  state.SetLabel(kExamples[state.range(0)]);
  state.counters["lines"] = static_cast<double>(edit.GetLineCount());
  state.counters["reportKiB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_RhythmCheck)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The report alone, for the share of the check it takes.
void BM_BuildReport(benchmark::State& state) {
  const CTextLines edit(LongPoem(kExamples[state.range(0)], 2000));
  CPoem poem;
  if (poem.ReadText(edit).IsRefused()) {
    state.SkipWithError("the poem was refused");
    return;
  }
  const CPoemAnalysis analysis = AnalysePoem(poem);
  for (auto _ : state) {
    benchmark::DoNotOptimize(BuildHtmlReport(poem, analysis, g_Settings));
  }
  state.SetLabel(kExamples[state.range(0)]);
}
BENCHMARK(BM_BuildReport)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
