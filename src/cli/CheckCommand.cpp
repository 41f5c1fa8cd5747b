// ritmovid-cli check: the window's rhythm check, writing the report to a file.
#include <iostream>

#include "app/Archive.h"
#include "app/Settings.h"
#include "cli/CliArgs.h"
#include "cli/CliCommands.h"
#include "cli/CliText.h"
#include "common/LineSource.h"
#include "common/TextFile.h"
#include "meter/PoemSize.h"
#include "verse/Poem.h"

namespace {

constexpr const char* kCheckUsage =
    "Usage: ritmovid-cli check POEM [-o OUT] [--settings FILE] [--encoding utf-8|cp1251]\n"
    "\n"
    "Checks the rhythm of POEM (a file, or - for standard input) and writes the\n"
    "HTML report (cp1251) to Result.htm in the current directory, or to OUT\n"
    "(- for standard output). The report options come from Settings.dat in the\n"
    "current directory, or from FILE.\n";

}  // namespace

int RunCheck(const std::vector<std::string>& args, CCliIo& io) {
  CCliArgs parsed;
  std::string error;
  const std::vector<CCliOption> options = {
      {"help", "-h", false}, {"output", "-o", true}, {"settings", "", true}, {"encoding", "", true}};
  if (!parsed.Parse(args, options, error)) {
    PrintError(io, error);
    io.err << kCheckUsage;
    return kExitUsage;
  }
  if (parsed.Has("help")) {
    io.out << kCheckUsage;
    return kExitOk;
  }
  if (parsed.Positional().size() != 1) {
    PrintError(io, "check takes one POEM");
    io.err << kCheckUsage;
    return kExitUsage;
  }
  CTextEncoding encoding = CTextEncoding::Auto;
  if (parsed.Has("encoding") && !ParseEncoding(parsed.Value("encoding"), encoding)) {
    PrintError(io, "unknown encoding " + parsed.Value("encoding"));
    return kExitUsage;
  }

  if (parsed.Has("settings")) {
    const std::string path = parsed.Value("settings");
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
      PrintError(io, "cannot read " + path);
      return kExitUsage;
    }
    CArchive ar(bytes);
    g_Settings.Serialize(ar);
  } else {
    g_Settings.Load();
  }

  std::string text;
  if (!ReadPoemText(parsed.Positional()[0], encoding, io, text)) {
    return kExitUsage;
  }

  InitPoemSizes();
  CCliMessageSink sink(io.err);
  CPoem poem;
  if (poem.ReadText(CTextLines(text)) == 0) {
    return kExitRefused;
  }
  const std::string report = poem.Analyse();
  poem.Clear();

  const std::string output = parsed.Value("output", "Result.htm");
  if (!WriteOutput(output, io.out, report)) {
    PrintError(io, "cannot write " + (output == "-" ? std::string("standard output") : output));
    return kExitUsage;
  }
  return kExitOk;
}
