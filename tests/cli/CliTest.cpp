// The commands run in-process, with their standard streams in strings.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "cli/CliArgs.h"
#include "cli/CliCommands.h"
#include "cli/CliText.h"
#include "cli/InProcess.h"
#include "common/Archive.h"
#include "common/LineSource.h"
#include "meter/PoemSize.h"
#include "report/ReportPage.h"
#include "support/SettingsGuard.h"
#include "support/TempDir.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using namespace report_page;

namespace {

// Calls the commands as functions through Invoke, which passes arguments and standard input and
// returns the status with both output streams as strings. Tests put poems into a temporary
// directory or on standard input, run a command and compare its streams, its report file or its
// parsed JSON with what is expected. The current directory and g_Settings are shared with the
// commands, so the fixture holds a directory of its own and a settings guard, and tests that need
// the default options assign them first. Decoding, escaping for the terminal and argument parsing
// are tested directly, without a command.
std::string Example(const std::string& name) { return std::string(RITMOVID_EXAMPLES) + "/" + name; }

// The report of the library for a UTF-8 poem, with the options as they stand.
std::string LibraryReport(const std::string& utf8) {
  CPoem poem;
  // EXPECT and not ASSERT: a fatal assertion returns without a value, so it does not compile in a
  // function that returns a string. A refused poem is recorded as a failure and the function goes
  // on.
  EXPECT_FALSE(poem.ReadText(CTextLines(DecodeText(utf8, CTextEncoding::Auto))).IsRefused());
  return CheckPoem(poem, g_Settings);
}

// The directory starts empty, so its listing shows exactly what the test and the commands wrote.
// Members are destroyed in reverse order: the directory goes first, then the settings guard.
class CliTest : public ::testing::Test {
 protected:
  CSettingsGuard m_guard;
  CTempDir m_dir{true};  // the current directory, where Result.htm and Settings.dat live
};

// Sends every example through the library, check and scan. The file that check writes must equal
// the library's report byte for byte, so the command may add nothing of its own; scan must then
// name the same foot at every position of the stanza.
TEST_F(CliTest, ExamplesThroughLibraryAndTool) {
  struct Case {
    const char* file;
    const char* foot;
    bool corrected;  // some line is shown with syllables missing
  };
  const Case cases[] = {
      {"iamb.txt", "ямб", false},
      {"trochee.txt", "хорей", false},
      {"dactyl.txt", "дактиль", false},
      {"amphibrach.txt", "амфибрахий", false},
      {"anapaest.txt", "анапест", false},
      {"dolnik.txt", "дольник", false},
      {"iamb-missing-syllable.txt", "ямб", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string report = LibraryReport(ReadBytes(Example(c.file)));

    const CRun check = Invoke(RunCheck, {Example(c.file)});
    EXPECT_EQ(check.status, kExitOk) << check.err;
    EXPECT_EQ(check.out, "");
    EXPECT_EQ(ReadBytes("Result.htm"), report);

    const CRun scan = Invoke(RunScan, {Example(c.file)});
    ASSERT_EQ(scan.status, kExitOk) << scan.err;
    const auto json = nlohmann::json::parse(scan.out);
    EXPECT_TRUE(json["recognised"].get<bool>());
    for (const auto& position : json["positions"]) {
      EXPECT_EQ(position["footName"], c.foot);
    }
    bool corrected = false;
    for (const auto& line : json["lines"]) {
      // A line that is not verse has no "corrected" key, and reading a missing key of a const
      // nlohmann::json is undefined behaviour, so "verse" has to be tested first.
      corrected = corrected || (line["verse"].get<bool>() && line["corrected"] != "");
    }
    EXPECT_EQ(corrected, c.corrected);
  }
}

TEST_F(CliTest, WorkedExampleReportFromTheTool) {
  // The expected page holds for the default options, so they are set here whatever the process had
  // before.
  g_Settings = CSettings();
  WriteBytes("poem.txt", kFourLinesLong);
  ASSERT_EQ(Invoke(RunCheck, {"poem.txt", "-o", "page.htm"}).status, kExitOk);
  // Both sides go through U, from cp1251 to UTF-8, so that a mismatch is printed as readable
  // Russian.
  EXPECT_EQ(U(ReadBytes("page.htm")), U(WorkedExampleLongPage()));
  // With -o the report goes to page.htm instead of Result.htm, not in addition to it.
  EXPECT_EQ(m_dir.Listing(), "page.htm poem.txt");
}

TEST_F(CliTest, ScanJsonShape) {
  // The output is compared as text and not parsed, so the order of the keys is fixed along with
  // the values. The row of asterisks stays in "lines" as a line that is not verse, and it also
  // parts the rhymes: the first line gets "-", although the same four lines without the row rhyme
  // as AAAA.
  const std::string poem = "Вод*а беж*ит\n* * *\nЛун*а гор*ит\nТум*ан леж*ит\nРек*а молч*ит\n";
  const CRun scan = Invoke(RunScan, {"-"}, poem);
  ASSERT_EQ(scan.status, kExitOk) << scan.err;
  // A stanza of two lines has two positions, and the four verse lines fall two to each, hence
  // "count":2.
  const std::string position =
      R"({"foot":0,"footName":"ямб","stresses":2,"patternLength":4,"pattern":"-/|-/","count":2,"profile":[100,100],"formula":"Я2"})";
  // The lines share one metre, so the text, the syllables and the rhyme letter are all that varies
  // between them.
  const auto verse = [](const std::string& text, const std::string& syllables, const char* rhyme) {
    return R"({"text":")" + text + R"(","verse":true,"syllables":[)" + syllables +
           R"(],"scheme":"-/-/","syllableCount":4,"foot":0,"footName":"ямб","stresses":2,"patternLength":4,)"
           R"("pattern":"-/|-/","score":100,"corrected":"","clausula":0,"rhyme":")" +
           rhyme + R"(","metre":"Я2м"})";
  };
  // The pairs number verse lines from 0 and pass over the asterisks: pair [1,2] is Луна with
  // Туман, which stand at 2 and 3 in "lines". The newline that ends the poem makes the empty last
  // entry.
  const std::string expected =
      R"({"recognised":true,"sameStresses":true,"stanzaLength":2,"positions":[)" + position + "," + position +
      R"(],"lines":[)" + verse("Вод*а беж*ит", R"("Во","да ","бе","жит")", "-") +
      R"(,{"text":"* * *","verse":false},)" + verse("Лун*а гор*ит", R"("Лу","на ","го","рит")", "A") + "," +
      verse("Тум*ан леж*ит", R"("Ту","ман ","ле","жит")", "A") + "," +
      verse("Рек*а молч*ит", R"("Ре","ка ","мол","чит")", "A") +
      R"(,{"text":"","verse":false}],"rhymeScheme":"-AAA","rhymePairs":[)"
      R"({"lines":[1,2],"kind":"exact"},{"lines":[1,3],"kind":"exact"},{"lines":[2,3],"kind":"exact"}]})" +
      "\n";
  EXPECT_EQ(scan.out, expected);
}

// What the tool makes of the bytes of a poem.
TEST_F(CliTest, PlaceBeforeTheCheck) {
  // Ordinary words without marks, a homograph (глаза) that the metre settles
  // and a word the lexicon lacks (шмыгарка) whose guess the metre contradicts.
  const std::string poem =
      "Глаза твои полны огня,\nИ тихо музыка плыла,\nТы снова смотришь на меня,\n"
      "Шмыгарка в поле не пришла.\n";
  const std::string note = "строк без единого знака ударения: 4";

  // A poem without marks is still analysed and the status is kExitOk. The note goes to standard
  // error, so standard output remains pure JSON that a program can parse.
  const CRun plain = Invoke(RunScan, {"-"}, poem);
  ASSERT_EQ(plain.status, kExitOk);
  EXPECT_NE(plain.err.find(note), std::string::npos) << plain.err;
  EXPECT_NE(plain.err.find("--place"), std::string::npos);
  EXPECT_FALSE(nlohmann::json::parse(plain.out)["lines"][0].contains("guessed"));

  const CRun placed = Invoke(RunScan, {"-", "--place"}, poem);
  ASSERT_EQ(placed.status, kExitOk);
  EXPECT_EQ(placed.err, "");
  // ordered_json keeps the keys in the order they were written. Plain nlohmann::json sorts them by
  // name, so "verse" would come last and the checks on the two final keys below would fail.
  const auto json = nlohmann::ordered_json::parse(placed.out);
  EXPECT_TRUE(json["recognised"].get<bool>());
  EXPECT_EQ(json["positions"][0]["footName"], "ямб");
  const auto& lines = json["lines"];
  EXPECT_EQ(lines[0]["text"], "Глаз*а тво*и полн*ы огн*я,");
  // глаза got its mark from the metre and does not count as guessed. The key is present all the
  // same, with an empty array, so a reader need not test for it on a verse line of a placed poem.
  EXPECT_EQ(lines[0]["guessed"], nlohmann::json::array());
  // "guessed" and its reasons under "doubt" come after the keys of every verse line.
  EXPECT_EQ(std::prev(lines[3].end()).key(), "doubt");
  EXPECT_EQ(std::prev(lines[3].end(), 2).key(), "guessed");
  EXPECT_EQ(lines[3]["guessed"], nlohmann::json::parse(R"(["Шмыг*арка"])")) << lines[3].dump();
  EXPECT_EQ(lines[3]["doubt"], nlohmann::json::parse(R"(["unknown"])"));
  // The rhymes read the placed marks; without them no line rhymes.
  EXPECT_EQ(json["rhymeScheme"], "ABAB");
  EXPECT_EQ(nlohmann::json::parse(plain.out)["rhymeScheme"], "----");

  // check --place writes the report of the placed text and no dictionary.
  const CRun check = Invoke(RunCheck, {"-", "--place", "-o", "-"}, poem);
  ASSERT_EQ(check.status, kExitOk);
  EXPECT_EQ(check.err, "");
  EXPECT_NE(check.out.find("</html>"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("StressData.txt"));
  // The note is not peculiar to scan: check gives it too, and on standard error, where it cannot
  // mix with a report sent to standard output.
  const CRun unplaced = Invoke(RunCheck, {"-", "-o", "-"}, poem);
  EXPECT_NE(unplaced.err.find(note), std::string::npos);
}

TEST_F(CliTest, PlacedRhymesReadTheRestoredYo) {
  // растет is растёт: it rhymes with восход exactly, and the text keeps its е.
  const std::string poem =
      "Над морем тихим встал восход,\nИ ветер пел среди ветвей,\nИ в поле тихо рожь растет,\n"
      "И всё светлей, и всё теплей.\n";
  const CRun placed = Invoke(RunScan, {"-", "--place"}, poem);
  ASSERT_EQ(placed.status, kExitOk);
  const auto json = nlohmann::json::parse(placed.out);
  EXPECT_NE(json["lines"][2]["text"].get<std::string>().find("раст*ет"), std::string::npos) << json["lines"][2];
  EXPECT_EQ(json["rhymeScheme"], "ABAB");
  // ABAB over four lines makes exactly two pairs, 0 with 2 and 1 with 3. ASSERT stops the test
  // before the indexing below can reach past the end of the array.
  ASSERT_EQ(json["rhymePairs"].size(), 2U);
  EXPECT_EQ(json["rhymePairs"][0]["lines"], nlohmann::json::parse("[0,2]"));
  EXPECT_EQ(json["rhymePairs"][0]["kind"], "exact");

  // The same marks typed by hand, without placement: the rhyme reads the same ё.
  const std::string marked =
      "Над м*орем т*ихим вст*ал восх*од,\nИ в*етер п*ел сред*и ветв*ей,\n"
      "И в п*оле т*ихо р*ожь раст*ет,\nИ вс*ё светл*ей, и вс*ё тепл*ей.\n";
  const CRun typed = Invoke(RunScan, {"-"}, marked);
  ASSERT_EQ(typed.status, kExitOk);
  const auto typedJson = nlohmann::json::parse(typed.out);
  EXPECT_EQ(typedJson["rhymeScheme"], "ABAB");
  EXPECT_EQ(typedJson["rhymePairs"][0]["kind"], "exact");
  // And so does every other command: the table's scheme and the report's.
  const CRun table = Invoke(RunTable, {"-"}, marked);
  ASSERT_EQ(table.status, kExitOk);
  // The table puts its fields between tabs and writes the scheme in small letters. With the tabs
  // included, the search matches the whole field and not a piece of a longer scheme.
  EXPECT_NE(table.out.find("\tabab\t"), std::string::npos) << table.out;
}

TEST(DecodeText, Cases) {
  struct Case {
    const char* name;
    std::string bytes;
    CTextEncoding encoding;
    std::string text;  // UTF-8 of the cp1251 result
  };
  // Auto takes bytes as UTF-8 if they are valid and as cp1251 otherwise; a named encoding is
  // obeyed even where the other fits. D0 92 is В in UTF-8, but as forced cp1251 it is two
  // characters, Р and ’. The other way round, Во in cp1251 is C2 EE, two lead bytes with nothing
  // to follow them, and each becomes a question mark.
  const Case cases[] = {
      {"UTF-8", "Вод*а", CTextEncoding::Auto, "Вод*а"},
      {"byte-order mark skipped", "\xEF\xBB\xBFВод*а", CTextEncoding::Auto, "Вод*а"},
      {"combining accent becomes a mark", "мо\xCC\x81ре", CTextEncoding::Auto, "м*оре"},
      {"cp1251 when not UTF-8", W("Вод*а"), CTextEncoding::Auto, "Вод*а"},
      {"forced cp1251", "\xD0\x92", CTextEncoding::Cp1251, "Р’"},
      {"forced UTF-8 on cp1251 bytes", W("Во"), CTextEncoding::Utf8, "??"},
      {"byte-order mark kept as cp1251", "\xEF\xBB\xBF", CTextEncoding::Cp1251, "п»ї"},
      {"line ends untouched", "a\r\nb\rc\n", CTextEncoding::Auto, "a\r\nb\rc\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(U(DecodeText(c.bytes, c.encoding)), c.text) << c.name;
  }
  CTextEncoding encoding = CTextEncoding::Auto;
  EXPECT_TRUE(ParseEncoding("UTF-8", encoding));
  EXPECT_EQ(encoding, CTextEncoding::Utf8);
  EXPECT_TRUE(ParseEncoding("cp1251", encoding));
  EXPECT_EQ(encoding, CTextEncoding::Cp1251);
  EXPECT_FALSE(ParseEncoding("koi8-r", encoding));
}

TEST_F(CliTest, LinesEndAsInTheEditField) {
  // Five lines whatever the line ends; the fifth, empty, is not verse.
  for (const char* ends : {"\n", "\r\n", "\r"}) {
    std::string poem;
    for (const char* line : {"Вод*а беж*ит", "Лун*а гор*ит", "Тум*ан леж*ит", "Рек*а молч*ит"}) {
      poem += std::string(line) + ends;
    }
    const CRun scan = Invoke(RunScan, {"-"}, poem);
    ASSERT_EQ(scan.status, kExitOk);
    const auto lines = nlohmann::json::parse(scan.out)["lines"];
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4]["verse"], false);
  }
  // A line is cut at 256 bytes of cp1251 text, marks included.
  const std::string longLine = "Вод*а беж*ит " + std::string(300, 'x');
  const CRun scan = Invoke(RunScan, {"-"}, longLine + "\nЛун*а гор*ит\nТум*ан леж*ит\nРек*а молч*ит");
  ASSERT_EQ(scan.status, kExitOk);
  EXPECT_EQ(W(nlohmann::json::parse(scan.out)["lines"][0]["text"].get<std::string>()).size(), 256u);
}

TEST_F(CliTest, ExitStatusesAndMessages) {
  WriteBytes("poem.txt", "Вод*а беж*ит\nЛун*а гор*ит\nТум*ан леж*ит\nРек*а молч*ит");
  WriteBytes("short.txt", "Вод*а\nЛун*а\nРек*а");
  // The star in the second line stands before a consonant, which makes the mark malformed, and the
  // refusal quotes that line.
  WriteBytes("marks.txt", "Вод*а\nм*р да\nРек*а\nТрав*а");
  WriteBytes("latin.txt", "Snow falls\non the hill\nand the wind\nis still\n");
  WriteBytes("three.txt", "Вод*а\nЛун*а\n\nРек*а\n");
  fs::create_directory("folder");
  struct Case {
    const char* name;
    CCommand command;
    std::vector<std::string> args;
    int status;
    std::string err;  // a part of standard error
  };
  // kExitUsage covers wrong arguments and files that cannot be read or written; kExitRefused means
  // that the poem was read but cannot be checked. The messages are searched for as parts, because
  // more may follow them, such as the system's reason after the name of a file.
  const Case cases[] = {
      {"no poem", RunCheck, {}, kExitUsage, "check: нужно одно стихотворение (POEM)"},
      {"no poem to scan", RunScan, {}, kExitUsage, "scan: нужны стихотворения или папки"},
      {"threads not a number", RunScan, {"poem.txt", "-j", "x"}, kExitUsage, "-j: число потоков"},
      {"no threads", RunScan, {"poem.txt", "poem.txt", "-j", "0"}, kExitUsage, "-j: число потоков"},
      {"unknown option", RunCheck, {"poem.txt", "--colour"}, kExitUsage, "неизвестный параметр --colour"},
      {"option without value", RunCheck, {"poem.txt", "-o"}, kExitUsage, "параметру -o нужно значение"},
      {"unknown encoding", RunScan, {"poem.txt", "--encoding", "koi8-r"}, kExitUsage, "неизвестная кодировка koi8-r"},
      {"missing poem", RunCheck, {"nothing.txt"}, kExitUsage, "не удалось прочитать nothing.txt"},
      {"poem is a folder", RunCheck, {"folder"}, kExitUsage, "не удалось прочитать folder"},
      {"folder without poems", RunScan, {"folder"}, kExitUsage, "в папке folder нет ни одного файла *.txt"},
      {"missing settings",
       RunCheck,
       {"poem.txt", "--settings", "none.dat"},
       kExitUsage,
       "не удалось прочитать none.dat"},
      {"settings is a folder",
       RunCheck,
       {"poem.txt", "--settings", "folder"},
       kExitUsage,
       "не удалось прочитать folder"},
      {"unwritable output", RunCheck, {"poem.txt", "-o", "folder"}, kExitUsage, "не удалось записать folder"},
      {"output in a missing folder",
       RunCheck,
       {"poem.txt", "-o", "no/r.htm"},
       kExitUsage,
       "не удалось записать no/r.htm"},
      {"too few lines", RunCheck, {"short.txt"}, kExitRefused, "Ошибка: В тексте должно быть не менее четырех строк\n"},
      {"too few lines, scan",
       RunScan,
       {"short.txt"},
       kExitRefused,
       "Ошибка: В тексте должно быть не менее четырех строк\n"},
      {"malformed mark", RunCheck, {"marks.txt"}, kExitRefused, "Неправильно поставлено ударение: м*р да\n"},
      // Enough lines, too few with a vowel: the message, then why they do not count.
      {"no Russian vowel",
       RunCheck,
       {"latin.txt"},
       kExitRefused,
       "Ошибка: В тексте должно быть не менее четырех строк\n"
       "ritmovid-cli: Ни в одной строке нет русской гласной: считаются только строки с ними.\n"},
      {"three lines with a vowel",
       RunCheck,
       {"three.txt"},
       kExitRefused,
       "строк\nritmovid-cli: Строк с русскими гласными — 3: считаются только они.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CRun run = Invoke(c.command, c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    // A command that fails prints nothing to standard output, so a program reading the JSON or the
    // report gets no half of one.
    EXPECT_EQ(run.out, "");
  }
  // Nothing was written by any of them.
  EXPECT_EQ(m_dir.Listing(), "folder latin.txt marks.txt poem.txt short.txt three.txt");
  // Here the whole of standard error is compared. The file has three lines in all, so the plain
  // message says enough and no remark about vowels may follow it, unlike three.txt, where a fourth
  // line is there but does not count.
  const CRun refused = Invoke(RunCheck, {"short.txt"});
  EXPECT_EQ(refused.err, "Ошибка: В тексте должно быть не менее четырех строк\n");

  for (const CCommand command : {RunCheck, RunScan}) {
    const CRun help = Invoke(command, {"--help"});
    EXPECT_EQ(help.status, kExitOk);
    EXPECT_TRUE(help.out.starts_with("Usage: ritmovid-cli "));
  }
}

// Input meant to harm: nothing from it reaches the terminal as a control
// character, text that is not text is refused, and file errors say why.
TEST_F(CliTest, HostileInput) {
  const std::string poem = "Вод*а беж*ит\nЛун*а гор*ит\nТум*ан леж*ит\nРек*а молч*ит\n";
  // The length is given because a string built from the bare literal would end at its first NUL
  // and add nothing.
  WriteBytes("nul.txt", poem + std::string("\0\0", 2));
  // These are the bytes FF FE 12 04 0A 00. The first zero is the sixth byte, which the message
  // calls 5, as it counts from 0. UTF-16 is thus refused by the same rule as any other text with a
  // NUL.
  WriteBytes("utf16.txt", std::string("\xFF\xFE\x12\x04\n\0", 6));
  // The malformed mark makes check quote this line, which is how the ESC and BEL bytes in it would
  // get to the terminal.
  WriteBytes("escape.txt", "Вод*а\nм*р \x1B[2J\x07да\nРек*а\nТрав*а");
  WriteBytes("evil\x1B]0;owned\x07.txt", poem);
  struct Case {
    const char* name;
    CCommand command;
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string err;  // the whole of standard error
  };
  // A doubled backslash in an expected message is one backslash in the output: the tool must print
  // the four visible characters \x1B in place of the ESC byte. Names of files are escaped in the
  // same way as lines of the poem, and the size limit holds for the settings file as well as for
  // the poem.
  const Case cases[] = {
      {"NUL bytes",
       RunCheck,
       {"nul.txt"},
       "",
       kExitUsage,
       "ritmovid-cli: nul.txt — не текст: в нём нулевой байт (байт " + std::to_string(poem.size()) +
           "); стихотворение читается в UTF-8 или cp1251\n"},
      {"UTF-16",
       RunScan,
       {"utf16.txt"},
       "",
       kExitUsage,
       "ritmovid-cli: utf16.txt — не текст: в нём нулевой байт (байт 5); стихотворение читается в UTF-8 или cp1251\n"},
      {"NUL bytes on стандартный ввод",
       RunScan,
       {"-"},
       std::string("a\0", 2),
       kExitUsage,
       "ritmovid-cli: стандартный ввод — не текст: в нём нулевой байт (байт 1); стихотворение читается в UTF-8 "
       "или cp1251\n"},
      {"control characters in a line",
       RunCheck,
       {"escape.txt"},
       "",
       kExitRefused,
       "Неправильно поставлено ударение: м*р \\x1B[2J\\x07да\n"},
      {"control characters in a file name",
       RunCheck,
       {"no\x1B[31m\r\n.txt"},
       "",
       kExitUsage,
       "ritmovid-cli: не удалось прочитать no\\x1B[31m\\r\\n.txt: нет такого файла или папки\n"},
      {"the system's reason",
       RunScan,
       {"x.txt"},
       "",
       kExitUsage,
       "ritmovid-cli: не удалось прочитать x.txt: нет такого файла или папки\n"},
      {"settings that never end",
       RunCheck,
       {"-", "--settings", "/dev/zero"},
       poem,
       kExitUsage,
       "ritmovid-cli: /dev/zero больше 64 МБ; не прочитан\n"},
      {"output to a folder",
       RunCheck,
       {"-", "-o", "."},
       poem,
       kExitUsage,
       "ritmovid-cli: не удалось записать .: это папка\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CRun run = Invoke(c.command, c.args, c.input);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
  // A file name with control characters is still a name.
  EXPECT_EQ(Invoke(RunScan, {"evil\x1B]0;owned\x07.txt"}).status, kExitOk);
  // Too much on standard input.
  const CRun huge = Invoke(RunScan, {"-"}, std::string(kMaxInputBytes + 1, 'a'));
  EXPECT_EQ(huge.status, kExitUsage);
  EXPECT_EQ(huge.err, "ritmovid-cli: стандартный ввод больше 64 МБ; не прочитан\n");
}

TEST(EscapeForTerminal, Cases) {
  // Valid UTF-8 passes unchanged except for control characters, and C1 controls count as such even
  // when properly encoded: C2 9B is escaped, while C2 A0 stays. Bytes that are not UTF-8 are
  // escaped one by one. Some literals are split in two because a hex escape takes in all the hex
  // digits that follow: in one piece, \x9B and the 1 would be read as a single number.
  const std::pair<std::string, std::string> cases[] = {
      {"м*оре, café 🌊", "м*оре, café 🌊"},
      {"a\x1B[2Jb", "a\\x1B[2Jb"},
      {"\t\r\n\x7F", "\\t\\r\\n\\x7F"},
      {std::string("\0", 1), "\\x00"},
      {"\xC2\x9B"
       "1m",
       "\\xC2\\x9B1m"},          // C1 control: CSI
      {"\xC2\xA0", "\xC2\xA0"},  // no-break space stays
      {"\x9B"
       "1m\xFF",
       "\\x9B1m\\xFF"},   // not UTF-8
      {"\xD0", "\\xD0"},  // cut sequence
  };
  for (const auto& [in, out] : cases) {
    EXPECT_EQ(EscapeForTerminal(in), out) << in;
  }
}

TEST_F(CliTest, RefusedPoemLeavesTheOldReport) {
  WriteBytes("Result.htm", "old");
  // The refusal has to come before the output file is opened for writing, since opening it would
  // already empty the last good report.
  EXPECT_EQ(Invoke(RunCheck, {"-"}, "Вод*а\nЛун*а").status, kExitRefused);
  EXPECT_EQ(ReadBytes("Result.htm"), "old");
}

TEST_F(CliTest, StandardInputAndOutput) {
  g_Settings = CSettings();
  const CRun run = Invoke(RunCheck, {"-", "-o", "-"}, kFourLines);
  EXPECT_EQ(run.status, kExitOk) << run.err;
  EXPECT_EQ(U(run.out), U(WorkedExamplePage()));
  // With a dash for both the poem and the report the command leaves no file at all.
  EXPECT_EQ(m_dir.Listing(), "");
}

TEST_F(CliTest, OptionsComeFromTheSettingsFile) {
  CSettings off;
  off.m_splitSyllables = off.m_countStresses = off.m_drawScheme = off.m_findMetre = off.m_findFaults = 0;
  CArchive ar;
  // The bytes come from Serialize itself, so the test follows the format of the settings file
  // without spelling it out.
  off.Serialize(ar);
  const std::string offBytes = ar.GetBuffer();
  WriteBytes("poem.txt", kFourLines);

  // Settings.dat of the current directory.
  g_Settings = CSettings();
  WriteBytes("Settings.dat", offBytes);
  ASSERT_EQ(Invoke(RunCheck, {"poem.txt"}).status, kExitOk);
  const std::string shortPage = ReadBytes("Result.htm");
  EXPECT_EQ(shortPage.find(W("Схема")), std::string::npos);
  EXPECT_EQ(shortPage.find(W("Ошибок нет")), std::string::npos);

  // --settings reads another file instead.
  g_Settings = CSettings();
  fs::create_directory("other");
  CSettings on;
  CArchive onArchive;
  on.Serialize(onArchive);
  WriteBytes("other/on.dat", onArchive.GetBuffer());
  // Settings.dat with its options switched off still lies in the current directory, so a full page
  // shows that the named file is read in its place.
  ASSERT_EQ(Invoke(RunCheck, {"poem.txt", "--settings", "other/on.dat", "-o", "full.htm"}).status, kExitOk);
  EXPECT_EQ(U(ReadBytes("full.htm")), U(WorkedExamplePage()));

  // A damaged Settings.dat is read as far as it goes, as the window reads it.
  g_Settings = CSettings();
  // The cut file still switches the metre off, so its name is gone from the page, while the option
  // behind "Ошибок нет" lies past the cut and keeps its default. The page shows a mixture, and the
  // damage does not make the command fail.
  WriteBytes("Settings.dat", offBytes.substr(0, 30));  // only m_checksize is complete
  ASSERT_EQ(Invoke(RunCheck, {"poem.txt"}).status, kExitOk);
  const std::string page = ReadBytes("Result.htm");
  EXPECT_EQ(page.find(W("2-стопный ямб")), std::string::npos);
  EXPECT_NE(page.find(W("Ошибок нет")), std::string::npos);

  // The seventh option adds the table of rhymes and line endings.
  g_Settings = CSettings();
  // The object still holds the defaults, so this option is the one difference from the worked
  // example.
  on.m_showRhymes = 1;
  CArchive rhymeArchive;
  on.Serialize(rhymeArchive);
  WriteBytes("other/rhyme.dat", rhymeArchive.GetBuffer());
  ASSERT_EQ(Invoke(RunCheck, {"poem.txt", "--settings", "other/rhyme.dat", "-o", "rhyme.htm"}).status, kExitOk);
  const std::string rhymePage = ReadBytes("rhyme.htm");
  // The table is added ahead of the end of the page, so the comparison leaves out the last 18
  // bytes of the worked example and requires everything before them to be the same.
  EXPECT_TRUE(rhymePage.starts_with(WorkedExamplePage().substr(0, WorkedExamplePage().size() - 18)));
  EXPECT_NE(rhymePage.find(W("Рифмы и окончания строк")), std::string::npos);
}

// Random poems through check: every one ends with 0 or 1 and a report or a
// message, never a crash (the sanitizer build checks the memory).
TEST_F(CliTest, RandomPoems) {
  // The seed is fixed and the C++ standard defines the sequence of mt19937, so every run makes the
  // same 150 poems. Plain remainders are used below because the results of the standard
  // distributions differ between libraries.
  std::mt19937 random(4242);
  // The mixture is meant to meet awkward neighbours: vowels with and without a star, the
  // characters < and & that HTML treats specially, and a combining acute that may follow a
  // consonant, a space or nothing.
  const std::vector<std::string> pieces = {"а",  "о",  "у",  "и",  "ы", "я", "б", "в", "к", "л", "м", "р", "т",
                                           "*а", "*о", "*е", "*ё", " ", " ", "-", ",", "«", "<", "&", "x", "\xCC\x81"};
  int finished = 0;
  for (int round = 0; round < 150; ++round) {
    std::string poem;
    // From 3 to 11 lines. Three are too few for check, so some poems are sure to be refused.
    const int lines = 3 + static_cast<int>(random() % 9);
    for (int i = 0; i < lines; ++i) {
      const int length = static_cast<int>(random() % 22);
      for (int j = 0; j < length; ++j) {
        poem += pieces[random() % pieces.size()];
      }
      if (random() % 40 == 0) {
        poem += "*";  // a mark before no vowel
      }
      poem += random() % 5 == 0 ? "\r\n" : "\n";
    }
    const CRun run = Invoke(RunCheck, {"-", "-o", "-"}, poem);
    ASSERT_TRUE(run.status == kExitOk || run.status == kExitRefused) << poem;
    // Comparing the two conditions checks both directions: an accepted poem has a complete page,
    // and a refused one has no page on standard output.
    EXPECT_EQ(run.status == kExitOk, run.out.ends_with("</html>\r\n")) << poem;
    // Besides the note on lines without marks, only a refusal writes to standard error.
    std::string err;
    // The note can accompany an accepted poem as well as a refused one, so it is taken out before
    // the text is used to tell them apart.
    std::istringstream errLines(run.err);
    for (std::string errLine; std::getline(errLines, errLine);) {
      if (errLine.find("строк без единого знака ударения") == std::string::npos) {
        err += errLine;
      }
    }
    EXPECT_EQ(run.status == kExitRefused, !err.empty()) << poem;
    finished += run.status == kExitOk ? 1 : 0;
  }
  // Without this floor the test would pass even if every poem were refused and no report were ever
  // built.
  EXPECT_GT(finished, 30);  // most poems get as far as the report
}

}  // namespace

namespace {

TEST(CliArgs, Parse) {
  // The last field says whether the option takes a value. One of each kind is enough to reach the
  // rules below.
  const std::vector<CCliOption> options = {{"output", "-o", true}, {"help", "-h", false}};
  struct Case {
    std::vector<std::string> args;
    bool ok;
    std::string output;  // value of --output, "" when absent
    std::vector<std::string> positional;
  };
  // The value of a long option starts after the first equals sign, so --output=a=b gives a=b. A
  // lone dash is an ordinary argument and may also be a value, which lets it stand for a standard
  // stream. After -- everything is positional, even --help. An option that takes no value refuses
  // one in either form, -hx or --help=1.
  const Case cases[] = {
      {{"poem", "-o", "out"}, true, "out", {"poem"}},
      {{"--output=a=b", "poem"}, true, "a=b", {"poem"}},
      // A short option's value may be attached, as in -j4 and -j=4.
      {{"-oout", "poem"}, true, "out", {"poem"}},
      {{"-o=out"}, true, "out", {}},
      {{"-o="}, true, "", {}},
      {{"-hx"}, false, "", {}},
      {{"-", "--output", "-"}, true, "-", {"-"}},
      {{"--", "-o", "--help"}, true, "", {"-o", "--help"}},
      {{"--help=1"}, false, "", {}},
      {{"-x"}, false, "", {}},
      {{"--output"}, false, "", {}},
  };
  for (const Case& c : cases) {
    CCliArgs parsed;
    std::string error;
    // The first argument names the case in a failure, so a row must not have an empty list.
    EXPECT_EQ(parsed.Parse(c.args, options, error), c.ok) << c.args[0];
    if (c.ok) {
      EXPECT_EQ(parsed.Value("output"), c.output);
      EXPECT_EQ(parsed.Positional(), c.positional);
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
}

}  // namespace
