#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "StressTestSupport.h"
#include "cli/CliCommands.h"
#include "stress/StressDatabase.h"
#include "support/GlobalState.h"
#include "support/TestSupport.h"

namespace {

class StressCommandsTest : public testing::Test {
 protected:
  void SetUp() override { CGlobalStateGuard::Reset(); }
  void TearDown() override { CGlobalStateGuard::Reset(); }

  int Run(int (*command)(const std::vector<std::string>&, CCliIo&), const std::vector<std::string>& args,
          const std::string& input = "") {
    std::istringstream in(input);
    m_out.str("");
    m_err.str("");
    CCliIo io{in, m_out, m_err};
    return command(args, io);
  }

  std::string Path(const std::string& name) const { return (m_dir.Path() / name).string(); }

  CTempDir m_dir;
  std::ostringstream m_out;
  std::ostringstream m_err;
};

TEST_F(StressCommandsTest, PlaceKeepsEveryOtherCharacterAndLineEnd) {
  WriteBytes(Path("dict.txt"), W("м*оре\r\n"));
  // UTF-8 with a byte-order mark, mixed line ends, characters outside cp1251
  // and an accent after a consonant.
  const std::string poem = "\xEF\xBB\xBFМоре 🌊 и café,\r\nм\u0301ой дом\nмолок\u0301о, мол*око\r\n";
  WriteBytes(Path("poem.txt"), poem);
  ASSERT_EQ(Run(RunPlace, {Path("poem.txt"), "--no-ask", "--no-lexicon", "--dict", Path("dict.txt")}), 0)
      << m_err.str();
  EXPECT_EQ(m_out.str(), "\xEF\xBB\xBFМ*оре 🌊 и café,\r\nм\u0301*ой д*ом\nмолок\u0301о, мол*око\r\n");
  EXPECT_EQ(ReadBytes(Path("dict.txt")), W("мол*око\r\nм*оре\r\n"));
}

TEST_F(StressCommandsTest, PlaceWritesCp1251AsItWasRead) {
  WriteBytes(Path("poem.txt"), W("мой дом\r\nлес"));
  ASSERT_EQ(
      Run(RunPlace, {Path("poem.txt"), "--no-ask", "--no-lexicon", "--dict", Path("dict.txt"), "-o", Path("out.txt")}),
      0);
  EXPECT_EQ(ReadBytes(Path("out.txt")), W("м*ой д*ом\r\nл*ес"));
  EXPECT_FALSE(std::filesystem::exists(Path("dict.txt")));
}

TEST_F(StressCommandsTest, PlaceAsksInTextOrder) {
  WriteBytes(Path("dict.txt"), W("з*амок\r\n"));
  WriteBytes(Path("poem.txt"), "Река и поле,\nзам*ок, гора\n");
  // Река: second vowel; поле: a wrong answer, then the first; the form question
  // is closed by an empty line; гора: declined at the end of input.
  ASSERT_EQ(Run(RunPlace, {Path("poem.txt"), "--ask", "--no-lexicon", "--dict", Path("dict.txt")}, "2\n9\n1\n\n"), 0);
  EXPECT_EQ(m_out.str(), "Рек*а и п*оле,\nзам*ок, гора\n");
  const std::string questions = m_err.str();
  const std::size_t reka = questions.find("ударение: Река");
  const std::size_t pole = questions.find("ударение: поле");
  const std::size_t form = questions.find("1 з*амок");
  const std::size_t gora = questions.find("ударение: гора");
  ASSERT_NE(gora, std::string::npos) << questions;
  EXPECT_LT(reka, pole);
  EXPECT_LT(pole, form);
  EXPECT_LT(form, gora);
  EXPECT_EQ(ReadBytes(Path("dict.txt")), W("*з*амок\r\nп*оле\r\nрек*а\r\n"));
}

TEST_F(StressCommandsTest, PlaceWithTheLexiconAsksOnlyWhatStaysUncertain) {
  WriteBytes(Path("dict.txt"), W("з*юзя\r\n"));
  WriteBytes(Path("poem.txt"), "Река и поле,\nзюз*я, кракозябра\n");
  // The form question stops the run with 0; кракозябра then keeps its guess unasked.
  ASSERT_EQ(Run(RunPlace, {Path("poem.txt"), "--ask", "--dict", Path("dict.txt")}, "0\n"), 0);
  const std::string questions = m_err.str();
  EXPECT_NE(questions.find("1 з*юзя"), std::string::npos) << questions;
  EXPECT_EQ(questions.find("ударение: кракозябра"), std::string::npos) << questions;
  EXPECT_EQ(m_out.str().substr(0, m_out.str().find(',')), "Рек*а и п*оле");
  EXPECT_NE(m_out.str().find("кракоз"), std::string::npos);
  EXPECT_NE(m_out.str().find('*', m_out.str().find("кракоз")), std::string::npos);
  EXPECT_EQ(ReadBytes(Path("dict.txt")), W("з*юзя\r\n"));

  // Enter takes the offered guess, which is learnt.
  m_out.str("");
  m_err.str("");
  WriteBytes(Path("poem.txt"), "кракозябра\n");
  ASSERT_EQ(Run(RunPlace, {Path("poem.txt"), "--ask", "--dict", Path("dict.txt")}, "\n"), 0);
  EXPECT_NE(m_err.str().find("Enter: "), std::string::npos);
  const std::string placed = m_out.str();
  ASSERT_NE(placed.find('*'), std::string::npos) << placed;
  EXPECT_NE(ReadBytes(Path("dict.txt")).find(W(placed.substr(0, placed.size() - 1))), std::string::npos);
}

TEST_F(StressCommandsTest, PlaceNoAskLeavesTheStoredForm) {
  WriteBytes(Path("dict.txt"), W("з*амок\r\n"));
  WriteBytes(Path("poem.txt"), "зам*ок, гора\n");
  ASSERT_EQ(Run(RunPlace, {Path("poem.txt"), "--no-ask", "--no-lexicon", "--dict", Path("dict.txt")}), 0);
  EXPECT_EQ(m_out.str(), "зам*ок, гора\n");
  EXPECT_EQ(ReadBytes(Path("dict.txt")), W("з*амок\r\n"));
}

TEST_F(StressCommandsTest, PlaceTellsWhetherTheDictionaryWasSaved) {
  WriteBytes(Path("poem.txt"), "зам*ок\n");
  // A device takes the words as they are written.
  EXPECT_EQ(Run(RunPlace, {Path("poem.txt"), "--no-ask", "--no-lexicon", "--dict", "/dev/null"}), 0) << m_err.str();
  EXPECT_EQ(m_err.str(), "");
  // A folder in the dictionary's place reads as no dictionary and cannot be written over.
  std::filesystem::create_directory(Path("dict"));
  EXPECT_EQ(Run(RunPlace, {Path("poem.txt"), "--no-ask", "--no-lexicon", "--dict", Path("dict")}), 2);
  EXPECT_EQ(m_out.str(), "зам*ок\n");
  EXPECT_NE(m_err.str().find("cannot write the dictionary"), std::string::npos) << m_err.str();
}

TEST_F(StressCommandsTest, StripRemovesEveryMark) {
  WriteBytes(Path("poem.txt"), "М*оре 🌊 мо\u0301ре в* *\r\nм\u0301ой");
  ASSERT_EQ(Run(RunStrip, {Path("poem.txt")}), 0);
  EXPECT_EQ(m_out.str(), "Море 🌊 море в \r\nм\u0301ой");
  ASSERT_EQ(Run(RunStrip, {"-"}, W("М*оре\n")), 0);
  EXPECT_EQ(m_out.str(), W("Море\n"));
}

TEST_F(StressCommandsTest, DictImportAcceptsEveryMarkForm) {
  ASSERT_EQ(Run(RunDict, {"import", StressData("import-words.txt").string(), "--dict", Path("dict.txt")}), 0)
      << m_err.str();
  EXPECT_EQ(m_out.str(), "read 13, added 9, merged 2, skipped 2 (1 without a stress mark, 1 outside cp1251)\n");
  EXPECT_EQ(ReadBytes(Path("dict.txt")), ReadBytes(StressData("import-words.expected")));

  // Into an existing dictionary, from cp1251.
  ASSERT_EQ(Run(RunDict, {"import", "-", "--dict", Path("dict.txt")}, W("ЛУГ*А\r\nм*оре\r\nмо'ре\r\n")), 0);
  EXPECT_EQ(m_out.str(), "read 3, added 1, merged 2, skipped 0 (0 without a stress mark, 0 outside cp1251)\n");
  EXPECT_NE(ReadBytes(Path("dict.txt")).find(W("\r\nлуг*а\r\nмолок*о\r\n")), std::string::npos);
}

TEST_F(StressCommandsTest, UsageErrors) {
  EXPECT_EQ(Run(RunDict, {}), 2);
  EXPECT_EQ(Run(RunDict, {"export"}), 2);
  EXPECT_EQ(Run(RunDict, {"import"}), 2);
  EXPECT_EQ(Run(RunPlace, {"-", "--ask"}), 2);
  EXPECT_EQ(Run(RunPlace, {Path("missing.txt"), "--no-ask"}), 2);
  EXPECT_EQ(Run(RunStrip, {Path("a"), Path("b")}), 2);
  EXPECT_EQ(Run(RunDict, {"import", Path("missing.txt"), "--dict", Path("dict.txt")}), 2);
  EXPECT_EQ(Run(RunDict, {"import", "-", "--dict", Path("no-folder/dict.txt")}, "м*оре\n"), 2);
  EXPECT_NE(m_err.str().find("cannot write the dictionary"), std::string::npos);
}

}  // namespace
