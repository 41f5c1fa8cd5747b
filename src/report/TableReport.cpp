/*
 * Reduces each analysed poem to one row of short texts and writes rows and corpus totals as
 * tab-separated values. TableRowOf fills the row, turning its cp1251 parts into UTF-8; TsvRow
 * prints it, and CTableSummary::Add counts it for TsvSummary. Free text passes through Cell only
 * on its way out, so rows hold the plain values.
 */
#include "report/TableReport.h"

#include <algorithm>
#include <utility>

#include "common/Cp1251.h"
#include "common/TextEscape.h"
#include "meter/MetreFormula.h"
#include "meter/PoemAnalysis.h"
#include "verse/Poem.h"

namespace {

// One cell: a backslash doubled, and a TAB, a line break, any other control
// character or a byte that is not UTF-8 escaped (\t, \n, \xNN), so that a
// name can neither break the table nor speak to the terminal.
std::string Cell(const std::string& text) {
  std::string doubled;
  doubled.reserve(text.size());
  for (const char c : text) {
    // Doubling comes before the escaping, so a backslash and a t in a name come out as \\t and
    // cannot be taken for an escaped TAB.
    doubled += c;
    if (c == '\\') {
      doubled += c;
    }
  }
  return EscapeForTerminal(doubled);
}

}  // namespace

CTableRow TableRowOf(const CPoem& poem, const CPoemAnalysis& analysis,
                     const std::vector<std::vector<std::string>>* guessed) {
  CTableRow row;
  const CPoemFormula formula = FormulaOf(poem, analysis);
  row.lines = static_cast<int>(analysis.m_lineResults.size());
  row.metre = formula.metre.empty() ? "-" : Utf8FromCp1251(formula.metre);
  if (analysis.m_recognised) {
    int fitting = 0;
    for (const CLineAnalysisRes& result : analysis.m_lineResults) {
      fitting += result.m_corrected.empty() ? 1 : 0;
    }
    // Rounded to the nearest percent by adding half the divisor: 2 fitting lines of 3 give (200 +
    // 1) / 3 = 67. With no lines the result is 0 instead of a division by zero.
    row.fit = std::to_string(row.lines > 0 ? (fitting * 100 + row.lines / 2) / row.lines : 0);
  } else {
    row.fit = "-";
  }
  row.scheme = formula.rhymes.scheme;
  row.endings = Utf8FromCp1251(formula.rhymes.endings);
  if (guessed != nullptr) {
    for (const std::vector<std::string>& words : *guessed) {
      for (const std::string& word : words) {
        row.guessed += (row.guessed.empty() ? "" : " ") + Utf8FromCp1251(word);
      }
    }
  }
  return row;
}

// The columns stand in the order in which TsvRow writes its cells, so the two have to change
// together.
std::string TsvHeader() { return "file\tlines\tmetre\tscheme\tendings\tfit\tguessed\terror\n"; }

std::string TsvRow(const std::string& file, const CTableRow& row) {
  std::string error = row.error;
  if (!error.empty() && error.back() == '\n') {
    error.pop_back();
  }
  return Cell(file) + '\t' + std::to_string(row.lines) + '\t' + Cell(row.metre) + '\t' + Cell(row.scheme) + '\t' +
         Cell(row.endings) + '\t' + row.fit + '\t' + Cell(row.guessed) + '\t' + Cell(error) + '\n';
}

void CTableSummary::Add(const CTableRow& row) {
  ++poems;
  // Refused and unreadable poems count in the total but under no metre or scheme.
  if (row.outcome != CTableRow::EOutcome::Analysed) {
    ++refused;
    return;
  }
  ++metres[row.metre];
  ++schemes[row.scheme];
}

std::string TsvSummary(const CTableSummary& summary) {
  std::string out = "what\tvalue\tpoems\n";
  out += "poems\t\t" + std::to_string(summary.poems) + '\n';
  out += "refused\t\t" + std::to_string(summary.refused) + '\n';
  const auto print = [&out](const char* what, const std::map<std::string, int>& counts) {
    std::vector<std::pair<std::string, int>> sorted(counts.begin(), counts.end());
    // The map gives its values in byte order and the sort is stable, so equal counts stay in that
    // order and the output does not vary from run to run.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [value, count] : sorted) {
      out += std::string(what) + '\t' + Cell(value) + '\t' + std::to_string(count) + '\n';
    }
  };
  print("metre", summary.metres);
  print("scheme", summary.schemes);
  return out;
}
