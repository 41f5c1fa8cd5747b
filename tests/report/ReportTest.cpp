/*
 * Checks the bytes of the HTML report for poems whose analysis is filled in by hand, so a failure
 * points at the report and not at the metre search. The fixture's tests set the global options,
 * call FillPoem with one result per verse line, then compare the output of Report with cells and
 * rows built by the helpers in report_page. Some compare whole pages, others look for fragments
 * that must or must not occur. The options have to be set before Report is called, because
 * g_Settings is passed to it at that moment. The last two tests need no fixture: they exercise
 * AppendCell and the poem's longest syllable count directly.
 */
#include <gtest/gtest.h>

#include "ReportPage.h"
#include "common/LineSource.h"
#include "support/SettingsGuard.h"
#include "support/TestSupport.h"

using namespace report_page;

namespace {

// Colour names as they appear in the font tags, kept short because the expected rows repeat them
// so often.
const std::string B = "Black";
const std::string Wh = "White";
const std::string S = "Silver";
const std::string Bl = "Blue";
const std::string R = "Red";

// A faultless line: four syllables, two iambic feet, and the corrected scheme left empty by its
// default. The lines below that expect error rows carry a non-empty corrected scheme instead.
const CFakeResult kRegular{4, "-/-/", "-/|-/"};

class ReportTest : public ::testing::Test {
 protected:
  // Writes straight into the global settings. It covers five options and leaves others, such as
  // m_askStresses, as they were. The arguments are all ints, so a swapped pair compiles silently:
  // the order is splitting, stresses, scheme, metre, faults.
  void SetOptions(int syllmake, int stress, int scheme, int checksize, int error) {
    g_Settings.m_splitSyllables = syllmake;
    g_Settings.m_countStresses = stress;
    g_Settings.m_drawScheme = scheme;
    g_Settings.m_findMetre = checksize;
    g_Settings.m_findFaults = error;
  }
  // GoogleTest runs this before each test body, so a test that needs fewer options must switch
  // them off itself.
  void SetUp() override { SetOptions(1, 1, 1, 1, 1); }

  // As a member it is constructed before SetUp changes the global settings and destroyed after the
  // test body has finished.
  CSettingsGuard m_guard;
  CPoem m_poem;
  CPoemAnalysis m_analysis;
};

TEST_F(ReportTest, WorkedExampleAllLinesRegular) {
  FillPoem(m_poem, m_analysis, kFourLines, {kRegular, kRegular, kRegular, kRegular}, 2, 2, "ямб", 1, 1);
  const std::string expected = WorkedExamplePage();
  const std::string page = Report(m_poem, m_analysis, g_Settings);
  EXPECT_EQ(U(page), U(expected));
  EXPECT_EQ(page, expected);
  // The opening bytes, literally.
  EXPECT_TRUE(page.starts_with(
      "<html>\r\n<head>\r\n<title>HTML</title>\r\n</head>\r\n<body>\r\n<table border=0 cellpadding=1 cellspacing=1 "
      ">\r\n<tr>\r\n<td><nowrap><font size=3 color=\"Black\"><tt> </tt></font></nowrap></td>\r\n"));
}

TEST_F(ReportTest, WorkedExampleSuperfluousSyllable) {
  // The third line has five syllables against a corrected scheme of four, "-/-/-" against "-/-/",
  // so its last syllable is the superfluous one.
  FillPoem(m_poem, m_analysis, kFourLinesLong, {kRegular, kRegular, {5, "-/-/-", "-/|-/", "-/-/"}, kRegular}, 2, 2,
           "ямб", 1, 1);
  const std::string expected = WorkedExampleLongPage();
  const std::string page = Report(m_poem, m_analysis, g_Settings);
  EXPECT_EQ(U(page), U(expected));
}

TEST_F(ReportTest, AllOptionsOffShowsOnlyTheLineTable) {
  SetOptions(0, 0, 0, 0, 0);
  FillPoem(m_poem, m_analysis, kFourLines, {kRegular, kRegular, kRegular, kRegular}, 2, 2, "ямб", 1, 1);
  // With splitting off the line stays whole in one cell, followed by a spacer and the syllable
  // count, which is written one run per character.
  const auto line = [](const std::string& text) { return Row({Cell(text, B), Cell(" ", B), PerChar("4", B)}); };
  const std::string expected =
      Page({Table({Row({Cell(" ", B), Cell("...", Wh), Cell("Слогов", Bl)}), line("Вода бежит"), line("Луна горит"),
                   line("Туман лежит"), line("Река молчит"), Row({Cell(" ", Wh)})})});
  EXPECT_EQ(U(Report(m_poem, m_analysis, g_Settings)), U(expected));
}

// A page of several megabytes is written in pieces and joined: every row once,
// in order (numbered separators between the couplets show a lost, doubled or
// swapped piece).
TEST_F(ReportTest, LongPageHasEveryRowInOrder) {
  SetOptions(0, 0, 0, 0, 0);
  // 6000 couplets give 12000 verse lines and 6000 separators, so the table has 18002 rows with its
  // header and closing row.
  constexpr int kCouplets = 6000;
  std::string poem;
  std::vector<std::string> rows = {Row({Cell(" ", B), Cell("...", Wh), Cell("Слогов", Bl)})};
  // Adds a line to the poem and its row to the expectation together, so that the two cannot drift
  // apart.
  const auto verse = [&](const std::string& text) {
    poem += text + "\n";
    rows.push_back(Row({Cell(text, B), Cell(" ", B), PerChar("4", B)}));
  };
  for (int i = 0; i < kCouplets; ++i) {
    const std::string separator = "* " + std::to_string(i) + " *";
    poem += separator + "\n";
    rows.push_back(Row({Cell(separator, B), Cell("...", Wh)}));
    verse("Вода бежит");
    verse("Луна горит");
  }
  // Drops the final newline, since the expected rows hold none for an empty last line.
  poem.pop_back();
  rows.push_back(Row({Cell(" ", Wh)}));
  // Two results per couplet: the numbered separators are not verse and take none.
  FillPoem(m_poem, m_analysis, poem, std::vector<CFakeResult>(2 * kCouplets, kRegular), 2, 2, "ямб", 1, 1);
  const std::string page = Report(m_poem, m_analysis, g_Settings);
  const std::string expected = Page({Table(rows)});
  // Guards the premise of the test. Below 3 MiB (3 << 20 bytes) the comparison could pass without
  // the page being long enough to matter.
  ASSERT_GT(expected.size(), std::size_t{3} << 20);
  // The form with both end iterators stops at the shorter text, so a truncated page is reported
  // too and not read past its end.
  const auto [at, _] = std::mismatch(page.begin(), page.end(), expected.begin(), expected.end());
  // Comparing inside EXPECT_TRUE keeps megabytes out of the failure message. It shows 400 bytes
  // instead, starting 200 before the difference, or at the start of the page if the difference
  // comes sooner.
  EXPECT_TRUE(page == expected)
      << "differs at byte " << at - page.begin() << ": "
      << U(page.substr(static_cast<std::size_t>(std::max<std::ptrdiff_t>(at - page.begin() - 200, 0)), 400));
}

// Each option on its own: what it adds to the page with every other option on.
TEST_F(ReportTest, EachOptionSwitchesItsPart) {
  const std::string metre = Cell("2-стопный ямб", Bl);
  const std::string noErrors = Cell("Ошибок нет", Bl);
  const std::string marked = Cell(Bold("да "), B);
  const std::string wholeLine = Cell("Вода бежит", B);
  // The option text is just a label for the trace; the pointer to member selects the setting that
  // is switched.
  struct Case {
    const char* option;
    int CSettings::*member;
    std::vector<std::string> onlyWhenOn;
    std::vector<std::string> onlyWhenOff;
  };
  const Case cases[] = {
      {"m_syllmake", &CSettings::m_splitSyllables, {marked, Cell("||", S)}, {wholeLine}},
      {"m_stress", &CSettings::m_countStresses, {Cell("Ударных", Bl), Cell(" ", B) + PerChar("2", B)}, {}},
      {"m_scheme", &CSettings::m_drawScheme, {Cell("Схема", Bl), PerChar("-/-/", B)}, {}},
      {"m_checksize", &CSettings::m_findMetre, {metre, PerChar("-/|-/", B)}, {}},
      {"m_error", &CSettings::m_findFaults, {noErrors}, {}},
  };
  FillPoem(m_poem, m_analysis, kFourLines, {kRegular, kRegular, kRegular, kRegular}, 2, 2, "ямб", 1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    for (const int on : {1, 0}) {
      // Everything is switched on again first, or the option turned off by the previous case would
      // still be off here.
      SetOptions(1, 1, 1, 1, 1);
      g_Settings.*c.member = on;
      const std::string page = Report(m_poem, m_analysis, g_Settings);
      for (const std::string& fragment : c.onlyWhenOn) {
        // Comparing two booleans checks both directions: the fragment must be present when the
        // option is on and absent when it is off.
        EXPECT_EQ(page.find(fragment) != std::string::npos, on == 1) << U(fragment);
      }
      for (const std::string& fragment : c.onlyWhenOff) {
        // The reverse condition. Only splitting has such a fragment, as the undivided line appears
        // just when the syllables are not separated.
        EXPECT_EQ(page.find(fragment) != std::string::npos, on == 0) << U(fragment);
      }
    }
  }
  // m_strdlg plays no part.
  SetOptions(1, 1, 1, 1, 1);
  const std::string before = Report(m_poem, m_analysis, g_Settings);
  g_Settings.m_askStresses = 0;
  EXPECT_EQ(Report(m_poem, m_analysis, g_Settings), before);
}

TEST_F(ReportTest, UnrecognisedRhythm) {
  SetOptions(1, 0, 0, 0, 0);
  // The 0 before the last argument marks the stanza as unrecognised. The syllables are then
  // expected without bold and with the same " | " between all of them, although the lines carry a
  // foot pattern.
  FillPoem(m_poem, m_analysis, kFourLines, {kRegular, kRegular, kRegular, kRegular}, 2, 2, "ямб", 0, 1);
  const auto line = [](const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
    // Four syllables, three separators, the spacer and the count make nine cells, matching the
    // seven blanks and two captions of the header.
    return Row({Cell(a, B), Cell(" | ", S), Cell(b, B), Cell(" | ", S), Cell(c, B), Cell(" | ", S), Cell(d, B),
                Cell(" ", B), PerChar("4", B)});
  };
  const std::string expected = Page({
      Table({Row({Cell(" ", B), Cell(" ", B), Cell(" ", B), Cell(" ", B), Cell(" ", B), Cell(" ", B), Cell(" ", B),
                  Cell("...", Wh), Cell("Слогов", Bl)}),
             line("Во", "да ", "бе", "жит"), line("Лу", "на ", "го", "рит"), line("Ту", "ман ", "ле", "жит"),
             line("Ре", "ка ", "мол", "чит"), Row({Cell(" ", Wh)})}),
      Table({Row({Cell("...", Wh)}), Row({Cell("Структура строфы не распознана", R)}), Row({Cell("...", Wh)})}),
  });
  EXPECT_EQ(U(Report(m_poem, m_analysis, g_Settings)), U(expected));
}

TEST_F(ReportTest, SeparatorLinesTakeNoResult) {
  // Only the fault search is on. Six text lines share four results, so results must be matched by
  // verse number: "Луна гор" is the third line of the text but takes the second result.
  SetOptions(0, 0, 0, 0, 1);
  // The second verse line is one syllable short; its error rows must name it,
  // not the separator before it.
  FillPoem(m_poem, m_analysis, "Вод*а беж*ит\n* * *\nЛун*а гор\nТум*ан леж*ит\n\nРек*а молч*ит",
           {kRegular, {3, "-/-", "-/|-/", "-/-/"}, kRegular, kRegular}, 2, 2, "ямб", 1, 1);
  const std::string page = Report(m_poem, m_analysis, g_Settings);
  EXPECT_NE(page.find(Row({Cell("* * *", B), Cell("...", Wh)})), std::string::npos);
  EXPECT_NE(page.find(Row({Cell("", B), Cell("...", Wh)})), std::string::npos);
  EXPECT_NE(page.find(Row({Cell("Луна гор", B), Cell(" ", B), PerChar("3", B)})), std::string::npos);
  EXPECT_NE(page.find(Cell("Лу", B) + Cell("|", S) + Cell("на ", B) + Cell("|", S) + Cell("гор", B) + Cell("|", S) +
                      Cell(" ", B) + Cell("....", Wh) + Cell("3 слогов", R)),
            std::string::npos);
  // A poem with a faulty line must not also carry the message that there are no errors.
  EXPECT_EQ(page.find(Cell("Ошибок нет", Bl)), std::string::npos);
}

TEST_F(ReportTest, DifferentFeetPerPosition) {
  SetOptions(0, 0, 0, 1, 0);
  FillPoem(m_poem, m_analysis, kFourLines, {{4, "-/-/", "-/-|/"}, kRegular, kRegular, kRegular}, 2, 2, "дольник", 1, 0);
  // Changed after FillPoem so that the second position has three stresses while its pattern still
  // has two feet. The expected "3-стопный" shows that the number comes from this field and not
  // from the pattern.
  m_analysis.m_stanzaSizes[1].m_stresses = 3;
  const std::string page = Report(m_poem, m_analysis, g_Settings);
  const std::string expected =
      Table({Row({Cell("...", Wh)}), Row({Cell("...", Wh)}),
             Row({PerChar("-/-|/", B), Cell(" ", Wh), Cell("2-стопный ", Bl), Cell("дольник", Bl)}),
             Row({PerChar("-/|-/", B), Cell(" ", Wh), Cell("3-стопный ", Bl), Cell("дольник", Bl)})}) +
      "</body>\r\n";
  // Anchored to the end of the page: the metre table must come last, with nothing between it and
  // the closing tags.
  EXPECT_TRUE(page.ends_with(expected + "</html>\r\n")) << U(page);
}

// The second row of an error block, for lines and corrections of every shape.
TEST_F(ReportTest, ErrorRowsAlignTheLineWithItsCorrection) {
  SetOptions(0, 0, 0, 0, 1);
  // Each row follows from walking the scheme beside the corrected scheme. For "-//" against "-/-/"
  // the third place wants "-" but finds "/", so "ДО" is inserted and "бжит" takes the fourth. For
  // "-/--/" the fourth syllable does not fit, so "..." stands in its place. The count is the
  // length of the corrected scheme, hence 6 for "-/-/-/".
  struct Case {
    const char* name;
    const char* line;
    CFakeResult result;
    std::vector<std::string> aligned;  // the M cells, bars left out
    const char* count;
  };
  const Case cases[] = {
      {"missing inside", "Вод*а бж*ит", {3, "-//", "-/|-/", "-/-/"}, {"Во", "да ", "ДО", "бжит"}, "4 слогов"},
      {"missing at the end", "Вод*а б*е", {3, "-/-", "-/|-/", "-/-/"}, {"Во", "да ", "бе", "ДО"}, "4 слогов"},
      {"superfluous inside",
       "Вод*а он беж*ит",
       {5, "-/--/", "-/|-/", "-/-/"},
       {"Во", "да ", "он ", "...", "жит"},
       "4 слогов"},
      {"two missing", "Вод*а", {2, "-/", "-/|-/|-/", "-/-/-/"}, {"Во", "да", "ДО", "ДО"}, "6 слогов"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPoem poem;
    CPoemAnalysis analysis;
    const std::string text = std::string(c.line) + "\nВод*а беж*ит\nЛун*а гор*ит\nТум*ан леж*ит";
    FillPoem(poem, analysis, text, {c.result, kRegular, kRegular, kRegular}, 2, 2, "ямб", 1, 1);
    std::vector<std::string> cells = {Cell("Должно быть: ", R), Cell("....", Wh)};
    for (std::size_t i = 0; i < c.aligned.size(); ++i) {
      const std::string& a = c.aligned[i];
      // Placeholders for missing or superfluous syllables are red, while the poem's own syllables
      // stay black.
      cells.push_back(a == "ДО" || a == "..." ? Cell(a, R) : a == " " ? Cell(a, Wh) : Cell(a, B));
      if (i + 1 < c.aligned.size()) {
        cells.push_back(Cell("|", S));
      }
    }
    cells.push_back(Cell("....", Wh));
    cells.push_back(Cell(c.count, R));
    EXPECT_NE(Report(poem, analysis, g_Settings).find(Row(cells)), std::string::npos)
        << U(Report(poem, analysis, g_Settings));
  }
}

TEST_F(ReportTest, MarkedSyllablesFollowThePattern) {
  SetOptions(1, 0, 0, 0, 0);
  // The pattern is read along with the syllables: "/" makes one bold and "|" turns the next
  // separator into "||". A pattern that runs out starts again, so "/-" marks syllables one and
  // three, and wrapping alone gives no double bar. An empty pattern marks nothing.
  struct Case {
    const char* name;
    std::string pattern;
    std::vector<std::string> cells;  // syllables and separators of the first line
  };
  const Case cases[] = {
      {"iamb", "-/|-/", {"Во", "|", Bold("да "), "||", "бе", "|", Bold("жит")}},
      {"empty pattern", "", {"Во", "|", "да ", "|", "бе", "|", "жит"}},
      {"short pattern read again", "/-", {Bold("Во"), "|", "да ", "|", Bold("бе"), "|", "жит"}},
      {"bar at the end of the pattern", "/-|", {Bold("Во"), "|", "да ", "||", Bold("бе"), "|", "жит"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPoem poem;
    CPoemAnalysis analysis;
    FillPoem(poem, analysis, kFourLines, {{4, "-/-/", c.pattern}, kRegular, kRegular, kRegular}, 2, 2, "ямб", 1, 1);
    std::vector<std::string> cells;
    for (const std::string& text : c.cells) {
      cells.push_back(text == "|" || text == "||" ? Cell(text, S) : Cell(text, B));
    }
    cells.push_back(Cell(" ", B));
    cells.push_back(PerChar("4", B));
    EXPECT_NE(Report(poem, analysis, g_Settings).find(Row(cells)), std::string::npos);
  }
}

TEST_F(ReportTest, PoemTextsAreEscaped) {
  // The "<script>" line counts as a separator and takes no result. The first line's corrected
  // scheme is one syllable longer than its own, which forces error rows so that their escaping is
  // tested as well.
  FillPoem(m_poem, m_analysis, "<b>Вод*а</b> & беж*ит\n<script>\nЛун*а гор*ит\nТум*ан леж*ит\nРек*а молч*ит",
           {{4, "-/-/", "-/|-/", "-/-/-"}, kRegular, kRegular, kRegular}, 2, 2, "ямб", 1, 1);
  const std::string page = Report(m_poem, m_analysis, g_Settings);
  EXPECT_EQ(page.find("<script>"), std::string::npos);
  // This search works because the page's own bold cells, expected further down, do not use this
  // literal tag.
  EXPECT_EQ(page.find("<b>"), std::string::npos);
  EXPECT_NE(page.find(Cell("&lt;script&gt;", B)), std::string::npos);
  EXPECT_NE(page.find(Cell("&lt;b&gt;Во", B)), std::string::npos);
  EXPECT_NE(page.find(Cell(Bold("да&lt;/b&gt; &amp; "), B)), std::string::npos);
  // The error rows escape too.
  EXPECT_NE(page.find(Cell("&lt;b&gt;Во", B) + Cell("|", S) + Cell("да&lt;/b&gt; &amp; ", B)), std::string::npos);

  // Without splitting the line is written whole into one cell, so its escaping needs a check of
  // its own.
  g_Settings.m_splitSyllables = 0;
  EXPECT_NE(Report(m_poem, m_analysis, g_Settings).find(Cell("&lt;b&gt;Вода&lt;/b&gt; &amp; бежит", B)),
            std::string::npos);
}

TEST_F(ReportTest, TooFewVerseLinesPage) {
  FillPoem(m_poem, m_analysis, kFourLines, {kRegular, kRegular, kRegular, kRegular}, 2, 2, "ямб", 1, 1);
  for (const int verseCount : {1, 0}) {
    // Only the count is changed; the four lines and their results stay. The message must therefore
    // depend on the count, and it replaces the whole page even with all options on.
    m_poem.m_verseCount = verseCount;
    EXPECT_EQ(U(Report(m_poem, m_analysis, g_Settings)), U(Page({Table({Row({Cell("Нечего проверять...", R)})})})));
  }
}

TEST_F(ReportTest, BuiltOutsideTheAnalysisWithoutResults) {
  FillPoem(m_poem, m_analysis, kFourLines, {kRegular, kRegular, kRegular, kRegular}, 2, 2, "ямб", 1, 1);
  // The verse count is still four, so the page for too few lines does not apply and the report has
  // to cope with both arrays empty. The number of feet then reads 0.
  m_analysis.m_lineResults.clear();
  m_analysis.m_stanzaSizes.clear();
  const std::string page = Report(m_poem, m_analysis, g_Settings);  // must not read past the arrays
  EXPECT_TRUE(page.ends_with("</html>\r\n"));
  EXPECT_NE(page.find(Cell("0-стопный ", Bl)), std::string::npos);
}

// In whole-text mode there is one run even for empty text, while per character an empty text gives
// a bare cell. The special colours for "." and "|" apply per character only: as a whole, ".|"
// keeps the colour passed in.
TEST(AppendCell, Runs) {
  struct Case {
    std::string text;
    int perChar;
    std::string expected;
  };
  const std::string run = "<nowrap><font size=3 color=\"";
  const Case cases[] = {
      {"Во", 0, "<td>" + run + "Black\"><tt>" + W("Во") + "</tt></font></nowrap></td>\r\n"},
      {"", 0, "<td>" + run + "Black\"><tt></tt></font></nowrap></td>\r\n"},
      {"", 1, "<td></td>\r\n"},
      {"12", 1,
       "<td>" + run + "Black\"><tt>1</tt></font></nowrap>" + run + "Black\"><tt>2</tt></font></nowrap></td>\r\n"},
      {".|-", 1,
       "<td>" + run + "White\"><tt>.</tt></font></nowrap>" + run + "Silver\"><tt>|</tt></font></nowrap>" + run +
           "Black\"><tt>-</tt></font></nowrap></td>\r\n"},
      {".|", 0, "<td>" + run + "Black\"><tt>.|</tt></font></nowrap></td>\r\n"},
  };
  for (const Case& c : cases) {
    // Starts non-empty to prove that the cell is appended and what was already there is kept.
    std::string page = "x";
    AppendCell(page, W(c.text), "Black", c.perChar != 0);
    EXPECT_EQ(page, "x" + c.expected) << c.text << " perChar " << c.perChar;
  }
}

// An unread poem gives 0. In the text below the longest line is "Туман лежит он" with 2 + 2 + 1 =
// 5 syllables, and the separator line does not disturb the maximum.
TEST(GetMaxSyllableCount, LongestLineVerseOrNot) {
  CPoem poem;
  EXPECT_EQ(poem.GetMaxSyllableCount(), 0);
  ASSERT_FALSE(poem.ReadText(CTextLines(W("Вод*а\n* * *\nТум*ан леж*ит он\nЛун*а\nРек*а"))).IsRefused());
  EXPECT_EQ(poem.GetMaxSyllableCount(), 5);
}

}  // namespace
