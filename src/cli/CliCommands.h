#pragma once

#include <string>
#include <vector>

#include "cli/CliText.h"

class CPoem;

// The commands of ritmovid-cli. Each takes the arguments after its name and
// returns the exit status.

// CheckCommand.cpp
int RunCheck(const std::vector<std::string>& args, CCliIo& io);
// ScanCommand.cpp
int RunScan(const std::vector<std::string>& args, CCliIo& io);
// Analyses a poem read by ReadText and returns the scan's JSON line (UTF-8,
// without the line break); the line results are released again.
// With guessed (the words of each text line whose stress was guessed), every
// verse line gets a "guessed" list.
std::string ScanJson(CPoem& poem, const std::vector<std::vector<std::string>>* guessed = nullptr);

// StressCommands.cpp
int RunPlace(const std::vector<std::string>& args, CCliIo& io);
int RunStrip(const std::vector<std::string>& args, CCliIo& io);
int RunDict(const std::vector<std::string>& args, CCliIo& io);
