// scan of many poems at once: line for line what scan of each poem alone
// prints, in the order given, for any number of threads.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <regex>
#include <sstream>

#include "cli/CliCommands.h"
#include "cli/CliText.h"
#include "cli/InProcess.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

CRun Scan(const std::vector<std::string>& args) { return Invoke(RunScan, args); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The batch without what only a batch tells (the unmarked lines, the line of
// a refusal; tested on their own), to compare with each poem scanned alone.
std::string WithoutBatchKeys(const std::string& batch) {
  static const std::regex kKeys(R"re(,"(unmarkedLines|errorLine)":[0-9]+\}\n)re");
  return std::regex_replace(batch, kKeys, "}\n");
}

// What the batch must print for one file: scan of that file alone.
std::string ExpectedLine(const std::string& name, bool place = false) {
  const CRun alone = place ? Scan({name, "--place"}) : Scan({name});
  std::string line = "{\"file\":" + Quoted(name);
  if (alone.status == kExitOk) {
    return line + ",\"result\":" + alone.out.substr(0, alone.out.size() - 1) + "}\n";
  }
  std::string error = alone.err.substr(0, alone.err.size() - 1);
  return line + ",\"error\":" + Quoted(error) + "}\n";
}

// Poems of stressed words in random lines and stanzas: regular and ragged
// lines, blank lines between stanzas, now and then too few lines or a stray mark.
std::string GeneratedPoem(std::mt19937& random) {
  static const char* const kWords[] = {"вод*а",  "л*ес",    "гор*а",    "д*олго", "тум*ан", "н*очь", "звезд*а",
                                       "б*ерег", "рек*а",   "м*олча",   "ид*ёт",  "вет*ер", "п*оле", "дорог*а",
                                       "с*ад",   "тишин*а", "ос*енний", "д*ом",   "и",      "в"};
  std::uniform_int_distribution<int> lines(2, 12);
  std::uniform_int_distribution<int> words(1, 6);
  std::uniform_int_distribution<std::size_t> word(0, std::size(kWords) - 1);
  std::uniform_int_distribution<int> percent(0, 99);
  std::string poem;
  const int count = lines(random);
  for (int i = 0; i < count; ++i) {
    if (percent(random) < 10) {
      poem += "\n";
    }
    const int n = words(random);
    for (int w = 0; w < n; ++w) {
      poem += (w == 0 ? "" : " ") + std::string(kWords[word(random)]);
    }
    if (percent(random) < 3) {
      poem += " мор*";
    }
    poem += "\n";
  }
  return poem;
}

TEST(ScanBatch, EqualsEachPoemAloneForAnyNumberOfThreads) {
  const CTempDir dir(true);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(RITMOVID_EXAMPLES)) {
    if (entry.path().extension() == ".txt") {
      const std::string name = entry.path().filename().string();
      fs::copy_file(entry.path(), dir / name);
      names.push_back(name);
    }
  }
  std::mt19937 random(20261216);
  for (int i = 0; i < 60; ++i) {
    const std::string name = "poem" + std::to_string(i) + ".txt";
    WriteBytes(dir / name, GeneratedPoem(random));
    names.push_back(name);
  }
  std::string expected;
  int refused = 0;
  for (const std::string& name : names) {
    expected += ExpectedLine(name);
    refused += static_cast<int>(Scan({name}).status == kExitRefused);
  }
  ASSERT_GT(refused, 0);  // the generator makes some poems that are refused
  for (const char* threads : {"1", "2", "7"}) {
    SCOPED_TRACE(threads);
    std::vector<std::string> args = names;
    args.insert(args.end(), {"-j", threads});
    const CRun batch = Scan(args);
    EXPECT_EQ(batch.status, kExitRefused);
    EXPECT_EQ(WithoutBatchKeys(batch.out), expected);
    EXPECT_EQ(batch.err, "");
  }
}

TEST(ScanBatch, ExitStatusAndErrors) {
  const CTempDir dir(true);
  WriteBytes(dir / "good.txt", "Вод*а беж*ит\nЛун*а гор*ит\nТум*ан леж*ит\nРек*а молч*ит\n");
  WriteBytes(dir / "short.txt", "Вод*а беж*ит\n");
  fs::create_directory(dir / "folder");
  WriteBytes(dir / "folder/inner.txt", "Вод*а беж*ит\nЛун*а гор*ит\nТум*ан леж*ит\nРек*а молч*ит\n");
  WriteBytes(dir / "nul.txt", std::string("ab\0", 3));
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string lastLine;  // the batch's last line
  };
  const Case cases[] = {
      {{"good.txt", "good.txt"}, kExitOk, ""},
      {{"good.txt", "short.txt"},
       kExitRefused,
       R"({"file":"short.txt","error":"Ошибка: В тексте должно быть не менее четырех строк"})"},
      {{"short.txt", "missing.txt"},
       kExitUsage,
       R"({"file":"missing.txt","error":"ritmovid-cli: не удалось прочитать missing.txt: нет такого файла или папки"})"},
      {{"good.txt", "folder", "-j", "2"}, kExitOk, R"({"file":"folder/inner.txt","result":)"},
      {{"nul.txt", "good.txt", "nul.txt"},
       kExitUsage,
       R"({"file":"nul.txt","error":"ritmovid-cli: nul.txt — не текст: в нём нулевой байт (байт 2); стихотворение читается в UTF-8 или cp1251"})"},
  };
  for (const Case& c : cases) {
    const CRun run = Scan(c.args);
    EXPECT_EQ(run.status, c.status) << c.args[1];
    if (!c.lastLine.empty()) {
      const std::size_t last = run.out.rfind('\n', run.out.size() - 2);
      EXPECT_EQ(run.out.substr(last == std::string::npos ? 0 : last + 1, c.lastLine.size()), c.lastLine) << run.out;
    }
  }
}

}  // namespace

// Each poem is placed on its own over the one dictionary: what a poem's own
// marks teach never reaches another poem, whatever the threads.
TEST(ScanBatch, PlacedPoemsEqualEachPoemAloneForAnyNumberOfThreads) {
  const CTempDir dir(true);
  WriteBytes(dir / "StressData.txt", "\xE2\xEE\xE4*\xE0\r\n\xF2*\xF3\xEC\xE0\xED\r\n");  // вод*а, т*уман
  std::mt19937 random(20261217);
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) {
    std::string poem = GeneratedPoem(random);
    if (i % 3 != 0) {
      // Most poems come unmarked but for a word that differs from the dictionary.
      std::erase(poem, '*');
      poem.insert(0, "тум*ан в*ода\n");
    }
    const std::string name = "poem" + std::to_string(i) + ".txt";
    WriteBytes(dir / name, poem);
    names.push_back(name);
  }
  std::string expected;
  for (const std::string& name : names) {
    expected += ExpectedLine(name, true);
  }
  for (const char* threads : {"1", "2", "7"}) {
    SCOPED_TRACE(threads);
    std::vector<std::string> args = names;
    args.insert(args.end(), {"--place", "-j", threads});
    const CRun batch = Scan(args);
    EXPECT_EQ(WithoutBatchKeys(batch.out), expected);
  }
  EXPECT_EQ(ReadBytes(dir / "StressData.txt"), "\xE2\xEE\xE4*\xE0\r\n\xF2*\xF3\xEC\xE0\xED\r\n");
}
