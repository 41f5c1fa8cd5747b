// table --summary over a corpus folder: 10,000 poems, and a folder of 100,000.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliCommands.h"
#include "cli/CliText.h"

namespace {

namespace fs = std::filesystem;

// A folder of count poems of 4 to 12 lines, iambs and trochees in stanzas,
// spread over subfolders of 1,000.
// The folders made, removed again when the benchmark ends.
struct CCorpora {
  // Number of poems to the folder that holds them.
  std::map<int, fs::path> made;
  CCorpora() = default;
  // A copy would remove the same folders when it was destroyed, while the other still listed them.
  CCorpora(const CCorpora&) = delete;
  CCorpora& operator=(const CCorpora&) = delete;
  ~CCorpora() {
    for (const auto& entry : made) {
      // The overload with an error code reports a failed removal without throwing, which a
      // destructor must not do, and the loop goes on to the next folder.
      std::error_code error;
      fs::remove_all(entry.second, error);
    }
  }
};

// Writes the corpus on the first call for a count and returns the known folder after that. The
// reference stays valid when other counts are added, since a map does not move its elements.
const fs::path& Corpus(int count) {
  static CCorpora corpora;
  std::map<int, fs::path>& made = corpora.made;
  auto found = made.find(count);
  if (found != made.end()) {
    return found->second;
  }
  const fs::path dir =
      fs::temp_directory_path() / ("ritmovid-table-bench-" + std::to_string(::getpid()) + "-" + std::to_string(count));
  static const char* const kIambs[] = {"вод*а", "гор*а", "тум*ан", "рек*а", "звезд*а", "лес*ок", "трав*а"};
  static const char* const kTrochees[] = {"в*ечер", "п*оле", "р*ечка", "г*ори", "д*оля", "т*ихо"};
  // Each corpus starts from the same seed, so the first 10,000 poems of the larger one have the
  // same text as the smaller one.
  std::mt19937 random(11);
  std::uniform_int_distribution<int> stanzas(1, 3);
  std::uniform_int_distribution<int> percent(0, 99);
  for (int i = 0; i < count; ++i) {
    const bool iamb = percent(random) < 60;
    // Three to five feet, the same in all lines of the poem.
    const int feet = 3 + percent(random) % 3;
    std::ostringstream text;
    const int n = stanzas(random);
    for (int s = 0; s < n; ++s) {
      for (int l = 0; l < 4; ++l) {
        for (int f = 0; f < feet; ++f) {
          // The sum shifts the words by one on each line: poem 0 opens with words 0, 1, 2 and its
          // second line with 1, 2, 3. The remainder keeps the index inside the table.
          text << (f == 0 ? "" : " ")
               << (iamb ? kIambs[(i + l + f) % std::size(kIambs)] : kTrochees[(i + l + f) % std::size(kTrochees)]);
        }
        text << '\n';
      }
      text << '\n';
    }
    // Poem 999 goes to folder 0 and poem 1000 to folder 1.
    const fs::path folder = dir / std::to_string(i / 1000);
    fs::create_directories(folder);
    std::ofstream(folder / ("poem" + std::to_string(i) + ".txt"), std::ios::binary) << text.str();
  }
  return made.emplace(count, dir).first->second;
}

void BM_TableSummary(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  // The corpus is made here, before the loop, so writing it is not part of the measured time.
  const std::vector<std::string> args = {"--summary", "-j", "2", Corpus(count).string()};
  for (auto _ : state) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    CCliIo io{in, out, err};
    if (RunTable(args, io) != kExitOk) {
      state.SkipWithError("the table failed");
    }
    benchmark::DoNotOptimize(out.str().size());
  }
  state.SetLabel(std::to_string(count) + " poems, -j 2");
}
BENCHMARK(BM_TableSummary)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TableSummary)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
