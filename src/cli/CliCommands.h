#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/CliText.h"

class CPoem;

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
// Analyses a poem read by ReadText and returns the scan's JSON line (UTF-8,
// without the line break); the line results are released again.
// With guessed (the words of each text line whose stress was guessed), every
// verse line gets a "guessed" list.
std::string ScanJson(CPoem& poem, const std::vector<std::vector<std::string>>* guessed = nullptr);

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
