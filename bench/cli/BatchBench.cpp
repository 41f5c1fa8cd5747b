// scan of 1,000 stanzas: one batch in one process (on 1 or 2 threads) against
// 1,000 separate ritmovid-cli scan processes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliCommands.h"
#include "cli/CliText.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kStanzas = 1000;

// 1,000 files of 4 to 8 lines of an iamb with now and then a line one syllable short.
const std::vector<std::string>& StanzaFiles() {
  static const std::vector<std::string> files = [] {
    const fs::path dir = fs::temp_directory_path() / ("ritmovid-batch-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    static const char* const kFeet[] = {"вод*а", "гор*а", "тум*ан", "рек*а", "звезд*а", "лес*ок", "трав*а"};
    std::mt19937 random(7);
    std::uniform_int_distribution<int> lines(4, 8);
    std::uniform_int_distribution<std::size_t> foot(0, std::size(kFeet) - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    std::vector<std::string> names;
    for (int i = 0; i < kStanzas; ++i) {
      std::ostringstream text;
      const int count = lines(random);
      for (int l = 0; l < count; ++l) {
        const int feet = percent(random) < 10 ? 3 : 4;
        for (int f = 0; f < feet; ++f) {
          text << (f == 0 ? "" : " ") << kFeet[foot(random)];
        }
        text << (percent(random) < 10 ? " и\n" : "\n");
      }
      const fs::path name = dir / ("stanza" + std::to_string(i) + ".txt");
      std::ofstream(name, std::ios::binary) << text.str();
      names.push_back(name.string());
    }
    return names;
  }();
  return files;
}

void BM_Batch(benchmark::State& state) {
  std::vector<std::string> args = StanzaFiles();
  args.insert(args.end(), {"-j", std::to_string(state.range(0))});
  for (auto _ : state) {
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
BENCHMARK(BM_Batch)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SeparateProcesses(benchmark::State& state) {
  const std::vector<std::string>& files = StanzaFiles();
  for (auto _ : state) {
    for (const std::string& file : files) {
      posix_spawn_file_actions_t actions;
      posix_spawn_file_actions_init(&actions);
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
      std::string tool = RITMOVID_CLI;
      std::string scan = "scan";
      std::string path = file;
      char* argv[] = {tool.data(), scan.data(), path.data(), nullptr};
      pid_t pid = 0;
      int status = 0;
      if (posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv, environ) != 0 || waitpid(pid, &status, 0) < 0 ||
          !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        state.SkipWithError("a scan process failed");
      }
      posix_spawn_file_actions_destroy(&actions);
    }
  }
  state.SetLabel(std::to_string(kStanzas) + " processes");
}
BENCHMARK(BM_SeparateProcesses)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
