#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/CliText.h"

// One command of ritmovid-cli: its name, its synopsis (what follows
// "ritmovid-cli " in the usage) and what runs it with the arguments after its
// name, returning the exit status. Each command's file owns its entry.
struct CCliCommand {
  std::string_view name;
  std::string_view synopsis;
  int (*run)(const std::vector<std::string>& args, CCliIo& io);
};

// CheckCommand.cpp
extern const CCliCommand kCheckCommand;
int RunCheck(const std::vector<std::string>& args, CCliIo& io);
// ScanCommand.cpp
extern const CCliCommand kScanCommand;
int RunScan(const std::vector<std::string>& args, CCliIo& io);

// TableCommand.cpp
extern const CCliCommand kTableCommand;
int RunTable(const std::vector<std::string>& args, CCliIo& io);

// StressCommands.cpp
extern const CCliCommand kPlaceCommand;
extern const CCliCommand kStripCommand;
extern const CCliCommand kDictCommand;
int RunPlace(const std::vector<std::string>& args, CCliIo& io);
int RunStrip(const std::vector<std::string>& args, CCliIo& io);
int RunDict(const std::vector<std::string>& args, CCliIo& io);

// "Usage: ritmovid-cli SYNOPSIS", a blank line and the description.
std::string UsageText(std::string_view synopsis, std::string_view description);
