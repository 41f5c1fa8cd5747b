// The stress dictionary against the ordered list walked from its head: loading
// a dictionary file and marking a word, at 20,000 and 1,000,000 entries (and
// loading at 200,000, to show that its cost grows with the lines alone).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "ListWalkDictionary.h"
#include "common/Letters.h"
#include "common/Settings.h"
#include "common/TextFile.h"
#include "stress/StressDatabase.h"

namespace {

namespace fs = std::filesystem;

// Random lower-case words of 5 to 12 letters with one mark before a vowel.
std::string RandomWord(std::mt19937& random) {
  static const std::string consonants = "\xE1\xE2\xE3\xE4\xE6\xE7\xEA\xEB\xEC\xED\xEF\xF0\xF1\xF2\xF4\xF5\xF7\xF8";
  static const std::string vowels = "\xE0\xE5\xE8\xEE\xF3\xFB\xFD\xFE\xFF";
  std::string word;
  const int length = 5 + static_cast<int>(random() % 8);
  for (int i = 0; i < length; ++i) {
    const std::string& from = i % 2 == 0 ? consonants : vowels;
    word += from[random() % from.size()];
  }
  const std::size_t vowel = 1 + 2 * (random() % (word.size() / 2));
  word.insert(vowel, 1, '*');
  return word;
}

struct CDictionaryFile {
  fs::path path;
  std::vector<std::string> known;    // words of the dictionary, unmarked, some capitalised
  std::vector<std::string> unknown;  // words that are not in it
};

fs::path BenchFolder() {
  static const fs::path folder = [] {
    fs::path path = fs::temp_directory_path() / ("ritmovid-bench-stress-" + std::to_string(::getpid()));
    fs::create_directories(path);
    return path;
  }();
  return folder;
}

// A dictionary file of size lines, written as Save writes it (sorted).
const CDictionaryFile& DictionaryFile(std::size_t size) {
  static std::map<std::size_t, CDictionaryFile> files;
  auto found = files.find(size);
  if (found != files.end()) {
    return found->second;
  }
  std::mt19937 random(static_cast<unsigned>(size));
  std::vector<std::string> words;
  words.reserve(size);
  CStressDatabase db;
  while (db.GetEntries().size() < size) {
    words.clear();
    for (std::size_t i = db.GetEntries().size(); i < size; ++i) {
      words.push_back(RandomWord(random));
    }
    db.AddWords(std::move(words), nullptr);
  }
  CDictionaryFile file;
  file.path = BenchFolder() / ("StressData-" + std::to_string(size) + ".txt");
  WriteFileAtomically(file.path, db.GetFileBytes());
  for (std::size_t i = 0; i < 1024; ++i) {
    std::string word = db.GetEntries()[random() % size].m_plain;
    if (i % 3 == 0) {
      word[0] = static_cast<char>(static_cast<unsigned char>(word[0]) - 0x20);
    }
    file.known.push_back(word);
    std::string other = RandomWord(random);
    std::erase(other, '*');
    file.unknown.push_back(other);
  }
  return files.emplace(size, std::move(file)).first->second;
}

// No questions, no lexicon: the dictionary alone.
void LoadDictionary(CStressDatabase& db, const std::filesystem::path& path) { db.Load(path, nullptr); }
void LoadDictionary(CListWalkDictionary& db, const std::filesystem::path& path) { db.Load(path); }
void PlaceOne(CStressDatabase& db, std::string& word) { db.PlaceStress(word, nullptr); }
void PlaceOne(CListWalkDictionary& db, std::string& word) { db.PlaceStress(word); }

void BM_Load(benchmark::State& state) {
  g_Settings.m_askStresses = 0;
  const CDictionaryFile& file = DictionaryFile(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    CStressDatabase db;
    LoadDictionary(db, file.path);
    benchmark::DoNotOptimize(db.GetEntries().data());
  }
}

void BM_LoadListWalk(benchmark::State& state) {
  const CDictionaryFile& file = DictionaryFile(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    CListWalkDictionary db;
    LoadDictionary(db, file.path);
    benchmark::DoNotOptimize(db.GetSize());
  }
}

// Each iteration marks one word, a known and an unknown one in turn.
template <class Dictionary>
void PlaceWords(benchmark::State& state, Dictionary& db, const CDictionaryFile& file) {
  std::size_t i = 0;
  for (auto _ : state) {
    const std::vector<std::string>& pool = i % 2 == 0 ? file.known : file.unknown;
    std::string word = pool[(i / 2) % pool.size()];
    PlaceOne(db, word);
    benchmark::DoNotOptimize(word.data());
    ++i;
  }
}

void BM_PlaceStress(benchmark::State& state) {
  g_Settings.m_askStresses = 0;
  const CDictionaryFile& file = DictionaryFile(static_cast<std::size_t>(state.range(0)));
  CStressDatabase db;
  LoadDictionary(db, file.path);
  PlaceWords(state, db, file);
}

void BM_PlaceStressListWalk(benchmark::State& state) {
  const CDictionaryFile& file = DictionaryFile(static_cast<std::size_t>(state.range(0)));
  CListWalkDictionary db;
  LoadDictionary(db, file.path);
  PlaceWords(state, db, file);
}

// Each iteration learns one word and saves: under the lock, the file is read
// again, the word is merged in, and the result written and flushed to the disk.
void BM_SaveMerging(benchmark::State& state) {
  g_Settings.m_askStresses = 0;
  const CDictionaryFile& file = DictionaryFile(static_cast<std::size_t>(state.range(0)));
  const fs::path copy = BenchFolder() / ("StressData-save-" + std::to_string(state.range(0)) + ".txt");
  fs::copy_file(file.path, copy, fs::copy_options::overwrite_existing);
  CStressDatabase db;
  db.Load(copy, nullptr);
  std::mt19937 random(1);
  for (auto _ : state) {
    db.AddWord(RandomWord(random), nullptr);
    if (!db.Save()) {
      state.SkipWithError("the save failed");
      break;
    }
  }
}

BENCHMARK(BM_Load)->Arg(20000)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadListWalk)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PlaceStress)->Arg(20000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaceStressListWalk)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveMerging)->Arg(20000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints the usual table, then the ratio of the CPU times of each list walk and
// the sorted dictionary.
class CRatioReporter : public benchmark::ConsoleReporter {
 public:
  CRatioReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& reports) override {
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
      m_seconds[run.benchmark_name()] = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const char* name : {"Load", "PlaceStress"}) {
      const std::string ours = std::string("BM_") + name + "/20000";
      const std::string walk = std::string("BM_") + name + "ListWalk/20000";
      const auto walkRun = m_seconds.lower_bound(walk);
      if (m_seconds.count(ours) != 0 && walkRun != m_seconds.end() && walkRun->first.starts_with(walk)) {
        std::printf("%s at 20000 entries: list walk / sorted = %.0f\n", name, walkRun->second / m_seconds[ours]);
      }
    }
  }

 private:
  std::map<std::string, double> m_seconds;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  CRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::error_code error;
  fs::remove_all(BenchFolder(), error);
  return 0;
}
