#include "cli/CliCommand.h"

#include <ostream>

#include "common/Archive.h"
#include "common/Settings.h"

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
  if (!ReadNamedInput(path, false, io, bytes)) {
    return false;
  }
  CArchive ar(bytes);
  g_Settings.Serialize(ar);
  return true;
}

bool WriteNamedOutput(const std::string& name, std::string_view bytes, CCliIo& io) {
  std::error_code error;
  if (WriteOutput(name, io.out, bytes, error)) {
    return true;
  }
  PrintError(io, "cannot write " + (name == "-" ? std::string("standard output") : name) + ": " + error.message());
  return false;
}
