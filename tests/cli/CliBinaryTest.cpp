// The executable itself: the dispatch, the exit statuses and the streams.
#include <gtest/gtest.h>

#include "ToolProcess.h"
#include "common/Version.h"
#include "support/TempDir.h"

namespace {

// Starts the built tool as a process of its own and looks at what a shell would see. RunTool gets
// a temporary directory, the arguments in one string and, where needed, the text for standard
// input, and returns the status with both streams. The tool works inside that directory, so
// Result.htm is found there afterwards. The last test builds its own shell command, because its
// input is a pipe.
TEST(CliBinary, Dispatch) {
  const CTempDir dir;
  struct Case {
    const char* arguments;
    int status;
    const char* out;  // a part of standard output
    const char* err;  // a part of standard error
  };
  // An empty string is found in any text, so "" leaves that stream unchecked.
  const Case cases[] = {
      {"--help", 0, "ritmovid-cli check POEM", ""},
      {"", 2, "", "Usage: ritmovid-cli COMMAND"},
      {"colour", 2, "", "ritmovid-cli: неизвестная команда colour"},
      {"check --help", 0, "Usage: ritmovid-cli check", ""},
      {"scan", 2, "", "scan: нужны стихотворения или папки"},
  };
  for (const Case& c : cases) {
    const CProcess run = RunTool(dir, c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_NE(run.out.find(c.out), std::string::npos) << c.arguments << ": " << run.out;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << c.arguments << ": " << run.err;
  }
}

TEST(CliBinary, Version) {
  const CTempDir dir;
  const CProcess run = RunTool(dir, "--version");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, std::string("ritmovid-cli ") + kRitmovidVersion + "\n");
}

TEST(CliBinary, CheckAndScanThroughTheStreams) {
  const CTempDir dir;
  const std::string poem = "Вод*а беж*ит\nЛун*а гор*ит\nТум*ан леж*ит\nРек*а молч*ит\n";

  const CProcess check = RunTool(dir, "check -", poem);
  EXPECT_EQ(check.status, 0) << check.err;
  EXPECT_TRUE(ReadBytes(dir / "Result.htm").starts_with("<html>\r\n"));

  const CProcess toStdout = RunTool(dir, "check - -o -", poem);
  EXPECT_EQ(toStdout.out, ReadBytes(dir / "Result.htm"));

  const CProcess scan = RunTool(dir, "scan -", poem);
  EXPECT_EQ(scan.status, 0);
  // All four lines rhyme, so there are 4 * 3 / 2 = 6 pairs, the lower line first.
  EXPECT_TRUE(scan.out.starts_with(R"({"recognised":true,"sameStresses":true,"stanzaLength":2,)"));
  EXPECT_TRUE(scan.out.ends_with(R"(],"rhymeScheme":"AAAA","rhymePairs":[{"lines":[0,1],"kind":"exact"},)"
                                 R"({"lines":[0,2],"kind":"exact"},{"lines":[0,3],"kind":"exact"},)"
                                 R"({"lines":[1,2],"kind":"exact"},{"lines":[1,3],"kind":"exact"},)"
                                 R"({"lines":[2,3],"kind":"exact"}]})"
                                 "\n"));

  const CProcess refused = RunTool(dir, "check -", "Вод*а\n");
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "Ошибка: В тексте должно быть не менее четырех строк\n");
}

TEST(CliBinary, InputWithoutEndIsRefused) {
  const CTempDir dir;
  const CProcess random = RunTool(dir, "check /dev/urandom");
  EXPECT_EQ(random.status, 2);
  EXPECT_EQ(random.err, "ritmovid-cli: /dev/urandom больше 64 МБ; не прочитан\n");
  // A pipe without end.
  const std::string command =
      "cd '" + dir.Path().string() + "' && cat /dev/zero | '" + RITMOVID_CLI + "' scan - >stdout 2>stderr";
  // std::system returns a wait status, so the exit code has to be taken out of it. A pipeline's
  // status is that of its last command, here the tool, so the way cat ends does not matter.
  const int raw = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 2) << raw;
  EXPECT_EQ(ReadBytes(dir / "stderr"), "ritmovid-cli: стандартный ввод больше 64 МБ; не прочитан\n");
  // Neither refusal leaves a Result.htm behind.
  EXPECT_EQ(dir.Listing(), "stderr stdin stdout");
}

}  // namespace
