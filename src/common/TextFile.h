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
// leaves half a file. A symbolic link is written through: its target is
// replaced, or created when it does not exist. A target that exists and is
// not a regular file (a device, a pipe) is written directly; a regular file
// that may not be written (its mode) is not replaced. Returns false, with the
// old file untouched, when anything fails; error then says why.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::error_code& error);

// The path that a write to path reaches: its symbolic links followed (a
// relative one from its own folder) to a file that may not exist yet. Fails
// with std::errc::too_many_symbolic_link_levels past 40 links.
std::filesystem::path FollowLinks(const std::filesystem::path& path, std::error_code& error);

// A save that was killed leaves its temporary file; the next save in the same
// folder removes those older than this.
constexpr std::chrono::seconds kStaleTemporaryAge{60};
// Whether a file name is one of our temporary files ("NAME.ritmovid-PID-N.tmp").
bool IsTemporaryFileName(std::string_view name);

// Removes the temporary files of the writes in progress; safe to call from a
// signal handler.
void RemoveTemporaryFilesNow();
// Makes an interrupt (SIGINT, SIGTERM, SIGHUP; Ctrl+C or closing the console
// on Windows) remove the temporary files of the writes in progress before it
// ends the process as it would have. A signal that is ignored stays ignored.
void RemoveTemporaryFilesOnInterrupt();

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
// ReadWholeFile of a file the programs keep (the options, the dictionary):
// only a regular file is read; a pipe, a device or a folder is refused at
// once, without waiting on it (NotRegularFileError, or is_a_directory).
bool ReadRegularFile(const std::filesystem::path& path, std::string& bytes, std::error_code& error,
                     std::size_t maxBytes);
// The error of ReadRegularFile for a pipe or a device: "not a regular file".
std::error_code NotRegularFileError();
// The error for a UTF-8 file that cannot be kept in cp1251 without loss.
std::error_code OutsideCp1251Error();
