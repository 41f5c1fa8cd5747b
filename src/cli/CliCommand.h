#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/CliArgs.h"
#include "cli/CliText.h"
#include "common/StressDoubt.h"

// What every command reads first: its arguments and the text encoding.
struct CCommandLine {
  CCliArgs args;
  CTextEncoding encoding = CTextEncoding::Auto;
};

class CSettings;
class CStressDatabase;

// Parses the arguments of a command that takes one operand (or, with
// manyOperands, one or more). Returns -1 when the command goes on; otherwise
// the exit status, with the usage printed for --help and the error and the
// usage for wrong arguments. A command with many operands may have none when
// it reads their names with --files-from.
int ParseCommand(const std::vector<std::string>& args, const std::vector<CCliOption>& options, std::string_view usage,
                 const std::string& operandError, CCliIo& io, CCommandLine& line, bool manyOperands = false);

// -j N of scan and table into threads: N from 1 to 9999, by default the
// number of processor cores. False, with the error written, for anything else.
bool ParseJobs(const CCliArgs& args, CCliIo& io, unsigned& threads);

// The options into settings: from --settings FILE when given (false, with an
// error line, when it cannot be read), else from Settings.dat in the current
// directory.
bool LoadSettings(const CCliArgs& args, CCliIo& io, CSettings& settings);

// WriteOutput with an error line naming the file when it fails.
bool WriteNamedOutput(const std::string& name, std::string_view bytes, CCliIo& io);

// StressData.txt of the current directory for check --place and scan
// --place, read once and never saved; a file that cannot be read leaves it empty.
void LoadCheckDictionary(CStressDatabase& dictionary);

// Without --place: says on standard error that unmarked lines of two or more
// syllables hold no mark at all, when there are any.
void WarnUnmarkedLines(int unmarked, CCliIo& io);
// The same for a table of poems: the unmarked lines of all, in so many poems.
void WarnUnmarkedLines(int unmarked, int poems, CCliIo& io);
