// ritmovid-cli table: one row of tab-separated values per poem, or the counts
// of metres and rhyme schemes over a corpus.
#include <algorithm>
#include <cerrno>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/CliCommand.h"
#include "cli/CliCommands.h"
#include "cli/CliText.h"
#include "cli/PoemBatch.h"
#include "common/Cp1251.h"
#include "common/LineSource.h"
#include "meter/AnalysisDriver.h"
#include "meter/LineEndings.h"
#include "meter/MetreFormula.h"
#include "stress/Lexicon.h"
#include "stress/LexiconYoReading.h"
#include "stress/StressDatabase.h"
#include "stress/StressPlacement.h"
#include "verse/Poem.h"

namespace {

constexpr std::string_view kSynopsis =
    "table POEM|FOLDER... [--files-from LIST] [--summary] [-j N] [--place] [--encoding utf-8|cp1251]";

constexpr std::string_view kDescription =
    "Analyses every POEM (a file, or - for standard input), every *.txt file below\n"
    "each FOLDER and every file named in LIST (one per line, - for standard input),\n"
    "and prints one row of tab-separated values per poem, after a header row:\n"
    "  file      the poem's file name\n"
    "  lines     the verse lines analysed\n"
    "  metre     the poem's metre as readers of prosody write it: Я4, Х5, Д3,\n"
    "            Аф3, Ан2, Дк4, Тк3, Ак4, Л, Гек, Пен; Я6-5 for feet that\n"
    "            alternate, Я4-6 вольный for feet that follow no period, Я4 / Х5\n"
    "            for stanzas in different metres; - for a poem without a stress\n"
    "  scheme    the rhyme scheme of the typical stanza (AbAb: a capital for a\n"
    "            feminine ending, ' for a dactylic one, x for a line without rhyme)\n"
    "  endings   its endings (м masculine, ж feminine, д dactylic, гд beyond)\n"
    "  fit       the percentage of verse lines with the syllables the metre asks\n"
    "            for, - when the rhythm was not recognised\n"
    "  guessed   with --place, the words whose stress is in doubt, separated by\n"
    "            spaces\n"
    "  error     why the poem was refused or could not be read; empty otherwise\n"
    "Exits with 0 when every poem was analysed, 1 when any was refused, 2 when any\n"
    "file could not be read.\n"
    "  --summary  print instead how many poems have each metre and each scheme\n"
    "        (rows: what, value, poems), most frequent first\n"
    "  -j N, --jobs N  analyse N poems at once (default: the number of processor\n"
    "        cores); the output is the same for every N\n"
    "  --place  place the stress marks first, as ritmovid-cli place --no-ask does,\n"
    "        without saving StressData.txt\n"
    "  --files-from LIST  read more file names from LIST\n"
    "Progress is shown on standard error when it is a terminal.\n";

struct CRow {
  int status = kExitOk;
  int lines = 0;
  std::string metre;
  std::string scheme;
  std::string endings;
  std::string fit;
  std::string guessed;
  std::string error;
  int unmarked = 0;  // lines without a mark, of a poem checked without --place
};

// A value for one cell: no tab and no line break inside.
// One cell: a backslash doubled, and a TAB, a line break, any other control
// character or a byte that is not UTF-8 escaped (\t, \n, \xNN), so that a
// name can neither break the table nor speak to the terminal.
std::string Cell(const std::string& text) {
  std::string doubled;
  doubled.reserve(text.size());
  for (const char c : text) {
    doubled += c;
    if (c == '\\') {
      doubled += c;
    }
  }
  return EscapeForTerminal(doubled);
}

void Analyse(const CPoem& poem, const std::vector<std::vector<std::string>>* guessed, CRow& row) {
  // After placement with the lexicon the rhymes read the ё it restored.
  const CLexiconYoReading yo(CLexicon::Get());
  const CPoemAnalysis analysis = AnalysePoem(poem, true, guessed != nullptr ? &yo : nullptr);
  const CPoemFormula formula = FormulaOf(poem, analysis);
  row.lines = static_cast<int>(analysis.m_lineResults.size());
  row.metre = formula.metre.empty() ? "-" : Utf8FromCp1251(formula.metre);
  if (analysis.m_recognised) {
    int fitting = 0;
    for (const CLineAnalysisRes& result : analysis.m_lineResults) {
      fitting += result.m_corrected.empty() ? 1 : 0;
    }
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
}

CRow TableRow(const std::string& name, CTextEncoding encoding, const CBatchInput& input, const CStressDatabase* place) {
  CRow row;
  const CBatchPoem read = ReadBatchPoem(name, encoding, input, place);
  if (!read.read) {
    row.status = kExitUsage;
    // As scan and every other command print it.
    row.error = ErrorLine(read.error);
  } else if (read.refusal.IsRefused()) {
    row.status = kExitRefused;
    row.error = Utf8FromCp1251(read.refusal.caption) + ": " + Utf8FromCp1251(read.refusal.text);
  } else {
    Analyse(read.poem, place != nullptr ? &read.guessed : nullptr, row);
    if (place == nullptr) {
      row.unmarked = CountUnmarkedLines(CTextLines(read.text));
    }
  }
  return row;
}

// The counts of --summary.
struct CSummary {
  std::size_t poems = 0;
  std::size_t refused = 0;
  std::map<std::string, int> metres;
  std::map<std::string, int> schemes;

  void Add(const CRow& row) {
    ++poems;
    if (row.status != kExitOk) {
      ++refused;
      return;
    }
    ++metres[row.metre];
    ++schemes[row.scheme];
  }
};

void PrintSummary(const CSummary& summary, std::ostream& out) {
  out << "what\tvalue\tpoems\n";
  out << "poems\t\t" << summary.poems << '\n';
  out << "refused\t\t" << summary.refused << '\n';
  const auto print = [&out](const char* what, const std::map<std::string, int>& counts) {
    std::vector<std::pair<std::string, int>> sorted(counts.begin(), counts.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [value, count] : sorted) {
      out << what << '\t' << Cell(value) << '\t' << count << '\n';
    }
  };
  print("metre", summary.metres);
  print("scheme", summary.schemes);
}

}  // namespace

const CCliCommand kTableCommand{"table", kSynopsis, RunTable};

int RunTable(const std::vector<std::string>& args, CCliIo& io) {
  CCommandLine line;
  const std::vector<CCliOption> options = {{"help", "-h", false}, {"encoding", "", true}, {"jobs", "-j", true},
                                           {"place", "", false},  {"summary", "", false}, {"files-from", "", true}};
  if (const int status = ParseCommand(args, options, UsageText(kSynopsis, kDescription),
                                      "table takes one POEM or FOLDER or more, or --files-from LIST", io, line, true);
      status >= 0) {
    return status;
  }
  unsigned threads = 0;
  if (!ParseJobs(line.args, io, threads)) {
    return kExitUsage;
  }
  std::vector<std::string> files;
  bool incomplete = false;
  if (!CollectPoemFiles(line.args.Positional(), line.args.Value("files-from"), io, files, &incomplete)) {
    return kExitUsage;
  }
  const CBatchInput standardInput = ReadBatchInput(files, io.in);
  if (std::find(files.begin(), files.end(), "-") != files.end() && !standardInput.read) {
    PrintError(io, standardInput.error);
    return kExitUsage;
  }
  CStressDatabase dictionary;
  const bool place = line.args.Has("place");
  if (place) {
    LoadCheckDictionary(dictionary);
  }
  const bool summary = line.args.Has("summary");
  CSummary counts;
  // A folder's unreadable part was said; the batch is incomplete.
  int status = incomplete ? kExitUsage : kExitOk;
  if (!summary) {
    io.out << "file\tlines\tmetre\tscheme\tendings\tfit\tguessed\terror\n";
  }
  int unmarkedLines = 0;
  int unmarkedPoems = 0;
  CBatchProgress progress(io.err, io.progress, files.size(), io.rowsOnTerminal ? &io.out : nullptr);
  int failedWrite = 0;
  RunInOrder<CRow>(
      files.size(), threads,
      [&](std::size_t i) { return TableRow(files[i], line.encoding, standardInput, place ? &dictionary : nullptr); },
      [&](std::size_t i, CRow& row) {
        progress.BeforeRow();
        status = std::max(status, row.status);
        unmarkedLines += row.unmarked;
        unmarkedPoems += row.unmarked > 0 ? 1 : 0;
        if (summary) {
          counts.Add(row);
        } else {
          io.out << Cell(files[i]) << '\t' << row.lines << '\t' << Cell(row.metre) << '\t' << Cell(row.scheme) << '\t'
                 << Cell(row.endings) << '\t' << row.fit << '\t' << Cell(row.guessed) << '\t'
                 << Cell(row.error.empty() || row.error.back() != '\n' ? row.error
                                                                       : row.error.substr(0, row.error.size() - 1))
                 << '\n';
        }
        progress.Done(i + 1);
      },
      // A reader that went away ends the batch; why is kept for the message.
      [&] {
        if (!io.out && failedWrite == 0) {
          failedWrite = errno != 0 ? errno : EIO;
        }
        return static_cast<bool>(io.out);
      });
  if (summary) {
    PrintSummary(counts, io.out);
  }
  WarnUnmarkedLines(unmarkedLines, unmarkedPoems, io);
  errno = failedWrite;
  io.out.flush();
  if (!io.out) {
    PrintError(io, "cannot write standard output: " + LastStreamError().message());
    return kExitUsage;
  }
  return status;
}
