/*
 * Answers Console.h on POSIX systems: arguments are copied unchanged, the streams need no setup,
 * and isatty tells a terminal from a file or pipe.
 */
#include <unistd.h>

#include "cli/Console.h"

std::vector<std::string> Utf8Arguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

void PrepareStandardStreams() {}

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) != 0; }

bool StandardOutputIsTerminal() { return ::isatty(STDOUT_FILENO) != 0; }

bool StandardStreamsAreTerminal() { return ::isatty(STDIN_FILENO) != 0 && ::isatty(STDOUT_FILENO) != 0; }
