// ritmovid-cli scan: the analysis of a poem as one line of JSON.
#include <algorithm>
#include <cerrno>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/Messages.h"
#include "app/PoemScan.h"
#include "cli/CliCommand.h"
#include "cli/CliCommands.h"
#include "cli/CliText.h"
#include "cli/PoemBatch.h"
#include "stress/StressDatabase.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kSynopsis =
    "scan POEM|FOLDER... [--files-from LIST] [-j N] [--place] [--encoding utf-8|cp1251]";

constexpr std::string_view kDescription =
    "Analyses POEM (a file, or - for standard input) and prints the analysis as\n"
    "one line of JSON (UTF-8) on standard output. Every verse line has its own\n"
    "metre as the corpus of Russian verse writes it under \"metre\" (Я4ж, Х5м,\n"
    "Дк3ж) and, on a line no classical foot measures, its \"intervals\" (1*2*1*1).\n"
    "\n"
    "With more than one POEM, a FOLDER (every *.txt file below it, sorted) or\n"
    "--files-from LIST (file names one per line or NUL-separated, - for standard\n"
    "input), it prints one line per poem, in the order given:\n"
    "  {\"file\":POEM,\"result\":the analysis}   or\n"
    "  {\"file\":POEM,\"error\":the message scan of that poem alone prints}\n"
    "with \"unmarkedLines\":N after the result when N lines of the poem hold no\n"
    "mark (without --place), and \"errorLine\":N after the error when the refusal\n"
    "names line N (counted from 1).\n"
    "and exits with 0 when every poem was analysed, 1 when any was refused, 2 when\n"
    "any file could not be read (a folder's unreadable part is named on standard\n"
    "error). A file name that is not UTF-8 keeps each such byte as \\udc80 to \\udcff.\n"
    "  -j N, --jobs N  analyse N poems at once (default: the number of processor\n"
    "        cores); the output is the same for every N\n"
    "  --place  place the stress marks first, as ritmovid-cli place --no-ask does,\n"
    "        without saving StressData.txt (each poem on its own); every verse line\n"
    "        then lists under \"guessed\" the words whose stress is in doubt, and\n"
    "        under \"doubt\" why (unknown, homograph, against the metre)\n"
    "  --files-from LIST  read more file names from LIST\n"
    "Progress is shown on standard error when it is a terminal.\n";

// What scan of one poem alone gives: its JSON line, or the message it prints
// on standard error, with its exit status.
struct CScanOutcome {
  int status = kExitOk;
  std::string json;
  std::string error;
  int errorLine = -1;     // 0-based line of a refusal, -1 when not known
  int unmarkedLines = 0;  // lines without a mark, of a poem checked without --place
};

// place: the dictionary to place the marks with first, or nullptr.
CScanOutcome ScanFile(const std::string& name, CTextEncoding encoding, const CBatchInput& input,
                      const CStressDatabase* place) {
  CScanOutcome outcome;
  std::string bytes;
  std::string error;
  if (!ReadBatchBytes(name, input, bytes, error)) {
    outcome.status = kExitUsage;
    outcome.error = ErrorLine(error);
    return outcome;
  }
  CPoemScan scan = ScanPoem(bytes, encoding, place, ThreadLexiconAnswers(place));
  if (scan.refusal.IsRefused()) {
    outcome.status = kExitRefused;
    outcome.error = RefusalText(scan.refusal) + '\n';
    outcome.errorLine = scan.refusal.line;
    return outcome;
  }
  outcome.unmarkedLines = scan.unmarkedLines;
  outcome.json = std::move(scan.json);
  return outcome;
}

// The error as one JSON string: the message without its final line break.
std::string ErrorJson(std::string message) {
  if (!message.empty() && message.back() == '\n') {
    message.pop_back();
  }
  return Json(message).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A file name as a JSON string. A byte that is not UTF-8 is kept apart as a
// lone surrogate U+DC80 to U+DCFF (as Python's surrogateescape does), so that
// every name stays distinct and can be turned back into its bytes.
std::string FileNameJson(const std::string& name) {
  if (IsValidUtf8(name)) {
    return Json(name).dump();
  }
  std::string json = "\"";
  std::size_t i = 0;
  while (i < name.size()) {
    std::size_t end = i;
    while (end < name.size()) {
      const auto c = static_cast<unsigned char>(name[end]);
      const std::size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
      if (length == 0 || end + length > name.size() || !IsValidUtf8(std::string_view(name).substr(end, length))) {
        break;
      }
      end += length;
    }
    if (end > i) {
      const std::string valid = Json(name.substr(i, end - i)).dump();
      json += valid.substr(1, valid.size() - 2);
      i = end;
      continue;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    const auto c = static_cast<unsigned char>(name[i++]);
    json += "\\udc";
    json += kHex[c >> 4];
    json += kHex[c & 15];
  }
  return json + "\"";
}

int RunBatch(const CCommandLine& line, const std::vector<std::string>& names, unsigned threads, CCliIo& io) {
  // Standard input can be read once only: before the threads start.
  const CBatchInput standardInput = ReadBatchInput(names, io.in);
  // Every poem is placed over the one dictionary, read once and left unchanged.
  CStressDatabase dictionary;
  const bool place = line.args.Has("place");
  if (place) {
    LoadCheckDictionary(dictionary);
  }
  int status = kExitOk;
  CBatchProgress progress(io.err, io.progress, names.size(), io.rowsOnTerminal ? &io.out : nullptr);
  int failedWrite = 0;
  RunInOrder<CScanOutcome>(
      names.size(), threads,
      [&](std::size_t i) { return ScanFile(names[i], line.encoding, standardInput, place ? &dictionary : nullptr); },
      [&](std::size_t i, CScanOutcome& outcome) {
        progress.BeforeRow();
        io.out << "{\"file\":" << FileNameJson(names[i]);
        if (outcome.status == kExitOk) {
          io.out << ",\"result\":" << outcome.json;
          if (outcome.unmarkedLines > 0) {
            io.out << ",\"unmarkedLines\":" << outcome.unmarkedLines;
          }
        } else {
          io.out << ",\"error\":" << ErrorJson(outcome.error);
          if (outcome.errorLine >= 0) {
            io.out << ",\"errorLine\":" << outcome.errorLine + 1;
          }
        }
        io.out << "}\n";
        status = std::max(status, outcome.status);
        progress.Done(i + 1);
      },
      // A reader that went away ends the batch; why is kept for the message.
      [&] {
        if (!io.out && failedWrite == 0) {
          failedWrite = errno != 0 ? errno : EIO;
        }
        return static_cast<bool>(io.out);
      });
  errno = failedWrite;
  io.out.flush();
  if (!io.out) {
    PrintError(io, "не удалось записать " + std::string(kStandardOutput) + ": " + ErrorText(LastStreamError()));
    return kExitUsage;
  }
  return status;
}

}  // namespace

// A const at namespace scope has internal linkage by default; the extern declaration in
// CliCommands.h is what lets other files link to this entry.
const CCliCommand kScanCommand{"scan", kSynopsis, RunScan};

int RunScan(const std::vector<std::string>& args, CCliIo& io) {
  CCommandLine line;
  const std::vector<CCliOption> options = {{"help", "-h", false},
                                           {"encoding", "", true},
                                           {"jobs", "-j", true},
                                           {"place", "", false},
                                           {"files-from", "", true}};
  if (const int status =
          ParseCommand(args, options, UsageText(kSynopsis, kDescription),
                       "scan: нужны стихотворения или папки (POEM, FOLDER) или --files-from LIST", io, line, true);
      status >= 0) {
    return status;
  }
  unsigned threads = 0;
  if (!ParseJobs(line.args, io, threads)) {
    return kExitUsage;
  }
  std::vector<std::string> names;
  bool incomplete = false;
  if (!CollectPoemFiles(line.args.Positional(), line.args.Value("files-from"), io, names, &incomplete)) {
    return kExitUsage;
  }
  // One poem named alone prints its analysis bare; a list or a folder is a batch.
  if (names.size() != 1 || names != line.args.Positional()) {
    // A folder's unreadable part was said; the batch is incomplete.
    return std::max(RunBatch(line, names, threads, io), incomplete ? kExitUsage : kExitOk);
  }

  std::string bytes;
  if (!ReadNamedInput(names[0], true, io, bytes)) {
    return kExitUsage;
  }
  CStressDatabase dictionary;
  const bool place = line.args.Has("place");
  if (place) {
    LoadCheckDictionary(dictionary);
  }
  const CPoemScan scan = ScanPoem(bytes, line.encoding, place ? &dictionary : nullptr);
  if (scan.refusal.IsRefused()) {
    PrintMessage(io.err, scan.refusal.caption, scan.refusal.text);
    return kExitRefused;
  }
  WarnUnmarkedLines(scan.unmarkedLines, io);
  io.out << scan.json << '\n';
  errno = 0;
  io.out.flush();
  if (!io.out) {
    PrintError(io, "не удалось записать " + std::string(kStandardOutput) + ": " + ErrorText(LastStreamError()));
    return kExitUsage;
  }
  return kExitOk;
}
