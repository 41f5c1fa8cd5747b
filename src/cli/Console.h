#pragma once

#include <string>
#include <vector>

// The terminal the tool runs in, on each system.

// The arguments after the program's name, as UTF-8.
std::vector<std::string> Utf8Arguments(int argc, char** argv);
// Sets the standard streams up for bytes: UTF-8 text to a console, every byte
// unchanged to a file or a pipe.
void PrepareStandardStreams();
// Whether standard input and standard output are both a terminal (a person
// answers the questions).
bool StandardStreamsAreTerminal();
// Whether standard error is a terminal (a person watches the progress).
bool StandardErrorIsTerminal();
// Whether standard output is a terminal.
bool StandardOutputIsTerminal();
