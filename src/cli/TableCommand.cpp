// ritmovid-cli table: one row of tab-separated values per poem, or the counts
// of metres and rhyme schemes over a corpus.
#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "app/Messages.h"
#include "app/PoemScan.h"
#include "cli/CliCommand.h"
#include "cli/CliCommands.h"
#include "cli/CliText.h"
#include "cli/PoemBatch.h"
#include "stress/StressDatabase.h"

namespace {

// Analyses many poems on several threads and prints a tab-separated row for each, or counts over
// all of them. The names are collected and standard input and the dictionary are read before the
// threads start; the threads then turn each name into a row, and a second callback takes the rows
// in order, prints or counts them and updates the totals. A poem that is refused or unreadable
// becomes a row with an error and raises the exit status, while the batch goes on. A failed write
// ends it early.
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

CTableRow TableRow(const std::string& name, CTextEncoding encoding, const CBatchInput& input,
                   const CStressDatabase* place) {
  std::string bytes;
  std::string error;
  // A failed read gives a row instead of ending the run, so one bad file does not cost the results
  // of the others.
  if (!ReadBatchBytes(name, input, bytes, error)) {
    CTableRow row;
    row.outcome = CTableRow::EOutcome::Unreadable;
    // As scan and every other command print it.
    row.error = ErrorLine(error);
    return row;
  }
  // The shared lexicon answers belong to the calling thread, so they are fetched here, inside the
  // worker, and not once in RunTable.
  return TablePoem(bytes, encoding, place, ThreadLexiconAnswers(place));
}

// The numbers rise with severity, 0, 1 and 2, which lets the caller keep the worst one with
// std::max.
int StatusOf(const CTableRow& row) {
  switch (row.outcome) {
    case CTableRow::EOutcome::Refused:
      return kExitRefused;
    case CTableRow::EOutcome::Unreadable:
      return kExitUsage;
    case CTableRow::EOutcome::Analysed:
      break;
  }
  // Also reached by an outcome that has no case above, so a new kind of failure needs its own case
  // or it would count as success.
  return kExitOk;
}

}  // namespace

const CCliCommand kTableCommand{"table", kSynopsis, RunTable};

int RunTable(const std::vector<std::string>& args, CCliIo& io) {
  CCommandLine line;
  const std::vector<CCliOption> options = {{"help", "-h", false}, {"encoding", "", true}, {"jobs", "-j", true},
                                           {"place", "", false},  {"summary", "", false}, {"files-from", "", true}};
  if (const int status =
          ParseCommand(args, options, UsageText(kSynopsis, kDescription),
                       "table: нужны стихотворения или папки (POEM, FOLDER) или --files-from LIST", io, line, true);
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
  // Checked before the header is printed: unlike a file that cannot be read, which gets a row of
  // its own, unreadable standard input ends the command with no output.
  if (std::find(files.begin(), files.end(), "-") != files.end() && !standardInput.read) {
    PrintError(io, standardInput.error);
    return kExitUsage;
  }
  CStressDatabase dictionary;
  const bool place = line.args.Has("place");
  // Loaded once, before the threads start. They all share it through a pointer to const, so it
  // must not change while they run.
  if (place) {
    LoadCheckDictionary(dictionary);
  }
  const bool summary = line.args.Has("summary");
  CTableSummary counts;
  // A folder's unreadable part was said; the batch is incomplete.
  int status = incomplete ? kExitUsage : kExitOk;
  if (!summary) {
    io.out << TsvHeader();
  }
  // The marks missing are summed over the batch for one warning at the end: poems with 3, 0 and 2
  // unmarked lines give 5 lines in 2 poems.
  int unmarkedLines = 0;
  int unmarkedPoems = 0;
  CBatchProgress progress(io.err, io.progress, files.size(), io.rowsOnTerminal ? &io.out : nullptr);
  int failedWrite = 0;
  RunInOrder<CTableRow>(
      files.size(), threads,
      [&](std::size_t i) { return TableRow(files[i], line.encoding, standardInput, place ? &dictionary : nullptr); },
      [&](std::size_t i, CTableRow& row) {
        progress.BeforeRow();
        // Keeps the worst status so far, starting from that of an incomplete folder: rows with 0,
        // 2 and 1 end in 2. This and the totals below are plain variables without a lock, so the
        // rows must be handed over one at a time.
        status = std::max(status, StatusOf(row));
        unmarkedLines += row.unmarkedLines;
        unmarkedPoems += row.unmarkedLines > 0 ? 1 : 0;
        if (summary) {
          counts.Add(row);
        } else {
          // Out at once: a reader that went away ends the batch at the next row.
          io.out << TsvRow(files[i], row) << std::flush;
        }
        progress.Done(i + 1);
      },
      // A reader that went away ends the batch; why is kept for the message.
      [&] {
        // Keeps the first cause, since later calls may change errno; EIO stands in when the stream
        // failed without setting one. With --summary nothing is written before the end, so this
        // test does not stop the batch.
        if (!io.out && failedWrite == 0) {
          failedWrite = errno != 0 ? errno : EIO;
        }
        return static_cast<bool>(io.out);
      });
  if (summary) {
    // The counts are complete only after RunInOrder has returned, so the summary is written here
    // and not in the callback.
    io.out << TsvSummary(counts);
  }
  WarnUnmarkedLines(unmarkedLines, unmarkedPoems, io);
  // Puts back the cause kept above, which the warning may have overwritten, for LastStreamError to
  // report. If no write has failed yet this clears errno, so an old value is not blamed for a
  // failure of the flush.
  errno = failedWrite;
  io.out.flush();
  if (!io.out) {
    PrintError(io, "не удалось записать " + std::string(kStandardOutput) + ": " + ErrorText(LastStreamError()));
    return kExitUsage;
  }
  return status;
}
