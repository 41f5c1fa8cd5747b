#include "cli/CliCommand.h"

#include <ostream>

#include "common/Archive.h"
#include "common/Settings.h"
#include "common/TextFile.h"

int ParseCommand(const std::vector<std::string>& args, const std::vector<CCliOption>& options, const char* usage,
                 const std::string& operandError, CCliIo& io, CCommandLine& line) {
  std::string error;
  if (!line.args.Parse(args, options, error)) {
    PrintError(io, error);
    io.err << usage;
    return kExitUsage;
  }
  if (line.args.Has("help")) {
    io.out << usage;
    return kExitOk;
  }
  if (line.args.Positional().size() != 1) {
    PrintError(io, operandError);
    io.err << usage;
    return kExitUsage;
  }
  line.encoding = CTextEncoding::Auto;
  if (line.args.Has("encoding") && !ParseEncoding(line.args.Value("encoding"), line.encoding)) {
    PrintError(io, "unknown encoding " + line.args.Value("encoding"));
    return kExitUsage;
  }
  return -1;
}

bool LoadSettings(const CCliArgs& args, CCliIo& io) {
  if (!args.Has("settings")) {
    g_Settings.Load();
    return true;
  }
  const std::string path = args.Value("settings");
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) {
    PrintError(io, "cannot read " + path);
    return false;
  }
  CArchive ar(bytes);
  g_Settings.Serialize(ar);
  return true;
}

bool WriteNamedOutput(const std::string& name, std::string_view bytes, CCliIo& io) {
  if (WriteOutput(name, io.out, bytes)) {
    return true;
  }
  PrintError(io, "cannot write " + (name == "-" ? std::string("standard output") : name));
  return false;
}
