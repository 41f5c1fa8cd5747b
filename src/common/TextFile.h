#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Writes bytes to path whole or not at all: a temporary file in the same
// folder, then a rename over the old file. A target that exists and is not a
// regular file (a device, a pipe) is written directly. Returns false, with the
// old file untouched, when anything fails.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Tests only: hook runs between writing the temporary file and renaming it,
// so a test can stop the process there. nullptr removes it.
using CBeforeRenameHook = void (*)(const std::filesystem::path& temp);
void SetBeforeRenameHook(CBeforeRenameHook hook);

// Writes the report text unchanged (no conversion of line ends, no byte order
// mark). Returns 1 on success, 0 when the file could not be written.
int WriteTextFile(const std::string& fileName, const std::string& text);

// Decimal text of value, with a leading "-" when negative.
std::string IntToString(int value);

// Reads a whole file; returns false when it cannot be opened or read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes);
