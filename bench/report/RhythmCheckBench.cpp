// The rhythm check of a 2,000-line poem, as the window and ritmovid-cli run it:
// text intake, analysis and report. The budget is one second per check.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "common/Cp1251.h"
#include "common/LineSource.h"
#include "common/MessageSink.h"
#include "common/Settings.h"
#include "meter/AnalysisDriver.h"
#include "meter/PoemSize.h"
#include "verse/Poem.h"

namespace {

class CSilentSink : public CMessageSink {
 public:
  void ShowMessage(const std::string&, const std::string&) override {}
};

// An example poem repeated, stanzas separated by an empty line, until it has
// at least verseLines lines of verse.
std::string LongPoem(const std::string& example, int verseLines) {
  std::ifstream in(std::string(RITMOVID_EXAMPLES) + "/" + example, std::ios::binary);
  const std::string utf8((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string stanza = Cp1251FromUtf8(utf8);
  CTextLines lines(stanza);
  int perStanza = 0;
  for (const std::string& line : lines.Lines()) {
    perStanza += line.find('*') != std::string::npos ? 1 : 0;
  }
  std::string poem;
  for (int count = 0; count < verseLines; count += perStanza) {
    poem += stanza + "\n";
  }
  return poem;
}

const char* const kExamples[] = {"iamb.txt", "dolnik.txt", "iamb-missing-syllable.txt"};

void BM_RhythmCheck(benchmark::State& state) {
  InitPoemSizes();
  CSilentSink sink;
  CScopedMessageSink scope(sink);
  const std::string text = LongPoem(kExamples[state.range(0)], 2000);
  const CTextLines edit(text);
  std::size_t bytes = 0;
  for (auto _ : state) {
    CPoem poem;
    if (poem.ReadText(edit) != 1) {
      state.SkipWithError("the poem was refused");
      break;
    }
    const std::string report = poem.Analyse(g_Settings);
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
  InitPoemSizes();
  CSilentSink sink;
  CScopedMessageSink scope(sink);
  const CTextLines edit(LongPoem(kExamples[state.range(0)], 2000));
  CPoem poem;
  if (poem.ReadText(edit) != 1) {
    state.SkipWithError("the poem was refused");
    return;
  }
  AnalysePoem(poem);
  for (auto _ : state) {
    benchmark::DoNotOptimize(poem.BuildReport(g_Settings));
  }
  state.SetLabel(kExamples[state.range(0)]);
}
BENCHMARK(BM_BuildReport)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
