// ritmovid-cli check: the window's rhythm check, writing the report to a file.
#include "app/PoemScan.h"
#include "app/RhythmCheck.h"
#include "cli/CliCommand.h"
#include "cli/CliCommands.h"
#include "cli/CliText.h"
#include "common/LineSource.h"
#include "common/Settings.h"
#include "stress/StressDatabase.h"
#include "stress/StressPlacement.h"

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

// The extern declaration in CliCommands.h gives this const external linkage; without that include
// it would be local to this file.
const CCliCommand kCheckCommand{"check", kSynopsis, RunCheck};

// The report is written last, so a poem that cannot be read or is refused leaves OUT as it was.
// Wrong arguments and failed reads or writes give kExitUsage, a refusal gives kExitRefused.
int RunCheck(const std::vector<std::string>& args, CCliIo& io) {
  CCommandLine line;
  const std::vector<CCliOption> options = {{"help", "-h", false},
                                           {"output", "-o", true},
                                           {"settings", "", true},
                                           {"encoding", "", true},
                                           {"place", "", false}};
  // ParseCommand returns -1 to go on. The test is >= 0 because --help ends the command with status
  // 0.
  if (const int status = ParseCommand(args, options, UsageText(kSynopsis, kDescription),
                                      "check: нужно одно стихотворение (POEM)", io, line);
      status >= 0) {
    return status;
  }
  CSettings settings;
  if (!LoadSettings(line.args, io, settings)) {
    return kExitUsage;
  }

  std::optional<CEditorText> poem;
  // Element 0 exists: without manyOperands, ParseCommand lets through exactly one operand.
  if (!ReadPoemText(line.args.Positional()[0], line.encoding, io, poem)) {
    return kExitUsage;
  }
  const bool place = line.args.Has("place");
  std::string text = poem->Cp1251();
  if (place) {
    CStressDatabase dictionary;
    LoadCheckDictionary(dictionary);
    text = PlaceWithoutQuestions(dictionary, text, nullptr);
  }
  // Not asked here: the text is checked as it stands, and said of once it is read.
  const CTextLines lines(text);
  // With --place the count stays 0, as the warning would advise the option already given.
  const int unmarked = place ? 0 : CountUnmarkedLines(lines);
  const CRhythmCheck check = CheckRhythm(lines, settings, false);
  // A refusal returns before the warning below, so unmarked lines are not mentioned for a refused
  // poem.
  if (check.result == CRhythmCheck::EResult::Refused) {
    PrintMessage(io.err, check.refusal.caption, check.refusal.text);
    PrintHint(io, check.refusal.hint);
    return kExitRefused;
  }
  if (unmarked > 0) {
    WarnUnmarkedLines(unmarked, io);
  }
  // The fallback serves only when -o is absent; an empty -o was refused by ParseCommand.
  return WriteNamedOutput(line.args.Value("output", "Result.htm"), check.report, io) ? kExitOk : kExitUsage;
}
