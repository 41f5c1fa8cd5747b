// Many poems at once: folders and lists of files for scan and table, the
// table's rows and summary, and the progress on a terminal.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/CliCommands.h"
#include "cli/CliText.h"
#include "cli/InProcess.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Iambic tetrameter, feminine and masculine lines alternating.
const char* const kQuatrain =
    "Над р*ечкой т*ихой в*ечер т*ает,\n"
    "Зак*ат гор*ит над с*онной мгл*ой,\n"
    "И пт*ица п*есню допев*ает,\n"
    "И т*ень лож*ится над вод*ой.\n";

// A corpus: poems in nested folders, a file that is not a poem, and one refused.
void WriteCorpus(const CTempDir& dir) {
  // Folder b is made and filled before a, so the sorted order the tests expect cannot come from
  // creation order alone.
  fs::create_directories(dir / "corpus/b/inner");
  fs::create_directories(dir / "corpus/a");
  WriteBytes(dir / "corpus/b/inner/two.txt", kQuatrain);
  // The upper-case extension must count as *.txt, while notes.md below must never turn up in a
  // batch.
  WriteBytes(dir / "corpus/a/one.TXT", kQuatrain);
  WriteBytes(dir / "corpus/a/notes.md", "not a poem");
  // One line is under the minimum of four, so this poem is refused while the other two are read.
  WriteBytes(dir / "corpus/b/short.txt", "Вод*а беж*ит\n");
}

TEST(Corpus, FolderAndListGiveTheSameBatchAsTheFilesNamed) {
  const CTempDir dir(true);
  WriteCorpus(dir);
  const std::vector<std::string> files = {"corpus/a/one.TXT", "corpus/b/inner/two.txt", "corpus/b/short.txt"};
  const CRun named = Invoke(RunScan, files);
  ASSERT_EQ(named.status, kExitRefused);
  EXPECT_EQ(Invoke(RunScan, {"corpus"}).out, named.out);
  WriteBytes(dir / "list.txt", "corpus/a/one.TXT\r\n\ncorpus/b/inner/two.txt\ncorpus/b/short.txt\n");
  EXPECT_EQ(Invoke(RunScan, {"--files-from", "list.txt"}).out, named.out);
  EXPECT_EQ(Invoke(RunScan, {"--files-from", "-"}, ReadBytes(dir / "list.txt")).out, named.out);
  // A list saved by Notepad or PowerShell begins with a byte-order mark.
  WriteBytes(dir / "marked.txt", "\xEF\xBB\xBF" + ReadBytes(dir / "list.txt"));
  EXPECT_EQ(Invoke(RunScan, {"--files-from", "marked.txt"}).out, named.out);
  // Operands first, then the list.
  WriteBytes(dir / "rest.txt", "corpus/b/inner/two.txt\ncorpus/b/short.txt\n");
  EXPECT_EQ(Invoke(RunScan, {"corpus/a/one.TXT", "--files-from", "rest.txt", "-j", "3"}).out, named.out);
  // A folder of one poem is still a batch.
  EXPECT_EQ(Invoke(RunScan, {"corpus/b/inner"}).out.rfind("{\"file\":", 0), 0U);
}

TEST(Corpus, ListErrors) {
  const CTempDir dir(true);
  WriteCorpus(dir);
  WriteBytes(dir / "dash.txt", "corpus/a/one.TXT\n-\n");
  fs::create_directory(dir / "empty");
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--files-from", "missing.txt"}, "ritmovid-cli: не удалось прочитать missing.txt"},
      {{"--files-from", "dash.txt"}, "ritmovid-cli: в списке файлов назван стандартный ввод\n"},
      {{"-", "--files-from", "-"}, "ritmovid-cli: стандартный ввод не может дать и список файлов, и стихотворение"},
      {{"empty"}, "ritmovid-cli: в папке empty нет ни одного файла *.txt\n"},
      {{}, "ritmovid-cli: scan: нужны стихотворения или папки (POEM, FOLDER) или --files-from LIST\n"},
  };
  for (const auto& c : cases) {
    const CRun run = Invoke(RunScan, c.args);
    EXPECT_EQ(run.status, kExitUsage) << c.error;
    EXPECT_EQ(run.err.rfind(c.error, 0), 0U) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST(Corpus, TableRowsForAnyNumberOfThreads) {
  const CTempDir dir(true);
  WriteCorpus(dir);
  const std::string expected =
      "file\tlines\tmetre\tscheme\tendings\tfit\tguessed\terror\n"
      "corpus/a/one.TXT\t4\tЯ4\tAbAb\tжмжм\t100\t\t\n"
      "corpus/b/inner/two.txt\t4\tЯ4\tAbAb\tжмжм\t100\t\t\n"
      "corpus/b/short.txt\t0\t\t\t\t\t\tОшибка: В тексте должно быть не менее четырех строк\n"
      "missing.txt\t0\t\t\t\t\t\tritmovid-cli: не удалось прочитать missing.txt: нет такого файла или папки\n";
  for (const std::vector<std::string>& threads :
       {std::vector<std::string>{"-j", "1"}, {"-j", "2"}, {"-j5"}, {"-j=3"}, {"--jobs", "2"}, {"--jobs=4"}}) {
    std::vector<std::string> args = {"corpus", "missing.txt"};
    args.insert(args.end(), threads.begin(), threads.end());
    const CRun run = Invoke(RunTable, args);
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(run.out, expected) << threads.back();
  }
}

TEST(Corpus, TablePlacesAndListsTheGuessedWords) {
  const CTempDir dir(true);
  std::string unmarked = kQuatrain;
  std::erase(unmarked, '*');
  WriteBytes(dir / "poem.txt", unmarked);
  const CRun run = Invoke(RunTable, {"--place", "poem.txt"});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  // The pattern stops at the tab after the fit, so the words listed as guessed are left open.
  EXPECT_NE(run.out.find("poem.txt\t4\tЯ4\tAbAb\tжмжм\t100\t"), std::string::npos) << run.out;
}

TEST(Corpus, SummaryCountsMetresAndSchemes) {
  const CTempDir dir(true);
  WriteCorpus(dir);
  const CRun run = Invoke(RunTable, {"--summary", "corpus"});
  EXPECT_EQ(run.status, kExitRefused);
  // The refused poem counts among the 3 poems but has no metre or scheme, so those rows reach only
  // 2.
  EXPECT_EQ(run.out,
            "what\tvalue\tpoems\n"
            "poems\t\t3\n"
            "refused\t\t1\n"
            "metre\tЯ4\t2\n"
            "scheme\tAbAb\t2\n");
}

TEST(Corpus, ProgressOnlyOnATerminal) {
  const CTempDir dir(true);
  WriteCorpus(dir);
  EXPECT_EQ(Invoke(RunTable, {"corpus"}, {}, false).err, "");
  const CRun shown = Invoke(RunTable, {"corpus"}, {}, true);
  EXPECT_NE(shown.err.find("\rстихотворений: 3 из 3"), std::string::npos) << shown.err;
  // Wiped at the end, as wide as the line's characters are.
  const std::string last = "\rстихотворений: 3 из 3";
  EXPECT_TRUE(shown.err.ends_with(last + "\r" + std::string(21, ' ') + "\r")) << shown.err;
  EXPECT_EQ(Invoke(RunTable, {"corpus"}).out, shown.out);
}

// What a terminal shows of the text written to it: a carriage return goes back
// to the start of the line, and what follows overwrites it, a character (not
// a byte of its UTF-8) a column.
std::string Screen(const std::string& written) {
  std::vector<std::vector<std::string>> lines(1);
  std::size_t column = 0;
  for (std::size_t i = 0; i < written.size(); ++i) {
    const char c = written[i];
    if (c == '\n') {
      lines.emplace_back();
      column = 0;
    } else if (c == '\r') {
      column = 0;
    } else {
      std::string character(1, c);
      while (i + 1 < written.size() && (static_cast<unsigned char>(written[i + 1]) & 0xC0) == 0x80) {
        character += written[++i];
      }
      std::vector<std::string>& line = lines.back();
      if (column < line.size()) {
        line[column] = character;
      } else {
        line.push_back(character);
      }
      ++column;
    }
  }
  std::string screen;
  for (std::vector<std::string>& line : lines) {
    while (!line.empty() && line.back() == " ") {
      line.pop_back();
    }
    for (const std::string& character : line) {
      screen += character;
    }
    screen += '\n';
  }
  return screen;
}

// The rows and the progress on one terminal: each row stands on its own line,
// and a quick run tells no time left, which it cannot know yet.
TEST(Corpus, ProgressSharesTheTerminalWithTheRows) {
  const CTempDir dir(true);
  WriteCorpus(dir);
  const std::string rows = Invoke(RunTable, {"corpus"}).out;
  for (const CCommand command : {RunTable, RunScan}) {
    std::istringstream in;
    std::ostringstream terminal;
    CCliIo io{in, terminal, terminal, true, true};
    command({"corpus", "-j", "1"}, io);
    if (command == RunTable) {
      EXPECT_EQ(Screen(terminal.str()), rows + "\n");
    }
    EXPECT_EQ(terminal.str().find("осталось"), std::string::npos) << terminal.str();
    std::istringstream screen(Screen(terminal.str()));
    for (std::string line; std::getline(screen, line);) {
      EXPECT_EQ(line.find("стихотворений:"), std::string::npos) << line;
    }
  }
}

// table tells the unmarked lines as scan does, over all its poems.
TEST(Corpus, TableTellsUnmarkedLines) {
  const CTempDir dir(true);
  std::string unmarked = kQuatrain;
  std::erase(unmarked, '*');
  WriteBytes(dir / "poem.txt", unmarked);
  WriteBytes(dir / "marked.txt", kQuatrain);
  EXPECT_EQ(Invoke(RunTable, {"poem.txt", "marked.txt"}).err,
            "ritmovid-cli: строк без единого знака ударения: 4 в 1 стихотворении, они прочитаны как безударные; "
            "--place сначала расставит ударения"
            "\n");
  EXPECT_EQ(Invoke(RunTable, {"marked.txt"}).err, "");
  EXPECT_EQ(Invoke(RunTable, {"--place", "poem.txt"}).err, "");
}

// What a script needs to know of each poem of a batch: the unmarked lines of
// a checked poem, the line a refusal names, the lines cut at 256 bytes.
TEST(Corpus, BatchTellsUnmarkedLinesRefusedLineAndCutLines) {
  const CTempDir dir(true);
  std::string unmarked = kQuatrain;
  unmarked.insert(unmarked.find('\n') + 1, "Закат горит над сонной мглой,\n");
  WriteBytes(dir / "unmarked.txt", unmarked);
  WriteBytes(dir / "misplaced.txt", std::string(kQuatrain) + "Вод* бежит\n");
  std::string longLine = kQuatrain;
  longLine.insert(longLine.find('\n'), std::string(300, ' ') + "ах");
  WriteBytes(dir / "long.txt", longLine);
  const CRun run = Invoke(RunScan, {"unmarked.txt", "misplaced.txt", "long.txt", "-j", "2"});
  std::istringstream lines(run.out);
  std::string first;
  std::string second;
  std::string third;
  std::getline(lines, first);
  std::getline(lines, second);
  std::getline(lines, third);
  EXPECT_TRUE(first.ends_with(R"(]},"unmarkedLines":1})")) << first;
  EXPECT_TRUE(second.ends_with(R"(,"errorLine":5})")) << second;
  EXPECT_NE(third.find(R"("rhyme":"A","metre":")"), std::string::npos) << third;
  EXPECT_NE(third.find(R"(","cut":true})"), std::string::npos) << third;
  EXPECT_EQ(third.find("unmarkedLines"), std::string::npos);
  EXPECT_EQ(run.err, "");
}

// A refused poem was not read, so nothing is said of its unmarked lines.
TEST(Corpus, UnmarkedLinesWarnedOnlyForAPoemThatIsChecked) {
  const CTempDir dir(true);
  WriteBytes(dir / "short.txt", "Вода бежит\nЛуна горит\n");
  std::string unmarked = kQuatrain;
  std::erase(unmarked, '*');
  WriteBytes(dir / "poem.txt", unmarked);
  const CRun refused = Invoke(RunScan, {"short.txt"});
  EXPECT_EQ(refused.status, kExitRefused);
  EXPECT_EQ(refused.err.find("without any stress mark"), std::string::npos) << refused.err;
  const CRun checked = Invoke(RunScan, {"poem.txt"});
  EXPECT_EQ(checked.status, kExitOk);
  EXPECT_NE(checked.err.find("строк без единого знака ударения: 4"), std::string::npos) << checked.err;
}

}  // namespace
