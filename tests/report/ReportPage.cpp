/*
 * Builds the expected report pages from small string helpers, cell by cell, so that tests can
 * compare them with the real output byte for byte. Cells are joined into rows, rows into tables
 * and tables into a page, and the worked examples are assembled from these. FillPoem and Report
 * serve the other side: one sets an analysis by hand, the other turns it into a page through the
 * real report code.
 */
#include "ReportPage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/LineSource.h"
#include "meter/LineEndings.h"
#include "support/TestSupport.h"

namespace report_page {

// Takes UTF-8 and converts it with W, so text must not be converted beforehand. Nothing is
// escaped: a caller expecting "<" from a poem has to pass "&lt;".
std::string Cell(const std::string& utf8, const std::string& colour) {
  return "<td><nowrap><font size=3 color=\"" + colour + "\"><tt>" + W(utf8) + "</tt></font></nowrap></td>\r\n";
}

// Bytes are copied one at a time without conversion, so this suits only ASCII such as counts and
// schemes. An empty text gives a cell with no run at all, unlike Cell, which writes one empty run.
std::string PerChar(const std::string& text, const std::string& colour) {
  std::string cell = "<td>";
  for (const char c : text) {
    const std::string runColour = c == '.' ? "White" : c == '|' ? "Silver" : colour;
    cell += "<nowrap><font size=3 color=\"" + runColour + "\"><tt>" + std::string(1, c) + "</tt></font></nowrap>";
  }
  return cell + "</td>\r\n";
}

// The result is still UTF-8 and has to go through Cell to be converted.
std::string Bold(const std::string& utf8) { return "<STRONG>" + utf8 + "</STRONG>"; }

// A braced list picks this overload. Building the vector explicitly passes the call on to the
// other one; handing over the list itself would recurse without end.
std::string Row(std::initializer_list<std::string> cells) { return Row(std::vector<std::string>(cells)); }

std::string Row(const std::vector<std::string>& cells) {
  std::string row = "<tr>\r\n";
  for (const std::string& cell : cells) {
    row += cell;
  }
  return row + "</tr>\r\n";
}

std::string Table(const std::vector<std::string>& rows) {
  std::string table = "<table border=0 cellpadding=1 cellspacing=1 >\r\n";
  for (const std::string& row : rows) {
    table += row;
  }
  return table + "</table>\r\n";
}

std::string Page(const std::vector<std::string>& tables) {
  std::string page = "<html>\r\n<head>\r\n<title>HTML</title>\r\n</head>\r\n<body>\r\n";
  for (const std::string& table : tables) {
    page += table;
  }
  return page + "</body>\r\n</html>\r\n";
}

// A star stands before the stressed vowel, so "Вод*а беж*ит" has the scheme "-/-/". The extern
// declarations in the header give these const pointers external linkage; without them other
// sources could not link to them.
const char* const kFourLines = "Вод*а беж*ит\nЛун*а гор*ит\nТум*ан леж*ит\nРек*а молч*ит";
const char* const kFourLinesLong = "Вод*а беж*ит\nЛун*а гор*ит\nТум*ан леж*ит он\nРек*а молч*ит";

namespace {

const std::string B = "Black";
const std::string Wh = "White";
const std::string S = "Silver";
const std::string Bl = "Blue";
const std::string R = "Red";

// The cells of a line row: marked syllables with the bars of -/|-/ between them.
std::vector<std::string> MarkedRow(const std::vector<std::string>& syllables, const std::string& count,
                                   const std::string& stresses, const std::string& scheme) {
  std::vector<std::string> cells;
  for (std::size_t i = 0; i < syllables.size(); ++i) {
    cells.push_back(Cell(syllables[i], B));
    if (i + 1 < syllables.size()) {
      // A foot of -/ ends after every second syllable, hence the double bar after indexes 1, 3 and
      // so on. It is also drawn after the fourth syllable of a longer row, which callers must
      // replace if the pattern has ended there.
      cells.push_back(i % 2 == 1 ? Cell("||", S) : Cell("|", S));
    }
  }
  for (const std::string& cell :
       {Cell(" ", B), PerChar(count, B), Cell(" ", B), PerChar(stresses, B), Cell(" ", B), PerChar(scheme, B)}) {
    cells.push_back(cell);
  }
  return cells;
}

// The number of blanks must cover the syllables and the bars between them, 2 * M - 1 cells for M
// syllables: 7 for four, 9 for five. The six heading cells then stand over the six that end
// MarkedRow.
std::string Heading(int blanks) {
  std::vector<std::string> cells(static_cast<std::size_t>(blanks), Cell(" ", B));
  for (const std::string& cell : {Cell("...", Wh), Cell("Слогов", Bl), Cell("...", Wh), Cell("Ударных", Bl),
                                  Cell("...", Wh), Cell("Схема", Bl)}) {
    cells.push_back(cell);
  }
  return Row(cells);
}

}  // namespace

std::string WorkedExamplePage() {
  // Three tables follow one another: the lines, closed by a blank row; the metre, with one pattern
  // row for each of the two stanza positions; and the faults.
  return Page({
      Table({Heading(7), Row(MarkedRow({"Во", Bold("да "), "бе", Bold("жит")}, "4", "2", "-/-/")),
             Row(MarkedRow({"Лу", Bold("на "), "го", Bold("рит")}, "4", "2", "-/-/")),
             Row(MarkedRow({"Ту", Bold("ман "), "ле", Bold("жит")}, "4", "2", "-/-/")),
             Row(MarkedRow({"Ре", Bold("ка "), "мол", Bold("чит")}, "4", "2", "-/-/")), Row({Cell(" ", Wh)})}),
      Table({Row({Cell("...", Wh)}), Row({Cell("2-стопный ямб", Bl)}), Row({PerChar("-/|-/", B)}),
             Row({PerChar("-/|-/", B)})}),
      Table({Row({Cell("...", Wh)}), Row({Cell(" ", Wh)}), Row({Cell("Ошибок нет", Bl)})}),
  });
}

std::string WorkedExampleLongPage() {
  // M is 5: the short lines end in a blank syllable after a single bar.
  const auto shortRow = [](std::vector<std::string> syllables) {
    syllables.push_back(" ");
    std::vector<std::string> cells = MarkedRow(syllables, "4", "2", "-/-/");
    // Syllable i sits in cell 2 * i and the bar after it in the next, so cell 7 follows the fourth
    // syllable. The pattern -/|-/ ends there without a bar, so the separator is single.
    cells[7] = Cell("|", S);
    return Row(cells);
  };
  std::vector<std::string> longRow = MarkedRow({"Ту", Bold("ман "), "ле", Bold("жит "), "он"}, "5", "2", "-/-/-");
  longRow[7] = Cell("|", S);
  return Page({
      Table({Heading(9), shortRow({"Во", Bold("да "), "бе", Bold("жит")}),
             shortRow({"Лу", Bold("на "), "го", Bold("рит")}), Row(longRow),
             shortRow({"Ре", Bold("ка "), "мол", Bold("чит")}), Row({Cell(" ", Wh)})}),
      Table({Row({Cell("...", Wh)}), Row({Cell("2-стопный ямб", Bl)}), Row({PerChar("-/|-/", B)}),
             Row({PerChar("-/|-/", B)})}),
      Table({Row({Cell("...", Wh)}), Row({Cell(" ", Wh)}),
             Row({Cell("В строке: ", R), Cell("....", Wh), Cell("Ту", B), Cell("|", S), Cell("ман ", B), Cell("|", S),
                  Cell("ле", B), Cell("|", S), Cell("жит ", B), Cell("|", S), Cell("он", B), Cell("....", Wh),
                  Cell("5 слогов", R)}),
             Row({Cell("Должно быть: ", R), Cell("....", Wh), Cell("Ту", B), Cell("|", S), Cell("ман ", B),
                  Cell("|", S), Cell("ле", B), Cell("|", S), Cell("жит ", B), Cell("|", S), Cell(" ", Wh),
                  Cell("....", Wh), Cell("4 слогов", R)}),
             Row({Cell(" ", Wh)})}),
  });
}

}  // namespace report_page

void FillPoem(CPoem& poem, CPoemAnalysis& analysis, const std::string& utf8, const std::vector<CFakeResult>& results,
              int stanzaLength, int stresses, const std::string& footUtf8, int recognised, int sameStresses) {
  // A failed ASSERT leaves only this function, so the caller would continue with a partly filled
  // analysis. Results are matched to verse lines alone; separators in the text must not be given
  // one.
  ASSERT_FALSE(poem.ReadText(CTextLines(W(utf8))).IsRefused());
  ASSERT_EQ(static_cast<std::size_t>(poem.m_verseCount), results.size());
  analysis.m_lineResults.clear();
  for (const CFakeResult& fake : results) {
    CLineAnalysisRes r;
    r.m_syllableCount = fake.syllableCount;
    r.m_lineScheme = fake.scheme;
    r.m_pattern = fake.pattern;
    r.m_corrected = fake.corrected;
    // Bars are not syllables: "-/|-/" has five characters but a pattern length of 4.
    r.m_patternLength =
        static_cast<int>(fake.pattern.size() - std::count(fake.pattern.begin(), fake.pattern.end(), '|'));
    r.m_stresses = stresses;
    r.m_footName = W(footUtf8);
    analysis.m_lineResults.push_back(r);
  }
  analysis.m_stanzaLength = stanzaLength;
  // Positions receive only a stress count and a foot name, the same for each. Their patterns stay
  // unset; the report's pattern rows are expected to show those of the line results.
  analysis.m_stanzaSizes.assign(static_cast<std::size_t>(stanzaLength), CObjSizeCounter());
  for (CObjSizeCounter& position : analysis.m_stanzaSizes) {
    position.m_stresses = stresses;
    position.m_footName = W(footUtf8);
  }
  analysis.m_recognised = recognised != 0;
  analysis.m_sameStresses = sameStresses != 0;
}

std::string Report(const CPoem& poem, const CPoemAnalysis& analysis, const CSettings& options) {
  // The analysis is const, so the endings go into a copy. Any endings already in it are replaced.
  CPoemAnalysis withEndings = analysis;
  withEndings.m_endings = AnalyseEndings(poem, analysis);
  return BuildHtmlReport(poem, withEndings, options);
}
