// ritmovid-cli check: the window's rhythm check, writing the report to a file.
#include <iostream>

#include "cli/CliCommand.h"
#include "cli/CliCommands.h"
#include "cli/CliText.h"
#include "common/LineSource.h"
#include "common/Settings.h"
#include "report/HtmlReport.h"
#include "stress/Lexicon.h"
#include "stress/LexiconYoReading.h"
#include "verse/Poem.h"

namespace {

constexpr std::string_view kSynopsis = "check POEM [-o OUT] [--settings FILE] [--place] [--encoding utf-8|cp1251]";

constexpr std::string_view kDescription =
    "Checks the rhythm of POEM (a file, or - for standard input) and writes the\n"
    "HTML report (cp1251) to Result.htm in the current directory, or to OUT\n"
    "(- for standard output). The report options come from Settings.dat in the\n"
    "current directory, or from FILE.\n"
    "  --place  place the stress marks first, as ritmovid-cli place --no-ask does,\n"
    "           without saving StressData.txt\n";

}  // namespace

const CCliCommand kCheckCommand{"check", kSynopsis, RunCheck};

int RunCheck(const std::vector<std::string>& args, CCliIo& io) {
  CCommandLine line;
  const std::vector<CCliOption> options = {{"help", "-h", false},
                                           {"output", "-o", true},
                                           {"settings", "", true},
                                           {"encoding", "", true},
                                           {"place", "", false}};
  if (const int status =
          ParseCommand(args, options, UsageText(kSynopsis, kDescription), "check takes one POEM", io, line);
      status >= 0) {
    return status;
  }
  CSettings settings;
  if (!LoadSettings(line.args, io, settings)) {
    return kExitUsage;
  }

  std::string text;
  if (!ReadPoemForAnalysis(line, io, text, nullptr)) {
    return kExitUsage;
  }

  CPoem poem;
  if (const CTextRefusal refusal = poem.ReadText(CTextLines(text)); refusal.IsRefused()) {
    PrintMessage(io.err, refusal.caption, refusal.text);
    return kExitRefused;
  }
  // After placement with the lexicon the rhymes read the ё it restored.
  const CLexiconYoReading yo(CLexicon::Get());
  const std::string report = CheckPoem(poem, settings, line.args.Has("place") ? &yo : nullptr);
  poem.Clear();

  return WriteNamedOutput(line.args.Value("output", "Result.htm"), report, io) ? kExitOk : kExitUsage;
}
