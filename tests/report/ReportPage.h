#pragma once

// The bytes of report pages, written out from their description cell by cell,
// and a poem whose analysis state the test fills in by hand.

#include <initializer_list>
#include <string>
#include <vector>

#include "common/Settings.h"
#include "meter/PoemAnalysis.h"
#include "report/HtmlReport.h"
#include "verse/Poem.h"

namespace report_page {

// A cell with one colour run; text is UTF-8.
std::string Cell(const std::string& utf8, const std::string& colour);
// A cell with one run per character: "." white, "|" silver.
std::string PerChar(const std::string& text, const std::string& colour);
std::string Bold(const std::string& utf8);
std::string Row(std::initializer_list<std::string> cells);
std::string Row(const std::vector<std::string>& cells);
std::string Table(const std::vector<std::string>& rows);
std::string Page(const std::vector<std::string>& tables);

// The worked example: four lines of two-foot iamb, all regular, all options
// on; and the same with a superfluous syllable in the third line.
extern const char* const kFourLines;
extern const char* const kFourLinesLong;
std::string WorkedExamplePage();
std::string WorkedExampleLongPage();

}  // namespace report_page

// One hand-made line result.
struct CFakeResult {
  int syllableCount;
  std::string scheme;
  std::string pattern;
  std::string corrected = {};
};

// Reads the poem (UTF-8 lines) and sets an analysis of it by hand, without
// running the analysis.
void FillPoem(CPoem& poem, CPoemAnalysis& analysis, const std::string& utf8, const std::vector<CFakeResult>& results,
              int stanzaLength, int stresses, const std::string& footUtf8, int recognised, int sameStresses);

// The report page of the poem and the analysis, its endings found from the
// analysis as it stands.
std::string Report(const CPoem& poem, const CPoemAnalysis& analysis, const CSettings& options);
