#pragma once

// A command of the tool run in this process, its streams captured.
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliText.h"

struct CRun {
  int status;
  std::string out;
  std::string err;
};

using CCommand = int (*)(const std::vector<std::string>&, CCliIo&);

// progress: whether standard error counts as a terminal.
inline CRun Invoke(CCommand command, const std::vector<std::string>& args, const std::string& input = "",
                   bool progress = false) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  CCliIo io{in, out, err, progress};
  const int status = command(args, io);
  return {status, out.str(), err.str()};
}
