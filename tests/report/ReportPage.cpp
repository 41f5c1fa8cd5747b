#include "ReportPage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/LineSource.h"
#include "support/TestSupport.h"

namespace report_page {

std::string Cell(const std::string& utf8, const std::string& colour) {
  return "<td><nowrap><font size=3 color=\"" + colour + "\"><tt>" + W(utf8) + "</tt></font></nowrap></td>\r\n";
}

std::string PerChar(const std::string& text, const std::string& colour) {
  std::string cell = "<td>";
  for (const char c : text) {
    const std::string runColour = c == '.' ? "White" : c == '|' ? "Silver" : colour;
    cell += "<nowrap><font size=3 color=\"" + runColour + "\"><tt>" + std::string(1, c) + "</tt></font></nowrap>";
  }
  return cell + "</td>\r\n";
}

std::string Bold(const std::string& utf8) { return "<STRONG>" + utf8 + "</STRONG>"; }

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

}  // namespace report_page

void FillPoem(CPoem& poem, const std::string& utf8, const std::vector<CFakeResult>& results, int stanzaLength,
              int stresses, const std::string& footUtf8, int recognised, int sameStresses) {
  CRecordingSink sink;
  ASSERT_EQ(poem.ReadText(CTextLines(W(utf8))), 1);
  ASSERT_EQ(static_cast<std::size_t>(poem.m_verseCount), results.size());
  poem.m_lineResults.clear();
  for (const CFakeResult& fake : results) {
    CLineAnalysisRes r;
    r.m_syllableCount = fake.syllableCount;
    r.m_lineScheme = fake.scheme;
    r.m_pattern = fake.pattern;
    r.m_corrected = fake.corrected;
    r.m_patternLength =
        static_cast<int>(fake.pattern.size() - std::count(fake.pattern.begin(), fake.pattern.end(), '|'));
    r.m_stresses = stresses;
    r.m_footName = W(footUtf8);
    poem.m_lineResults.push_back(r);
  }
  poem.m_stanzaLength = stanzaLength;
  poem.m_stanzaSizes.assign(static_cast<std::size_t>(stanzaLength), CObjSizeCounter());
  for (CObjSizeCounter& position : poem.m_stanzaSizes) {
    position.m_stresses = stresses;
    position.m_footName = W(footUtf8);
  }
  poem.m_recognised = recognised;
  poem.m_sameStresses = sameStresses;
}
