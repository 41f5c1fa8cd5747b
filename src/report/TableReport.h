#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

class CPoem;
class CPoemAnalysis;

// One poem of a corpus as one row of a table, beside the HTML report and the
// JSON: the values are UTF-8.
struct CTableRow {
  enum class EOutcome {
    Analysed,
    Refused,     // the text is not a poem; error says why
    Unreadable,  // the file could not be read; error says why
  };
  EOutcome outcome = EOutcome::Analysed;
  int lines = 0;          // verse lines analysed
  std::string metre;      // Я4, Аф4-Ан3, as a reader writes it; "-" when there is none
  std::string scheme;     // of the typical stanza
  std::string endings;    // м ж д гд of its lines
  std::string fit;        // percent of verse lines with the syllables the metre asks for, or "-"
  std::string guessed;    // words whose stress came from a guess or the metre, separated by spaces
  std::string error;      // without a final line break
  int unmarkedLines = 0;  // lines of two or more syllables without a mark, when not placed
};

// The row of a poem read by ReadText; guessed, when given: per line the words
// whose stress was guessed.
CTableRow TableRowOf(const CPoem& poem, const CPoemAnalysis& analysis,
                     const std::vector<std::vector<std::string>>* guessed = nullptr);

// The table as tab-separated values: the header row, and a row per poem; no
// tab or line break inside a cell.
std::string TsvHeader();
std::string TsvRow(const std::string& file, const CTableRow& row);

// How many poems of a corpus have each metre and each rhyme scheme.
struct CTableSummary {
  std::size_t poems = 0;
  std::size_t refused = 0;  // refused or unreadable
  std::map<std::string, int> metres;
  std::map<std::string, int> schemes;

  void Add(const CTableRow& row);
};
// The counts as tab-separated rows (what, value, poems), most frequent first.
std::string TsvSummary(const CTableSummary& summary);
