/*
 * Drives the place, strip and dict commands through poem and dictionary files in a temporary
 * folder and string streams for input, output and messages. Run calls a command inside the test
 * process and leaves its output in m_out and m_err, where the checks read it along with the exit
 * status and the files on disk. Many checks compare complete output, so a change of wording, line
 * ends, encoding or entry order shows up here. One test also keeps a CStressDatabase open, as a
 * window would, while a command imports into the same file.
 */
#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>

#include "common/WinError.h"
#endif

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <vector>

#include "StressTestSupport.h"
#include "app/Messages.h"
#include "cli/CliCommands.h"
#include "common/FileLock.h"
#include "common/Letters.h"
#include "common/Settings.h"
#include "stress/StressDatabase.h"
#include "support/PlacementRun.h"
#include "support/RuleOptions.h"
#include "support/SettingsGuard.h"
#include "support/TestSupport.h"

namespace {

// The commands run in the test's own process and share its global settings, which is why these are
// reset both before and after a test.
class StressCommandsTest : public testing::Test {
 protected:
  CPlacementRun m_run;
  void SetUp() override { CSettingsGuard::Reset(); }
  void TearDown() override { CSettingsGuard::Reset(); }

  // Both output streams are emptied first, so after a call they hold the text of that command
  // alone. The input string stands for the user's typing or for a piped file; once it is used up,
  // the command sees the end of input.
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
  // Words with one vowel are marked without a dictionary (мой, дом), while an accent that follows
  // a consonant is not taken for a stress and stays where it was.
  EXPECT_EQ(m_out.str(), "\xEF\xBB\xBFМ*оре 🌊 и café,\r\nм\u0301*ой д*ом\nмолок\u0301о, мол*око\r\n");
  // Of the poem's words just мол*око was marked by its writer, so it alone is learnt; the marks
  // put on мой and дом add no entries.
  EXPECT_EQ(ReadBytes(Path("dict.txt")), W("мол*око\r\nм*оре\r\n"));
}

TEST_F(StressCommandsTest, PlaceWritesCp1251AsItWasRead) {
  WriteBytes(Path("poem.txt"), W("мой дом\r\nлес"));
  ASSERT_EQ(
      Run(RunPlace, {Path("poem.txt"), "--no-ask", "--no-lexicon", "--dict", Path("dict.txt"), "-o", Path("out.txt")}),
      0);
  // Neither a byte-order mark nor a final line end is added to the cp1251 text.
  EXPECT_EQ(ReadBytes(Path("out.txt")), W("м*ой д*ом\r\nл*ес"));
  // Nothing was learnt, so no dictionary file is created.
  EXPECT_FALSE(std::filesystem::exists(Path("dict.txt")));
}

TEST_F(StressCommandsTest, PlaceAsksInTextOrder) {
  WriteBytes(Path("dict.txt"), W("з*амок\r\n"));
  WriteBytes(Path("poem.txt"), "Река и поле,\nзам*ок, гора\n");
  // Река: second vowel; поле: a wrong answer, then the first; the form question
  // is closed by an empty line; гора: declined at the end of input.
  ASSERT_EQ(Run(RunPlace, {Path("poem.txt"), "--ask", "--no-lexicon", "--dict", Path("dict.txt")}, "2\n9\n1\n\n"), 0);
  // The answers are used up in this order: 2 marks Река on its second vowel, 9 is no vowel of поле
  // and the question is put again, 1 marks its first. The poem keeps its own зам*ок however the
  // form question ends.
  EXPECT_EQ(m_out.str(), "Рек*а и п*оле,\nзам*ок, гора\n");
  const std::string questions = m_err.str();
  const std::size_t reka = questions.find("ударение: Река");
  const std::size_t pole = questions.find("ударение: поле");
  const std::size_t form = questions.find("1 з*амок");
  const std::size_t gora = questions.find("ударение: гора");
  // One check for npos is enough: npos is the largest value, so an earlier question that is
  // missing fails its own EXPECT_LT below.
  ASSERT_NE(gora, std::string::npos) << questions;
  EXPECT_LT(reka, pole);
  EXPECT_LT(pole, form);
  EXPECT_LT(form, gora);
  // Closing the form question accepts both forms, which the file records as a star before the
  // first consonant: *з*амок. The declined гора is not stored.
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
  // поле has two stresses in the lexicon; the two lines' metre picks one unasked.
  EXPECT_EQ(questions.find("ударение: поле"), std::string::npos) << questions;
  const std::string first = m_out.str().substr(0, m_out.str().find(','));
  // Either stress of поле passes, since the test is about not asking and not about which stress
  // the metre prefers.
  EXPECT_TRUE(first == "Рек*а и п*оле" || first == "Рек*а и пол*е") << first;
  EXPECT_NE(m_out.str().find("кракоз"), std::string::npos);
  // The search starts at the word itself, because the star of зюз*я earlier in the line would
  // satisfy it otherwise.
  EXPECT_NE(m_out.str().find('*', m_out.str().find("кракоз")), std::string::npos);
  // The 0 keeps the stored з*юзя, and neither the guess for кракозябра nor the stresses taken from
  // the lexicon are learnt.
  EXPECT_EQ(ReadBytes(Path("dict.txt")), W("з*юзя\r\n"));

  // Enter takes the offered guess, which is learnt.
  m_out.str("");
  m_err.str("");
  WriteBytes(Path("poem.txt"), "кракозябра\n");
  ASSERT_EQ(Run(RunPlace, {Path("poem.txt"), "--ask", "--dict", Path("dict.txt")}, "\n"), 0);
  EXPECT_NE(m_err.str().find("Enter: "), std::string::npos);
  const std::string placed = m_out.str();
  ASSERT_NE(placed.find('*'), std::string::npos) << placed;
  // The last character of the output is the line end; what remains is the marked word, converted
  // to cp1251 for the comparison with the file.
  EXPECT_NE(ReadBytes(Path("dict.txt")).find(W(placed.substr(0, placed.size() - 1))), std::string::npos);
}

TEST_F(StressCommandsTest, PlaceNoAskLeavesTheStoredForm) {
  WriteBytes(Path("dict.txt"), W("з*амок\r\n"));
  WriteBytes(Path("poem.txt"), "зам*ок, гора\n");
  ASSERT_EQ(Run(RunPlace, {Path("poem.txt"), "--no-ask", "--no-lexicon", "--dict", Path("dict.txt")}), 0);
  // The mark in the poem wins for the text and the stored form wins for the dictionary. With --ask
  // and a closed question the entry would have become *з*амок instead.
  EXPECT_EQ(m_out.str(), "зам*ок, гора\n");
  EXPECT_EQ(ReadBytes(Path("dict.txt")), W("з*амок\r\n"));
}

TEST_F(StressCommandsTest, PlaceTellsWhetherTheDictionaryWasSaved) {
  WriteBytes(Path("poem.txt"), "зам*ок\n");
  // A device or a folder in the dictionary's place is said once, neither read
  // nor written; the text is still placed.
  std::filesystem::create_directory(Path("dict"));
#ifdef _WIN32
  const std::vector<std::string> dictionaries = {Path("dict")};
  // The system's own reason.
  const std::string noFolder = ErrorText(WindowsError(ERROR_PATH_NOT_FOUND));
#else
  const std::vector<std::string> dictionaries = {"/dev/null", Path("dict")};
  const std::string noFolder = "нет такого файла или папки";
#endif
  for (const std::string& dict : dictionaries) {
    // The exit status is 2 although the text was placed in full, so a script can tell that the
    // dictionary was not saved.
    EXPECT_EQ(Run(RunPlace, {Path("poem.txt"), "--no-ask", "--no-lexicon", "--dict", dict}), 2);
    EXPECT_EQ(m_out.str(), "зам*ок\n");
    EXPECT_EQ(m_err.str(), "ritmovid-cli: словарь " + dict + " — не обычный файл; он не читается и не записывается\n");
  }
  EXPECT_TRUE(std::filesystem::is_empty(Path("dict")));
  // Also when the run learnt nothing to save.
  WriteBytes(Path("plain.txt"), "гора\n");
  EXPECT_EQ(Run(RunPlace, {Path("plain.txt"), "--no-ask", "--no-lexicon", "--dict", Path("dict")}), 2);
  EXPECT_EQ(m_out.str(), "гора\n");
  // A folder that cannot be written.
  EXPECT_EQ(Run(RunPlace, {Path("poem.txt"), "--no-ask", "--no-lexicon", "--dict", Path("none/dict.txt")}), 2);
  // Here the path itself is acceptable and the writing fails, so the message differs from the one
  // above and ends with the system's reason.
  EXPECT_EQ(m_err.str(), "ritmovid-cli: не удалось записать словарь " + Path("none/dict.txt") + ": " + noFolder + "\n");
}

TEST_F(StressCommandsTest, StripRemovesEveryMark) {
  WriteBytes(Path("poem.txt"), "М*оре 🌊 мо\u0301ре в* *\r\nм\u0301ой");
  ASSERT_EQ(Run(RunStrip, {Path("poem.txt")}), 0);
  // Every star goes, even after a consonant or on its own, but U+0301 goes only after a vowel:
  // мо́ре loses it and м́ой keeps it.
  EXPECT_EQ(m_out.str(), "Море 🌊 море в \r\nм\u0301ой");
  // A dash reads standard input, and cp1251 input comes back as cp1251.
  ASSERT_EQ(Run(RunStrip, {"-"}, W("М*оре\n")), 0);
  EXPECT_EQ(m_out.str(), W("Море\n"));
}

TEST_F(StressCommandsTest, DictImportAcceptsEveryMarkForm) {
  ASSERT_EQ(Run(RunDict, {"import", StressData("import-words.txt").string(), "--dict", Path("dict.txt")}), 0)
      << m_err.str();
  // The counts must add up: 13 read = 9 added + 2 merged + 2 skipped, and the reasons in brackets
  // add up to the 2 skipped.
  EXPECT_EQ(m_out.str(),
            "прочитано 13, добавлено 9, объединено 2, пропущено 2 (без знака ударения 1, вне cp1251 1, не одно "
            "слово 0, знак не перед гласной 0)\n");
  EXPECT_EQ(ReadBytes(Path("dict.txt")), ReadBytes(StressData("import-words.expected")));

  // Into an existing dictionary, from cp1251.
  ASSERT_EQ(Run(RunDict, {"import", "-", "--dict", Path("dict.txt")}, W("ЛУГ*А\r\nм*оре\r\nмо'ре\r\n")), 0);
  // ЛУГ*А is new and stored in lower case. The other two lines are the same word with the mark
  // written in two ways, and море is already in the dictionary, so both count as merged.
  EXPECT_EQ(m_out.str(),
            "прочитано 3, добавлено 1, объединено 2, пропущено 0 (без знака ударения 0, вне cp1251 0, не одно слово "
            "0, знак не перед гласной 0)\n");
  EXPECT_NE(ReadBytes(Path("dict.txt")).find(W("\r\nлуг*а\r\nмолок*о\r\n")), std::string::npos);
}

TEST_F(StressCommandsTest, DictImportSkipsWhatTheRhythmCheckRefuses) {
  WriteBytes(Path("dict.txt"), W("м*оре\r\n"));
  // One line of an import list with the reason for which it is skipped.
  struct Case {
    const char* line;
    const char* reason;  // "" when taken in
  };
  const Case cases[] = {
      {"р*ека", ""},
      {"Стрел*а", ""},
      {"з*ам*ок", ""},
      {"ст*рела", "знак не перед гласной"},
      {"дорога*", "знак не перед гласной"},
      {"дия*", "знак не перед гласной"},
      {"*", "не одно слово"},
      {"12*34", "не одно слово"},
      {"м*оре и гора", "не одно слово"},
      {"гор*а,", "не одно слово"},
      {"гора", "без знака ударения"},
  };
  // Collects the lines so that they can be imported once more in a single run after the loop.
  std::string list;
  for (const Case& c : cases) {
    list += std::string(c.line) + "\n";
    SCOPED_TRACE(c.line);
    CSettingsGuard::Reset();  // a process of its own each time
    ASSERT_EQ(Run(RunDict, {"import", "-", "--dict", Path("one.txt")}, std::string(c.line) + "\n"), 0);
    if (*c.reason == '\0') {
      EXPECT_EQ(ReadBytes(Path("one.txt")), StringToLower(W(c.line)) + "\r\n");
    } else {
      // The total and the reason are checked apart, so a line skipped for the wrong reason fails
      // the second check.
      EXPECT_NE(m_out.str().find("пропущено 1 ("), std::string::npos) << m_out.str();
      EXPECT_NE(m_out.str().find(std::string(c.reason) + " 1"), std::string::npos) << m_out.str();
      EXPECT_FALSE(std::filesystem::exists(Path("one.txt")));
    }
    std::filesystem::remove(Path("one.txt"));
  }
  CSettingsGuard::Reset();
  ASSERT_EQ(Run(RunDict, {"import", "-", "--dict", Path("dict.txt")}, list), 0);
  // The reasons match the table above: 1 line without a mark, 4 that are not one word and 3 with
  // the mark before no vowel make 8, and 8 + 3 added = 11 read.
  EXPECT_EQ(m_out.str(),
            "прочитано 11, добавлено 3, объединено 0, пропущено 8 (без знака ударения 1, вне cp1251 0, не одно слово "
            "4, знак не перед гласной 3)\n");
  EXPECT_EQ(ReadBytes(Path("dict.txt")), W("з*ам*ок\r\nм*оре\r\nр*ека\r\nстрел*а\r\n"));
}

TEST_F(StressCommandsTest, PlaceNeverLearnsAWordTheCheckRefuses) {
  // Marks a user (or a binary file read as text) put where no vowel follows.
  WriteBytes(Path("poem.txt"), W("Летит ст*рела, дия* *и\nдорога* в пол*е\n"));
  ASSERT_EQ(Run(RunPlace, {Path("poem.txt"), "--no-ask", "--no-lexicon", "--dict", Path("dict.txt")}), 0)
      << m_err.str();
  // A refused mark is left in the text as the user put it, and the line is still placed; the lone
  // star and the one before и are gone from the output.
  EXPECT_EQ(m_out.str(), W("Летит ст*рела, дия* и\nдорога* в пол*е\n"));
  EXPECT_EQ(ReadBytes(Path("dict.txt")), W("пол*е\r\n"));
}

TEST_F(StressCommandsTest, PlaceRefusesAPoemThatIsNotText) {
  // The length 10 is given because the literal holds zero bytes, at which the constructor would
  // otherwise stop. The literal is split after \x7F because E is a hex digit and would be read as
  // part of the escape. Seven bytes come before the first zero, so the message counts from 0 when
  // it says byte 7.
  WriteBytes(Path("poem.bin"), std::string("\x7F"
                                           "ELF\x02\x01\x01\0\0\0",
                                           10) +
                                   W("дия*"));
  EXPECT_EQ(Run(RunPlace, {Path("poem.bin"), "--no-ask", "--no-lexicon", "--dict", Path("dict.txt")}), 2);
  EXPECT_EQ(m_err.str(), "ritmovid-cli: " + Path("poem.bin") +
                             " — не текст: в нём нулевой байт (байт 7); стихотворение читается в UTF-8 или cp1251\n");
  EXPECT_EQ(m_out.str(), "");
  // The poem is refused before anything is written: neither a dictionary nor a lock file is left
  // beside it.
  EXPECT_EQ(m_dir.Listing(), "poem.bin");
}

// The window loads the dictionary when it opens and saves after each
// placement; a word list imported in between stays.
TEST_F(StressCommandsTest, WindowSessionKeepsWordsImportedMeanwhile) {
  const std::string dict = Path("StressData.txt");
  WriteBytes(dict, W("м*оре\r\n"));
  CStressDatabase window;
  window.Load(dict, m_run.Questions(RuleOptions()));
  std::string word = W("Пол*е");
  window.PlaceStress(word, m_run.Questions(RuleOptions()));  // learnt from the text

  std::string list;
  std::vector<std::string> imported;
  const std::string syllables[] = {"ба", "ве", "ги", "до", "жу", "зы", "ка", "ле", "мо"};
  // Builds 68 distinct words, because i % 8 and i / 8 together differ for every i. A Cyrillic
  // letter takes two bytes in UTF-8, so substr(0, 2) is the consonant and the star lands before
  // the vowel: i = 10 gives ги + в*е + н, and i = 67 gives дом*он, which needs the ninth syllable.
  for (int i = 0; i < 68; ++i) {
    const std::string first = syllables[i % 8];
    const std::string second = syllables[i / 8];
    imported.push_back(first + second.substr(0, 2) + "*" + second.substr(2) + "н");
    list += imported.back() + "\n";
  }
  ASSERT_EQ(Run(RunDict, {"import", "-", "--dict", dict}, list), 0) << m_err.str();
  EXPECT_NE(m_out.str().find("добавлено 68"), std::string::npos) << m_out.str();

  std::string other = W("Р*ека");
  window.PlaceStress(other, m_run.Questions(RuleOptions()));  // the next placement run learns one more
  // The window has not seen the imported words, so Save must join its own entries with what the
  // file holds now; writing its memory alone would lose all 68.
  ASSERT_TRUE(window.Save());
  const std::string saved = ReadBytes(dict);
  std::set<std::string> lines;
  // Cuts the file at each CRLF and steps over its two bytes; lines are turned back to UTF-8 to
  // compare with the imported list.
  for (std::size_t start = 0, end = 0; (end = saved.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.insert(U(saved.substr(start, end - start)));
  }
  std::set<std::string> expected(imported.begin(), imported.end());
  expected.insert({"м*оре", "пол*е", "р*ека"});
  EXPECT_EQ(lines, expected);
  // After the save the window holds the joined dictionary too, not just the file.
  EXPECT_EQ(window.GetFileBytes(), saved);
}

TEST_F(StressCommandsTest, DictionaryProblemsAreSaid) {
  // Held by another program beyond the wait.
  WriteBytes(Path("dict.txt"), W("м*оре\r\n"));
  {
    CFileLock other;
    std::error_code error;
    // A zero wait takes the lock at once or fails, so the command below is sure to meet a held
    // lock.
    ASSERT_TRUE(other.Acquire(Path("dict.txt.lock"), std::chrono::milliseconds(0), error));
    // The command's dictionary waits as long as any program's does.
    EXPECT_EQ(Run(RunDict, {"import", "-", "--dict", Path("dict.txt")}, "р*ека\n"), 2);
    // The message names the lock file and the 5 seconds waited, so this test really takes that
    // long.
    EXPECT_EQ(m_err.str(), "ritmovid-cli: не удалось записать словарь " + Path("dict.txt") +
                               ": другая программа держала его блокировку " + Path("dict.txt.lock") +
                               " 5 с; ничего не записано\n");
    EXPECT_EQ(ReadBytes(Path("dict.txt")), W("м*оре\r\n"));
  }
  // Not a file: said, and the list is not imported.
  std::filesystem::create_directory(Path("folder"));
  EXPECT_EQ(Run(RunDict, {"import", "-", "--dict", Path("folder")}, "р*ека\n"), 2);
  EXPECT_EQ(m_err.str(),
            "ritmovid-cli: словарь " + Path("folder") + " — не обычный файл; он не читается и не записывается\n");
  // Unlike place, which still prints its text, import has nothing to deliver without a dictionary
  // and prints no counts.
  EXPECT_EQ(m_out.str(), "");
  EXPECT_TRUE(std::filesystem::is_empty(Path("folder")));
}

TEST_F(StressCommandsTest, UsageErrors) {
  EXPECT_EQ(Run(RunDict, {}), 2);
  EXPECT_EQ(Run(RunDict, {"export"}), 2);
  EXPECT_EQ(Run(RunDict, {"import"}), 2);
  // Standard input cannot give both the poem and the answers to the questions.
  EXPECT_EQ(Run(RunPlace, {"-", "--ask"}), 2);
  EXPECT_EQ(Run(RunPlace, {Path("missing.txt"), "--no-ask"}), 2);
  EXPECT_EQ(Run(RunStrip, {Path("a"), Path("b")}), 2);
  EXPECT_EQ(Run(RunDict, {"import", Path("missing.txt"), "--dict", Path("dict.txt")}), 2);
  EXPECT_EQ(Run(RunDict, {"import", "-", "--dict", Path("no-folder/dict.txt")}, "м*оре\n"), 2);
  // Run clears the streams each time, so this looks at the message of the last command, whose
  // dictionary folder does not exist.
  EXPECT_NE(m_err.str().find("не удалось записать словарь"), std::string::npos);
}

}  // namespace
