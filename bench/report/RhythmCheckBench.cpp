// The rhythm check of a 2,000-line poem, as the window and ritmovid-cli run it:
// text intake, analysis and report. The budget is one second per check. And
// check, scan and placement from 1,000 to 100,000 lines.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/Letters.h"
#include "common/LineSource.h"
#include "common/Settings.h"
#include "meter/AnalysisDriver.h"
#include "meter/PoemSize.h"
#include "report/HtmlReport.h"
#include "report/JsonReport.h"
#include "stress/Lexicon.h"
#include "stress/StressDatabase.h"
#include "stress/StressPlacement.h"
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

// 1,000 to 20,000 lines (the longest poem the programs take; the stanza
// length alone is measured to 100,000 in bench_stanza): check (intake,
// analysis, report), scan (intake, analysis, JSON) and placement with the
// lexicon (empty dictionary, no questions), each linear in the lines. The
// argument is the verse lines: the poem has half as many again with the
// lines between its stanzas.
enum EWork { kCheck, kScan, kPlace };

void RunLines(benchmark::State& state, EWork work) {
  const std::string text = LongPoem("iamb.txt", static_cast<int>(state.range(0)));
  const CTextLines edit(work == kPlace ? RemoveMarks(text) : text);
  std::size_t bytes = 0;
  for (auto _ : state) {
    if (work == kPlace) {
      CStressDatabase dictionary;
      CPlacementContext context{dictionary, CLexicon::Get(), CStressOptions{false, true}, {}};
      const std::vector<std::string> placed = PlaceStressesInText(edit, context);
      bytes = placed.size();
      continue;
    }
    CPoem poem;
    if (poem.ReadText(edit).IsRefused()) {
      state.SkipWithError("the poem was refused");
      break;
    }
    const std::string out = work == kCheck ? CheckPoem(poem, g_Settings) : BuildJsonReport(poem, AnalysePoem(poem));
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["lines"] = static_cast<double>(edit.GetLineCount());
  state.counters["outKiB"] = static_cast<double>(bytes) / 1024.0;
  state.SetComplexityN(state.range(0));
}

void BM_CheckLines(benchmark::State& state) { RunLines(state, kCheck); }
void BM_ScanLines(benchmark::State& state) { RunLines(state, kScan); }
void BM_PlaceLines(benchmark::State& state) { RunLines(state, kPlace); }

BENCHMARK(BM_CheckLines)->Arg(667)->Arg(6667)->Arg(13332)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ScanLines)->Arg(667)->Arg(6667)->Arg(13332)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_PlaceLines)->Arg(667)->Arg(6667)->Arg(13332)->Unit(benchmark::kMillisecond)->Complexity();
