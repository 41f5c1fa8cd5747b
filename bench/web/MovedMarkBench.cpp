// What the page's module does when the user moves a mark in a 40-line poem:
// the word taught to the dictionary, and the poem checked with its report.
// The whole update in the page has 100 ms; this is the module's share.
#include <benchmark/benchmark.h>

#include <string>

#include "app/TextApi.h"
#include "common/Settings.h"

namespace {

// Ten stanzas of our own, each with the same made-up word.
std::string FortyLines(const std::string& word) {
  std::string poem;
  for (int i = 0; i < 10; ++i) {
    poem += "Сн*ег лет*ит над т*ихим п*олем,\nН*очь ид*ёт за н*ами сл*едом,\n";
    poem += "Гд*е-то др*емлет " + word + ",\nМ*ы молч*им, заб*ыв об*еды.\n";
  }
  return poem;
}

void BM_MovedMark(benchmark::State& state) {
  const std::string poem = FortyLines("Кувырд*оля");
  const CSettings options;
  std::string dictionary;
  std::size_t bytes = 0;
  PrepareLexicon();
  for (auto _ : state) {
    dictionary = TeachText("Кувырд*оля", dictionary);
    const CTextCheck check = CheckText(poem, options);
    if (!check.ok) {
      state.SkipWithError("the poem was refused");
      break;
    }
    bytes = check.report.size();
    benchmark::DoNotOptimize(check.report.data());
  }
  state.counters["reportKiB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_MovedMark)->Unit(benchmark::kMillisecond);

}  // namespace
