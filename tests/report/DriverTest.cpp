/*
 * Runs the whole path from poem text to finished page and checks that CheckPoem agrees with
 * calling AnalysePoem and BuildHtmlReport separately. The tests share g_Settings, which SetUp puts
 * into a known state before each one. The expected pages come from the hand-written builders in
 * report_page.
 */
#include <gtest/gtest.h>

#include "ReportPage.h"
#include "common/LineSource.h"
#include "meter/AnalysisDriver.h"
#include "meter/PoemSize.h"
#include "support/SettingsGuard.h"
#include "support/TestSupport.h"

using namespace report_page;

namespace {

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Pointers to members let one loop switch on the five parts of the report. Settings outside
    // this list keep the value they had.
    for (int CSettings::*option : {&CSettings::m_findMetre, &CSettings::m_findFaults, &CSettings::m_drawScheme,
                                   &CSettings::m_splitSyllables, &CSettings::m_countStresses}) {
      g_Settings.*option = 1;
    }
  }
  // Returns void because the ASSERT macros require it. A refused text ends only this helper, and
  // the calling test goes on.
  static void Read(CPoem& poem, const std::string& utf8) {
    ASSERT_FALSE(poem.ReadText(CTextLines(W(utf8))).IsRefused());
  }

  // As a member it is constructed before SetUp and destroyed after the test body, so its lifetime
  // spans the changes made to g_Settings.
  CSettingsGuard m_guard;
};

// The analysis gives the state the worked example supposes, so the real
// driver reproduces both pages.
TEST_F(DriverTest, WorkedExamplesEndToEnd) {
  const std::pair<const char*, std::string> cases[] = {
      {kFourLines, WorkedExamplePage()},
      {kFourLinesLong, WorkedExampleLongPage()},
  };
  for (const auto& [text, page] : cases) {
    CPoem poem;
    Read(poem, text);
    EXPECT_EQ(U(CheckPoem(poem, g_Settings)), U(page)) << text;
    const CPoemAnalysis analysis = AnalysePoem(poem);
    EXPECT_EQ(analysis.m_stanzaLength, 2);
    EXPECT_EQ(analysis.m_stanzaSizes.size(), 2u);
    EXPECT_EQ(BuildHtmlReport(poem, analysis, g_Settings), page) << text;
  }
}

TEST_F(DriverTest, RunningTwiceGivesTheSameReport) {
  CPoem poem;
  Read(poem, "Т*учи над п*олем плыв*ут\nВ*етер кач*ает трав*у\nЛ*ес над рек*ою шум*ит он\nН*очь опуск*ается в н*ас");
  const std::string first = CheckPoem(poem, g_Settings);
  // The same poem object is used again, so anything the first run left behind in it that affects
  // the page would show up here.
  EXPECT_EQ(CheckPoem(poem, g_Settings), first);
}

// Separators and empty lines get no result and do not shift the positions.
TEST_F(DriverTest, SeparatorsDoNotShiftPositions) {
  const std::string plain = "Вод*а беж*ит\nЛун*а гор*ит он\nТум*ан леж*ит\nРек*а молч*ит\nТрав*а шурш*ит\nЗар*я";
  // "Туман" is the fifth line of this text but must still be the third result, with the pattern
  // its stanza position gives it in the plain text.
  const std::string separated =
      "Вод*а беж*ит\n\nЛун*а гор*ит он\n* * *\nТум*ан леж*ит\n\n\nРек*а молч*ит\nТрав*а шурш*ит\n--\nЗар*я\n";
  CPoem a;
  CPoem b;
  Read(a, plain);
  Read(b, separated);
  const CPoemAnalysis x = AnalysePoem(a);
  const CPoemAnalysis y = AnalysePoem(b);
  ASSERT_EQ(x.m_lineResults.size(), 6u);
  ASSERT_EQ(y.m_lineResults.size(), 6u);
  EXPECT_EQ(x.m_stanzaLength, y.m_stanzaLength);
  EXPECT_EQ(x.m_recognised, y.m_recognised);
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(x.m_lineResults[k].m_pattern, y.m_lineResults[k].m_pattern) << k;
    EXPECT_EQ(x.m_lineResults[k].m_corrected, y.m_lineResults[k].m_corrected) << k;
  }
}

// The endings are found when asked for, and the check asks for them exactly
// when the page shows the table of rhymes.
TEST_F(DriverTest, EndingsOnlyWhenAskedFor) {
  CPoem poem;
  Read(poem, "Вод*а беж*ит\nЛун*а гор*ит\n\nТум*ан леж*ит\nРек*а молч*ит");
  EXPECT_TRUE(AnalysePoem(poem, false).m_endings.m_rhymeScheme.empty());
  const CPoemAnalysis analysis = AnalysePoem(poem);
  EXPECT_EQ(analysis.m_endings.m_rhymeScheme.size(), 4u);
  EXPECT_EQ(analysis.m_endings.m_clausulae.size(), 4u);
  for (const int rhyme : {0, 1}) {
    g_Settings.m_showRhymes = rhyme;
    // The analysis passed here has its endings in both rounds, so with the option at 0 they must
    // leave no trace on the page.
    EXPECT_EQ(CheckPoem(poem, g_Settings), BuildHtmlReport(poem, analysis, g_Settings)) << rhyme;
  }
}

// The options only choose what the report shows; the analysis always runs.
TEST_F(DriverTest, OptionsOffStillAnalyseCompletely) {
  for (int CSettings::*option :
       {&CSettings::m_findMetre, &CSettings::m_findFaults, &CSettings::m_drawScheme, &CSettings::m_splitSyllables,
        &CSettings::m_countStresses, &CSettings::m_askStresses}) {
    g_Settings.*option = 0;
  }
  CPoem poem;
  Read(poem, kFourLinesLong);
  const std::string page = CheckPoem(poem, g_Settings);
  const CPoemAnalysis analysis = AnalysePoem(poem);
  EXPECT_TRUE(analysis.m_recognised);
  EXPECT_EQ(analysis.m_stanzaLength, 2);
  // The search is for the lower-case word of the fault rows, such as "5 слогов". The column
  // heading "Слогов" stays even with these options off.
  EXPECT_EQ(page.find(W("слогов")), std::string::npos);
  EXPECT_LT(page.size(), WorkedExampleLongPage().size() / 3);
}

}  // namespace
