#pragma once

// The operating system's part of common/TextFile.h: one implementation for
// POSIX (TextFilePosix.cpp), one for Windows (TextFileWin.cpp).
#include <filesystem>
#include <string_view>
#include <system_error>

// Writes bytes over an existing file that is not a regular file (a device).
bool WriteDirectly(const std::filesystem::path& target, std::string_view bytes, std::error_code& error);
// Writes bytes to a new temporary file beside target (made by
// TemporaryPathFor), flushes it, gives it the mode of the old file when there
// is one (old), and renames it over target; removes it on failure.
bool WriteThroughTemporary(const std::filesystem::path& target, const std::filesystem::file_status* old,
                           std::string_view bytes, std::error_code& error);
// This process's id, for the temporary files' names.
unsigned long CurrentProcessId();

// Shared by both: "TARGET.ritmovid-PID-N.tmp" with the next N of this process.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);
// Notes a temporary file in the making so that an interrupt removes it
// (RemoveTemporaryFilesNow); the path must stay unchanged while it is noted.
class CPendingTemporary {
 public:
  CPendingTemporary() = default;
  ~CPendingTemporary() { Forget(); }
  CPendingTemporary(const CPendingTemporary&) = delete;
  CPendingTemporary& operator=(const CPendingTemporary&) = delete;
  void Note(const std::filesystem::path& temp);
  void Forget();

 private:
  int m_slot = -1;
};
// Removes one noted file; safe in a signal handler.
void RemoveNotedFile(const std::filesystem::path::value_type* name);
// The test hooks of TextFile.h, run when set.
void RunBeforeRenameHook(const std::filesystem::path& temp);
void RunSyncHook(const std::filesystem::path& flushed);
