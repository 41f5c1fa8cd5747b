// The built-in lexicon: building its image from the file (what a build whose
// programs cannot run at build time does on first use), reading the image the
// programs carry, and placing the marks in a long poem without marks, with the
// dictionary empty and no questions.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/Cp1251.h"
#include "common/LineSource.h"
#include "stress/Lexicon.h"
#include "stress/StressDatabase.h"
#include "stress/StressPlacement.h"

extern const char g_LexiconBytes[];
extern const std::size_t g_LexiconBytes_size;

namespace {

// A poem of lineCount lines built from four stanzas of iambs and dactyls.
std::string LongPoem(int lineCount) {
  static const char* const kLines[] = {
      "Над тихой речкой спит туман,",     "Луна плывёт над старым садом,",    "И ветер, лёгок и румян,",
      "Проходит медленно за складом.",    "Вечером поздним над тёмной рекою", "Звёзды горят в неподвижной воде,",
      "Кто-то проходит неслышной тропою", "Песню заводит о давней беде.",     "Дорога вьётся меж полей,",
      "Звенят далёкие синицы,",           "И в шуме молодых ветвей",          "Мне снятся милые страницы.",
      "Снег над деревнею тихо кружится,", "Окна закрыты, и печка горит,",     "Старая кошка у двери ложится,",
      "Ходики мерно стучат и стучат.",
  };
  std::string text;
  for (int i = 0; i < lineCount; ++i) {
    text += Cp1251FromUtf8(kLines[i % 16]);
    text += "\r\n";
    if (i % 4 == 3) {
      text += "\r\n";
    }
  }
  return text;
}

void BM_LexiconDecode(benchmark::State& state) {
  for (auto _ : state) {
    CLexicon lexicon(std::string_view(g_LexiconBytes, g_LexiconBytes_size));
    benchmark::DoNotOptimize(lexicon.GetSize());
  }
}

// A lookup with its paradigm rules; the carried image is read in place, so the
// first lookup of a process costs no more.
void BM_LexiconLookup(benchmark::State& state) {
  const std::string word = Cp1251FromUtf8("растет");
  for (auto _ : state) {
    benchmark::DoNotOptimize(CLexicon::Get().Lookup(word));
  }
  state.counters["imageMB"] = static_cast<double>(CLexicon::Get().GetMemoryBytes()) / 1e6;
}

// Decoding, the index of endings and placing 2,000 lines: what the first
// placement of a session costs.
void BM_LexiconFirstPlacement(benchmark::State& state) {
  const std::string poem = LongPoem(static_cast<int>(state.range(0)));
  const CTextLines lines(poem);
  for (auto _ : state) {
    CLexicon lexicon(std::string_view(g_LexiconBytes, g_LexiconBytes_size));
    CStressDatabase dictionary;
    CPlacementContext context{dictionary, lexicon, CStressOptions{false, true}, {}};
    benchmark::DoNotOptimize(PlaceStressesInText(lines, context));
  }
  state.counters["lexiconMB"] =
      static_cast<double>(CLexicon(std::string_view(g_LexiconBytes, g_LexiconBytes_size)).GetMemoryBytes()) / 1e6;
}

// Placing 2,000 lines once the lexicon is ready.
void BM_PlaceLongPoem(benchmark::State& state) {
  const std::string poem = LongPoem(static_cast<int>(state.range(0)));
  const CTextLines lines(poem);
  CStressDatabase dictionary;
  CPlacementContext context{dictionary, CLexicon::Get(), CStressOptions{false, true}, {}};
  PlaceStressesInText(lines, context);
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlaceStressesInText(lines, context));
  }
}

}  // namespace

BENCHMARK(BM_LexiconDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LexiconLookup);
BENCHMARK(BM_LexiconFirstPlacement)->Arg(2000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PlaceLongPoem)->Arg(2000)->Unit(benchmark::kMillisecond);
