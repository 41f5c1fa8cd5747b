#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// Writes bytes to path whole or not at all: a temporary file in the same
// folder, flushed to the disk, then renamed over the old file, and the folder
// flushed after the rename, so that neither a killed process nor a power cut
// leaves half a file. A target that exists and is not a regular file (a
// device, a pipe) is written directly. Returns false, with the old file
// untouched, when anything fails; error then says why.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::error_code& error);

// A save that was killed leaves its temporary file; the next save in the same
// folder removes those older than this.
constexpr std::chrono::seconds kStaleTemporaryAge{60};
// Whether a file name is one of our temporary files ("NAME.ritmovid-PID-N.tmp").
bool IsTemporaryFileName(std::string_view name);

// Tests only: hook runs between writing the temporary file and renaming it,
// so a test can stop the process there. nullptr removes it.
using CBeforeRenameHook = void (*)(const std::filesystem::path& temp);
void SetBeforeRenameHook(CBeforeRenameHook hook);
// Tests only: hook runs after each flush to the disk, with the file or folder
// flushed. nullptr removes it.
using CSyncHook = void (*)(const std::filesystem::path& flushed);
void SetSyncHook(CSyncHook hook);

// Writes the report text unchanged (no conversion of line ends, no byte order
// mark). Returns 1 on success, 0 when the file could not be written.
int WriteTextFile(const std::string& fileName, const std::string& text);

// Decimal text of value, with a leading "-" when negative.
std::string IntToString(int value);

// Reads a whole file; returns false when it cannot be opened or read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes);
// The same, saying why it failed; a file of more than maxBytes is not read
// (std::errc::file_too_large), whatever it is (a device that never ends).
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::error_code& error,
                   std::size_t maxBytes = SIZE_MAX);
