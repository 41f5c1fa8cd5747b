#pragma once

#include <string>

#include "support/TempDir.h"

// One run of the ritmovid-cli executable.
struct CProcess {
  int status;
  std::string out;
  std::string err;
};

// Runs the tool in dir with a shell command line after its name; input comes from a file.
CProcess RunTool(const CTempDir& dir, const std::string& arguments, const std::string& input = "");
