/*
 * Runs the tool through the shell with standard input and both outputs as files in the test
 * folder; a run ended by a signal gives status -1.
 */
#include "ToolProcess.h"

#include <sys/wait.h>

#include <cstdlib>

CProcess RunTool(const CTempDir& dir, const std::string& arguments, const std::string& input) {
  WriteBytes(dir / "stdin", input);
  const std::string command =
      "cd '" + dir.Path().string() + "' && '" + RITMOVID_CLI + "' " + arguments + " <stdin >stdout 2>stderr";
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(dir / "stdout"), ReadBytes(dir / "stderr")};
}
