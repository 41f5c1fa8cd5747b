// scan of 1,000 stanzas: one batch in one process (on 1 or 2 threads) against
// 1,000 separate ritmovid-cli scan processes; and scan --place of 1,000
// unmarked stanzas on 1 and 2 threads.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliCommands.h"
#include "cli/CliText.h"

// POSIX leaves the declaration of environ to the program. It is handed to posix_spawn below, so
// that each scan process runs with the environment of the benchmark.
extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kStanzas = 1000;

// 1,000 files of 4 to 8 lines of an iamb with now and then a line one syllable short.
const std::vector<std::string>& StanzaFiles() {
  // The lambda runs on the first call only, so the files are written once and later benchmarks
  // read the same ones. The process id in the folder name keeps two runs at the same time apart.
  static const std::vector<std::string> files = [] {
    const fs::path dir = fs::temp_directory_path() / ("ritmovid-batch-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    static const char* const kFeet[] = {"вод*а", "гор*а", "тум*ан", "рек*а", "звезд*а", "лес*ок", "трав*а"};
    // The fixed seed gives the same texts on each run with the same standard library, so timings
    // can be compared.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> lines(4, 8);
    std::uniform_int_distribution<std::size_t> foot(0, std::size(kFeet) - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    std::vector<std::string> names;
    for (int i = 0; i < kStanzas; ++i) {
      std::ostringstream text;
      const int count = lines(random);
      for (int l = 0; l < count; ++l) {
        // About one line in ten gets three feet. Each foot is a word of two syllables, so four
        // feet make 8 syllables and three make 6.
        const int feet = percent(random) < 10 ? 3 : 4;
        for (int f = 0; f < feet; ++f) {
          text << (f == 0 ? "" : " ") << kFeet[foot(random)];
        }
        // In about one line in ten a closing "и" adds a syllable: 8 become 9, and a line of three
        // feet has 7.
        text << (percent(random) < 10 ? " и\n" : "\n");
      }
      const fs::path name = dir / ("stanza" + std::to_string(i) + ".txt");
      // The temporary stream is closed at the end of the statement, so the file is complete before
      // its name is listed.
      std::ofstream(name, std::ios::binary) << text.str();
      names.push_back(name.string());
    }
    return names;
  }();
  return files;
}

void BM_Batch(benchmark::State& state) {
  // A copy, because the options are appended to it. The shared list must keep file names alone:
  // BM_SeparateProcesses starts a process for each entry.
  std::vector<std::string> args = StanzaFiles();
  args.insert(args.end(), {"-j", std::to_string(state.range(0))});
  for (auto _ : state) {
    // New streams for each batch, so that output does not pile up from one iteration to the next.
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    CCliIo io{in, out, err};
    if (RunScan(args, io) != kExitOk) {
      state.SkipWithError("the batch failed");
    }
    benchmark::DoNotOptimize(out.str().size());
  }
  state.SetLabel(std::to_string(kStanzas) + " stanzas, -j " + std::to_string(state.range(0)));
}
// Measured by the wall clock, since the processor time of the calling thread would leave out work
// done on other threads.
BENCHMARK(BM_Batch)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// 1,000 files of 4 to 8 unmarked lines of common words, for placement to mark.
const std::vector<std::string>& UnmarkedStanzaFiles() {
  static const std::vector<std::string> files = [] {
    // A folder of its own: the files are called stanza0.txt and so on in both sets, and in one
    // folder the second set would overwrite the first.
    const fs::path dir = fs::temp_directory_path() / ("ritmovid-batch-place-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    static const char* const kWords[] = {
        "вода",    "гора",   "туман", "река",   "звезда",  "лесок",  "трава",   "дорога", "берёза", "ещё",
        "над",     "для",    "при",   "во",     "бы",      "и",      "в",       "на",     "не",     "тихо",
        "ветер",   "поле",   "синий", "сердце", "вечер",   "небо",   "рассвет", "слово",  "песня",  "окно",
        "бежит",   "поёт",   "летит", "звенит", "молчит",  "горит",  "плывёт",  "зовёт",  "старый", "новый",
        "светлый", "лёгкий", "белый", "тёмный", "сторона", "облака", "далеко",  "высоко", "кто-то", "из-за"};
    std::mt19937 random(11);
    std::uniform_int_distribution<int> lines(4, 8);
    std::uniform_int_distribution<int> words(3, 6);
    std::uniform_int_distribution<std::size_t> word(0, std::size(kWords) - 1);
    std::vector<std::string> names;
    for (int i = 0; i < kStanzas; ++i) {
      std::ostringstream text;
      const int count = lines(random);
      for (int l = 0; l < count; ++l) {
        const int length = words(random);
        for (int w = 0; w < length; ++w) {
          text << (w == 0 ? "" : " ") << kWords[word(random)];
        }
        // Commas end the inner lines and a full stop ends the last, so a file of four lines has
        // three commas and one stop.
        text << (l + 1 == count ? ".\n" : ",\n");
      }
      const fs::path name = dir / ("stanza" + std::to_string(i) + ".txt");
      std::ofstream(name, std::ios::binary) << text.str();
      names.push_back(name.string());
    }
    return names;
  }();
  return files;
}

// Placement loads StressData.txt of the current directory: an empty one here.
void EnterEmptyFolder() {
  static const fs::path dir = [] {
    fs::path path = fs::temp_directory_path() / ("ritmovid-batch-place-cwd-" + std::to_string(::getpid()));
    fs::create_directories(path);
    return path;
  }();
  // The change holds for the whole process: benchmarks run afterwards stay in this folder, and the
  // processes they spawn start in it.
  fs::current_path(dir);
}

void BM_BatchPlace(benchmark::State& state) {
  // Static, so that the run on one thread can leave its time for the run on two. This needs Arg(1)
  // to be registered first; if a filter leaves it out, the value stays 0 and the label has no
  // ratio.
  static double oneThread = 0;  // seconds a batch took with -j 1
  std::vector<std::string> args = UnmarkedStanzaFiles();
  EnterEmptyFolder();
  const int threads = static_cast<int>(state.range(0));
  args.insert(args.end(), {"--place", "-j", std::to_string(threads)});
  double best = 0;
  for (auto _ : state) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    CCliIo io{in, out, err};
    const auto start = std::chrono::steady_clock::now();
    if (RunScan(args, io) != kExitOk) {
      state.SkipWithError("the batch failed");
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Zero means that no batch has been timed yet. Without that case the minimum would stay at 0.
    best = best == 0 ? seconds : std::min(best, seconds);
    benchmark::DoNotOptimize(out.str().size());
  }
  std::string label = std::to_string(kStanzas) + " unmarked stanzas, -j " + std::to_string(threads);
  if (threads == 1) {
    oneThread = best;
  } else if (oneThread > 0 && best > 0) {
    char ratio[64];
    // With 1.80 s on one thread and 1.00 s on two, the label says 1.80 times faster.
    std::snprintf(ratio, sizeof ratio, ", %.2f times faster than -j 1 (best runs)", oneThread / best);
    label += ratio;
  }
  state.SetLabel(label);
}
BENCHMARK(BM_BatchPlace)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_SeparateProcesses(benchmark::State& state) {
  const std::vector<std::string>& files = StanzaFiles();
  for (auto _ : state) {
    for (const std::string& file : files) {
      posix_spawn_file_actions_t actions;
      posix_spawn_file_actions_init(&actions);
      // The redirection applies to the child alone. Its error stream is still that of the
      // benchmark.
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
      // argv takes pointers to non-const characters, so the strings are copied into local ones
      // that outlive the call.
      std::string tool = RITMOVID_CLI;
      std::string scan = "scan";
      std::string path = file;
      char* argv[] = {tool.data(), scan.data(), path.data(), nullptr};
      pid_t pid = 0;
      int status = 0;
      // The order matters: waitpid runs only after a successful spawn, when pid is set.
      // posix_spawn returns an error number, hence the test against 0. A child ended by a signal
      // fails WIFEXITED. Waiting here also means that the processes run one after another.
      if (posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv, environ) != 0 || waitpid(pid, &status, 0) < 0 ||
          !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        state.SkipWithError("a scan process failed");
      }
      posix_spawn_file_actions_destroy(&actions);
    }
  }
  state.SetLabel(std::to_string(kStanzas) + " processes");
}
// Two iterations already start 2,000 processes.
BENCHMARK(BM_SeparateProcesses)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
