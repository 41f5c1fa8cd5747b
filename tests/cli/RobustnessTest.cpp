// The tool against files that are not what they seem, streams that fail and
// signals: it says what happened, never hangs, never loses a file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "ToolProcess.h"
#include "app/TextApi.h"
#include "common/Cp1251.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

const std::string kPoem = "Вод*а беж*ит\nЛун*а гор*ит\nТум*ан леж*ит\nРек*а молч*ит\n";

// A shell command line run in dir; its exit status.
int Shell(const CTempDir& dir, const std::string& line) {
  const std::string command = "cd '" + dir.Path().string() + "' && " + line;
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

const std::string kTool = std::string("'") + RITMOVID_CLI + "'";

// The kept files that are no regular files: the commands finish (timeout
// would end them with 124) and say what they passed over.
TEST(CliRobustness, KeptFilesThatAreNotRegularAreNeverWaitedOn) {
  struct Case {
    const char* make;  // makes the file in the folder
    const char* arguments;
    int status;
    const char* err;  // a part of standard error
  };
  const Case cases[] = {
      {"mkfifo Settings.dat", "check poem.txt", 0, "Settings.dat: не обычный файл; взяты настройки по умолчанию"},
      {"mkfifo Settings.dat", "place poem.txt --no-ask -o out.txt", 0, "Settings.dat: не обычный файл"},
      {"ln -s /dev/zero Settings.dat", "check poem.txt", 0, "Settings.dat: не обычный файл"},
      {"mkfifo StressData.txt", "place poem.txt --no-ask -o out.txt", 2, "StressData.txt — не обычный файл"},
      {"ln -s /dev/zero StressData.txt", "dict import words.txt", 2, "StressData.txt — не обычный файл"},
  };
  for (const Case& c : cases) {
    const CTempDir dir;
    WriteBytes(dir / "poem.txt", kPoem);
    WriteBytes(dir / "words.txt", "м*оре\n");
    ASSERT_EQ(Shell(dir, c.make), 0);
    EXPECT_EQ(Shell(dir, "timeout 20 " + kTool + " " + c.arguments + " </dev/null >stdout 2>stderr"), c.status)
        << c.make << "; " << c.arguments;
    EXPECT_NE(ReadBytes(dir / "stderr").find(c.err), std::string::npos) << c.make << ": " << ReadBytes(dir / "stderr");
  }
}

TEST(CliRobustness, LinksAreWrittenThroughAndReadOnlyFilesKept) {
  const CTempDir dir;
  WriteBytes(dir / "poem.txt", kPoem);
  WriteBytes(dir / "words.txt", "м*оре\n");
  fs::create_directory(dir / "kept");
  fs::create_symlink("kept/StressData.txt", dir / "StressData.txt");  // the target does not exist yet
  fs::create_symlink("kept/out.txt", dir / "out.txt");
  EXPECT_EQ(Shell(dir, kTool + " dict import words.txt >stdout 2>stderr"), 0) << ReadBytes(dir / "stderr");
  EXPECT_EQ(Shell(dir, kTool + " strip poem.txt -o out.txt 2>stderr"), 0) << ReadBytes(dir / "stderr");
  EXPECT_TRUE(fs::is_symlink(dir / "StressData.txt"));
  EXPECT_TRUE(fs::is_symlink(dir / "out.txt"));
  EXPECT_EQ(ReadBytes(dir / "kept" / "StressData.txt"), "\xEC*\xEE\xF0\xE5\r\n");
  EXPECT_EQ(ReadBytes(dir / "kept" / "out.txt"), "Вода бежит\nЛуна горит\nТуман лежит\nРека молчит\n");
  // A link into a folder that does not exist: the write fails and says where it points.
  fs::create_symlink("gone/Result.htm", dir / "Result.htm");
  EXPECT_EQ(Shell(dir, kTool + " check poem.txt 2>stderr"), 2);
  EXPECT_EQ(ReadBytes(dir / "stderr"),
            "ritmovid-cli: не удалось записать Result.htm: это ссылка на gone/Result.htm в папке, которой нет\n");
  fs::remove(dir / "Result.htm");

  WriteBytes(dir / "words.txt", "в*ода\n");
  fs::permissions(dir / "kept" / "StressData.txt", fs::perms::owner_read);
  EXPECT_EQ(Shell(dir, kTool + " dict import words.txt >stdout 2>stderr"), 2);
  EXPECT_EQ(ReadBytes(dir / "stderr"),
            "ritmovid-cli: не удалось записать словарь " + (dir / "StressData.txt").string() + ": нет доступа\n");
  EXPECT_EQ(ReadBytes(dir / "kept" / "StressData.txt"), "\xEC*\xEE\xF0\xE5\r\n");
  EXPECT_EQ(Shell(dir, "ls kept"), 0);
}

// A dictionary in UTF-8 places the words it holds and stays UTF-8.
TEST(CliRobustness, AUtf8DictionaryIsUsedAndStaysUtf8) {
  const CTempDir dir;
  WriteBytes(dir / "StressData.txt", "тум*ан\r\nдор*ога\r\n");
  WriteBytes(dir / "poem.txt", "дорога туман\nдорога\nтуман\nз*има\n");
  EXPECT_EQ(Shell(dir, kTool + " place poem.txt --no-ask --no-lexicon >stdout 2>stderr"), 0)
      << ReadBytes(dir / "stderr");
  EXPECT_EQ(ReadBytes(dir / "stdout"), "дор*ога тум*ан\nдор*ога\nтум*ан\nз*има\n");
  EXPECT_EQ(ReadBytes(dir / "StressData.txt"), "дор*ога\r\nз*има\r\nтум*ан\r\n");
}

// What failed is said: a full disk, a closed pipe, no standard input, a folder.
TEST(CliRobustness, StreamErrorsSayWhatFailed) {
  const CTempDir dir;
  WriteBytes(dir / "poem.txt", kPoem);
  fs::create_directory(dir / "folder");
  fs::create_directory(dir / "poems");
  for (int i = 0; i < 200; ++i) {
    WriteBytes(dir / "poems" / (std::to_string(i) + ".txt"), kPoem);
  }
  struct Case {
    std::string line;
    const char* err;
  };
  const Case cases[] = {
      {kTool + " --help >/dev/full", "не удалось записать стандартный вывод: на диске нет места"},
      {kTool + " place --help >/dev/full", "не удалось записать стандартный вывод: на диске нет места"},
      {kTool + " strip poem.txt >/dev/full", "не удалось записать стандартный вывод: на диске нет места"},
      {kTool + " check - -o - 0<&-", "не удалось прочитать стандартный ввод: поток закрыт"},
      {kTool + " check - <folder", "не удалось прочитать стандартный ввод: это папка"},
      {"trap '' PIPE; (sleep 1; " + kTool + " strip poem.txt; echo $? >status) | true; exit $(cat status)",
       "не удалось записать стандартный вывод: читающая программа закрыла канал"},
      {"trap '' PIPE; (sleep 1; " + kTool + " scan poems -j 2; echo $? >status) | true; exit $(cat status)",
       "не удалось записать стандартный вывод: читающая программа закрыла канал"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shell(dir, "(" + c.line + ") 2>stderr"), 2) << c.line;
    EXPECT_NE(ReadBytes(dir / "stderr").find(c.err), std::string::npos) << c.line << ": " << ReadBytes(dir / "stderr");
  }
}

// A batch whose reader went away stops at its next row, also with SIGPIPE
// ignored: it never reaches the pipe named after the first poems (which
// would keep it waiting until timeout ends it with 124). The pipe stands
// beyond the poems that two threads may read ahead of the first row (16
// each), so that only a batch that goes on after a failed row reaches it.
TEST(CliRobustness, ABatchStopsWhenItsReaderIsGone) {
  const CTempDir dir;
  std::string list;
  for (int i = 0; i < 40; ++i) {
    WriteBytes(dir / (std::to_string(i) + ".txt"), kPoem);
    list += std::to_string(i) + ".txt\n";
  }
  ASSERT_EQ(Shell(dir, "mkfifo never.txt"), 0);
  WriteBytes(dir / "list.txt", list + "never.txt\n");
  for (const char* command : {"table", "scan"}) {
    EXPECT_EQ(Shell(dir, "trap '' PIPE; (sleep 1; timeout 20 " + kTool + " " + command +
                             " --files-from list.txt -j 2 2>stderr; echo $? >status) | true; exit $(cat status)"),
              2)
        << command;
  }
}

// What a batch leaves out is said and makes its status 2; names are printed so
// that they neither break the table nor reach the terminal as commands, and
// names that are not UTF-8 stay distinct.
TEST(CliRobustness, BatchesSayWhatTheyLeaveOutAndPrintNamesSafely) {
  const CTempDir dir;
  fs::create_directories(dir / "f" / "sub");
  WriteBytes(dir / "f" / "a.txt", kPoem);
  WriteBytes(dir / "f" / "sub" / "x\x1B[31m\tz\xFF.txt", kPoem);
  WriteBytes(dir / "f" / "sub" / "x\x1B[31m\tz\xFE.txt", kPoem);
  fs::create_symlink("nowhere.txt", dir / "f" / "gone.txt");
  EXPECT_EQ(Shell(dir, kTool + " table f -j 1 >stdout 2>stderr"), 2);
  EXPECT_EQ(ReadBytes(dir / "stderr"), "ritmovid-cli: пропущен f/gone.txt: ссылка в никуда\n");
  const std::string table = ReadBytes(dir / "stdout");
  EXPECT_NE(table.find("\nf/sub/x\\x1B[31m\\tz\\xFE.txt\t4\t"), std::string::npos) << table;
  EXPECT_NE(table.find("\nf/sub/x\\x1B[31m\\tz\\xFF.txt\t4\t"), std::string::npos) << table;
  EXPECT_EQ(Shell(dir, kTool + " scan f -j 1 >stdout 2>stderr"), 2);
  const std::string scan = ReadBytes(dir / "stdout");
  EXPECT_NE(scan.find(R"({"file":"f/sub/x\u001b[31m\tz\udcfe.txt","result")"), std::string::npos) << scan;
  EXPECT_NE(scan.find(R"({"file":"f/sub/x\u001b[31m\tz\udcff.txt","result")"), std::string::npos) << scan;

  // A list of names separated by NUL bytes, as find -print0 writes it.
  EXPECT_EQ(Shell(dir, "find f -name a.txt -print0 | " + kTool + " table --files-from - >stdout 2>stderr"), 0)
      << ReadBytes(dir / "stderr");
  EXPECT_TRUE(ReadBytes(dir / "stdout").ends_with("\nf/a.txt\t4\tЯ2\taaaa\tмммм\t100\t\t\n"))
      << ReadBytes(dir / "stdout");
}

// A folder that may not be read is said, beside the poems read, or alone.
TEST(CliRobustness, AnUnreadableFolderIsSaid) {
  // Root reads every folder: the tool then runs as nobody.
  const std::string as = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  if (!as.empty() && std::system("setpriv --version >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "running as root without setpriv";
  }
  const CTempDir dir;
  fs::create_directories(dir / "f" / "locked");
  WriteBytes(dir / "f" / "a.txt", kPoem);
  WriteBytes(dir / "f" / "locked" / "b.txt", kPoem);
  fs::permissions(dir.Path(), fs::perms::all);
  fs::permissions(dir / "f", fs::perms::all);
  fs::permissions(dir / "f" / "a.txt", fs::perms::all);
  fs::permissions(dir / "f" / "locked", fs::perms::none);
  EXPECT_EQ(Shell(dir, as + kTool + " table f -j 1 >stdout 2>stderr"), 2);
  EXPECT_EQ(ReadBytes(dir / "stderr"),
            "ritmovid-cli: не удалось прочитать папку f/locked: нет доступа; стихотворения в ней пропущены\n");
  EXPECT_NE(ReadBytes(dir / "stdout").find("\nf/a.txt\t4\t"), std::string::npos) << ReadBytes(dir / "stdout");
  EXPECT_EQ(Shell(dir, as + kTool + " scan f/locked >stdout 2>stderr"), 2);
  EXPECT_EQ(ReadBytes(dir / "stderr"),
            "ritmovid-cli: не удалось прочитать папку f/locked: нет доступа; стихотворения в ней пропущены\n");
  fs::permissions(dir / "f" / "locked", fs::perms::owner_all);
}

// The page's import takes and skips the lines dict import takes and skips.
TEST(CliRobustness, ThePagesImportSkipsWhatDictImportSkips) {
  std::string utf16 = "\xFF\xFE";
  for (const char c : std::string("voda\r\nm*ore\r\n")) {
    utf16 += c;
    utf16 += '\0';
  }
  std::mt19937 random(32);
  std::string noise;
  for (int i = 0; i < (1 << 20); ++i) {
    noise += static_cast<char>(random() % 256);
  }
  struct Case {
    const char* what;
    std::string file;
  };
  const Case cases[] = {
      {"UTF-16", utf16},
      {"random bytes", noise},
      {"junk lines", Cp1251FromUtf8("  в*ода \nб*\nдв*а сл*ова\nводы\n**\nмо'ре\nлу^га\n") + "\x98*\xE0\n"},
      {"UTF-8", "сосн*а\r\nm\xC4\x81*ja\nрек*а\n"},
  };
  for (const Case& c : cases) {
    const CTempDir dir;
    WriteBytes(dir / "words.txt", c.file);
    const CProcess imported = RunTool(dir, "dict import words.txt");
    const CTextDictionary page = ReadDictionaryText(c.file, "");
    if (imported.status == 2) {
      // Not text to the tool (a NUL byte): the page takes no word of it.
      EXPECT_EQ(imported.err.substr(imported.err.find("; ")), "; список слов читается в UTF-8 или cp1251\n");
      EXPECT_EQ(page.words, 0U) << c.what << ": " << imported.err;
      continue;
    }
    ASSERT_EQ(imported.status, 0) << c.what << ": " << imported.err;
    const std::size_t skipped =
        std::stoul(imported.out.substr(imported.out.find("пропущено ") + std::string_view("пропущено ").size()));
    EXPECT_EQ(page.skipped, skipped) << c.what << ": " << imported.out;
    EXPECT_EQ(page.bytes, ReadBytes(dir / "StressData.txt")) << c.what;
  }
  // The one line the page takes beyond them: the ambiguous form of its own
  // saved dictionary.
  EXPECT_EQ(ReadDictionaryText(Cp1251FromUtf8("*з*амок\n"), "").bytes, Cp1251FromUtf8("*з*амок\r\n"));
}

// An empty file name is refused before any work.
TEST(CliRobustness, EmptyFileNamesAreRefusedFirst) {
  const CTempDir dir;
  WriteBytes(dir / "poem.txt", kPoem);
  for (const char* arguments : {"place poem.txt --dict ''", "dict import poem.txt --dict ''", "check poem.txt -o ''",
                                "scan --files-from ''", "check poem.txt --settings ''"}) {
    EXPECT_EQ(Shell(dir, kTool + " " + arguments + " >stdout 2>stderr"), 2) << arguments;
    EXPECT_NE(ReadBytes(dir / "stderr").find(": нужно имя файла, а не пустая строка"), std::string::npos)
        << ReadBytes(dir / "stderr");
    EXPECT_EQ(ReadBytes(dir / "stdout"), "") << arguments;
  }
  EXPECT_EQ(dir.Listing(), "poem.txt stderr stdout");
}

// A poem may have 20,000 lines (a last line break makes no line) and 1 MB;
// a longer one is refused before anything is analysed or placed.
TEST(CliRobustness, APoemOverTheLimitIsRefused) {
  const CTempDir dir;
  std::string lines;
  for (int i = 0; i < 20000; ++i) {
    lines += i % 2 == 0 ? "Вод*а беж*ит\n" : "Лун*а гор*ит\n";
  }
  WriteBytes(dir / "max.txt", lines);
  WriteBytes(dir / "over.txt", lines + "Тум*ан леж*ит");
  EXPECT_EQ(Shell(dir, kTool + " check max.txt 2>stderr"), 0) << ReadBytes(dir / "stderr");
  const std::string refusal =
      ". Программа берёт стихотворения не длиннее 20000 строк и 1048576 знаков: разделите текст на части.\n";
  for (const char* command : {"check", "scan", "place --no-ask"}) {
    EXPECT_EQ(Shell(dir, kTool + " " + command + " over.txt >stdout 2>stderr"), 1) << command;
    EXPECT_EQ(ReadBytes(dir / "stderr"), "Слишком длинный текст: Строк в тексте: 20001" + refusal) << command;
  }
  std::string wide;
  for (int i = 0; i < 4200; ++i) {
    wide += std::string(250, 'a') + "\n";
  }
  WriteBytes(dir / "wide.txt", wide + lines.substr(0, 200));
  EXPECT_EQ(Shell(dir, kTool + " check wide.txt 2>stderr"), 1);
  EXPECT_EQ(ReadBytes(dir / "stderr"), "Слишком длинный текст: Знаков в тексте больше 1048576" + refusal);
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// Memory that runs out ends the run with a message and status 2, never an abort.
TEST(CliRobustness, OutOfMemoryIsAnError) {
  const CTempDir dir;
  std::string poem;
  for (int i = 0; i < 8000; ++i) {
    poem += "Вод*а беж*ит, лун*а гор*ит, тум*ан леж*ит, рек*а молч*ит\n";
  }
  WriteBytes(dir / "poem.txt", poem);
  EXPECT_EQ(Shell(dir, "ulimit -v 60000; " + kTool + " check poem.txt 2>stderr"), 2);
  EXPECT_EQ(ReadBytes(dir / "stderr"), "ritmovid-cli: не хватает памяти; больше ничего не сделано\n");
  EXPECT_EQ(dir.Listing(), "poem.txt stderr");
}

// An answer is read in bounded memory: a line of 80 MB is a wrong answer like
// any other, and the question is asked again.
TEST(CliRobustness, AHugeAnswerIsAWrongAnswer) {
  const CTempDir dir;
  WriteBytes(dir / "poem.txt", "Река бежит\nЛун*а гор*ит\nТум*ан леж*ит\nРек*а молч*ит\n");
  EXPECT_EQ(Shell(dir, "ulimit -v 60000; { head -c 80000000 /dev/zero | tr '\\0' 2; printf '\\n2\\n'; } | " + kTool +
                           " place poem.txt --ask --no-lexicon --dict d.txt >stdout 2>stderr"),
            0)
      << ReadBytes(dir / "stderr");
  EXPECT_TRUE(ReadBytes(dir / "stdout").starts_with("Рек*а бежит\n")) << ReadBytes(dir / "stdout");
}
#endif

}  // namespace
