/*
 * Checks the optional rhyme and stress-profile tables of the report page by comparing whole pages
 * as text. The fixture switches the other report options on and the rhymes off. One test compares
 * the page without the tables with a stored example. The other renders the same poem with the
 * option off and on, and expects the second page to be the first with hand-built tables spliced in
 * before its end, so a change elsewhere on the page also fails it.
 */
#include <gtest/gtest.h>

#include "ReportPage.h"
#include "support/SettingsGuard.h"
#include "support/TestSupport.h"

using namespace report_page;

namespace {

const std::string B = "Black";
const std::string Wh = "White";
const std::string S = "Silver";
const std::string Bl = "Blue";

class RhymeReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Pointers to members let one loop set several int fields of the global settings.
    for (int CSettings::*option : {&CSettings::m_splitSyllables, &CSettings::m_countStresses, &CSettings::m_drawScheme,
                                   &CSettings::m_findMetre, &CSettings::m_findFaults}) {
      g_Settings.*option = 1;
    }
    g_Settings.m_showRhymes = 0;
  }

  CSettingsGuard m_guard;
  CPoem m_poem;
  CPoemAnalysis m_analysis;
};

// The page without the table, with the table put in before its end.
std::string WithTables(const std::string& page, const std::vector<std::string>& tables) {
  // The page must end in exactly these bytes, line breaks included: only their length is used for
  // the cut, and the text is then put back after the tables.
  const std::string end = "</body>\r\n</html>\r\n";
  std::string inserted;
  for (const std::string& table : tables) {
    inserted += table;
  }
  return page.substr(0, page.size() - end.size()) + inserted + end;
}

TEST_F(RhymeReportTest, OffKeepsThePageAsItWas) {
  FillPoem(m_poem, m_analysis, kFourLines,
           {{4, "-/-/", "-/|-/"}, {4, "-/-/", "-/|-/"}, {4, "-/-/", "-/|-/"}, {4, "-/-/", "-/|-/"}}, 2, 2, "ямб", 1, 1);
  EXPECT_EQ(U(Report(m_poem, m_analysis, g_Settings)), U(WorkedExamplePage()));
}

TEST_F(RhymeReportTest, OnAddsTheTableOfRhymesAndEndings) {
  // Two stanzas: the rhyme of the first does not reach the second.
  FillPoem(m_poem, m_analysis, "Вод*а беж*ит\nЛун*а гор*ит\n\nТум*ан над речкой\nРек*а молч*ит",
           {{4, "-/-/", "-/|-/"}, {4, "-/-/", "-/|-/"}, {5, "-/---", "-/|-/"}, {4, "-/-/", "-/|-/"}}, 2, 2, "ямб", 1,
           1);
  // The pattern is set by hand for each stanza position, as the expected profile rows print it in
  // their first cell.
  for (CObjSizeCounter& position : m_analysis.m_stanzaSizes) {
    position.m_pattern = "-/|-/";
  }
  // Taken from the same poem and analysis before the option goes on, so the two pages can differ
  // only by what the option adds.
  const std::string off = Report(m_poem, m_analysis, g_Settings);
  g_Settings.m_showRhymes = 1;
  const auto line = [](const char* text, const char* letter, const std::string& colour, const char* ending) {
    return Row({Cell(text, B), Cell("...", Wh), Cell(letter, colour), Cell("...", Wh), Cell(ending, B)});
  };
  // The profile's chart: a point per strong place, 100% at the top.
  const auto chart = [](const char* points, const char* dots) {
    // Each of the two strong places has 16 units of width, with its point at x = 8 or 24. Height
    // runs from y = 24 at 0% to y = 4 at 100%, so 50% lies at 24 - 20 * 0.5 = 14.
    return std::string(
               "<td><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"28\" "
               "viewBox=\"0 0 32 28\"><line x1=\"0\" y1=\"4\" x2=\"32\" y2=\"4\" stroke=\"Silver\" "
               "stroke-dasharray=\"2,2\"/><line x1=\"0\" y1=\"24\" x2=\"32\" y2=\"24\" "
               "stroke=\"Silver\"/><polyline points=\"") +
           points + "\" fill=\"none\" stroke=\"Blue\"/>" + dots + "</svg></td>\r\n";
  };
  const auto position = [](const char* first, const char* second, const std::string& drawn) {
    return Row({PerChar("-/|-/", B), Cell("...", Wh), Cell(first, B), Cell("...", Wh), Cell(second, B), Cell("...", Wh),
                drawn});
  };
  // Above the table, the formula of the poem: its metre as a reader names it,
  // then the first stanza's rhymes and endings.
  // With the syllables of a recognised rhythm, what their bold type means.
  const auto rhymesWith = [&](const char* summary, bool legend) {
    std::vector<std::string> rows = {Row({Cell("...", Wh)}), Row({Cell(summary, B)})};
    if (legend) {
      rows.push_back(Row({Cell("Жирным — сильные места размера", B)}));
    }
    // A rhymed line has a blue letter, an unrhymed one a silver dash. The row with an empty first
    // cell parts the stanzas.
    const std::vector<std::string> rest = {
        Row({Cell("Рифмы и окончания строк", Bl)}),
        Row({Cell(" ", B), Cell("...", Wh), Cell("Рифма", Bl), Cell("...", Wh), Cell("Окончание", Bl)}),
        line("Вода бежит", "A", Bl, "м"),
        line("Луна горит", "A", Bl, "м"),
        Row({Cell("", B), Cell("...", Wh)}),
        line("Туман над речкой", "-", S, "гд"),
        line("Река молчит", "-", S, "м"),
        Row({Cell(" ", Wh)}),
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return Table(rows);
  };
  const std::string profile = Table({Row({Cell("Ударность сильных мест по позициям строфы", Bl)})}) +
                              Table({
                                  position("100%", "50%",
                                           chart("8,4 24,14",
                                                 "<circle cx=\"8\" cy=\"4\" r=\"2\" fill=\"Blue\"/><circle cx=\"24\" "
                                                 "cy=\"14\" r=\"2\" fill=\"Blue\"/>")),
                                  position("100%", "100%",
                                           chart("8,4 24,4",
                                                 "<circle cx=\"8\" cy=\"4\" r=\"2\" fill=\"Blue\"/><circle cx=\"24\" "
                                                 "cy=\"4\" r=\"2\" fill=\"Blue\"/>")),
                                  Row({Cell(" ", Wh)}),
                              });
  EXPECT_EQ(U(Report(m_poem, m_analysis, g_Settings)), U(WithTables(off, {rhymesWith("Я2 · aa · мм", true), profile})));

  // An unrecognised rhythm keeps the table after its message.
  m_analysis.m_recognised = 0;
  // The baseline is rendered anew because the page itself changes with the recognition flag. In
  // the expected table the summary then loses its metre and the legend row goes, while the profile
  // stays the same.
  g_Settings.m_showRhymes = 0;
  const std::string unrecognised = Report(m_poem, m_analysis, g_Settings);
  g_Settings.m_showRhymes = 1;
  EXPECT_EQ(U(Report(m_poem, m_analysis, g_Settings)),
            U(WithTables(unrecognised, {rhymesWith("aa · мм", false), profile})));
}

}  // namespace
