/*
 * Implements the file operations on Win32 handles. A save goes through WriteThroughTemporary:
 * create a noted temporary file, write, flush, close, then move it over the target, with each step
 * reached only if the one before succeeded. Both readers open the file themselves and share
 * ReadOpenFile for the size limit and the reading loop. Failures are returned through
 * std::error_code, and CHandle closes the handle on the early returns. A console event removes the
 * noted temporary files before the process ends.
 */
#include <windows.h>

#include <chrono>
#include <thread>

#include "common/TextFile.h"
#include "common/TextFileSystem.h"
#include "common/WinError.h"

namespace fs = std::filesystem;

namespace {

// Closes a handle when it goes out of scope.
class CHandle {
 public:
  explicit CHandle(HANDLE handle) : m_handle(handle) {}
  ~CHandle() {
    if (IsOpen()) {
      CloseHandle(m_handle);
    }
  }
  CHandle(const CHandle&) = delete;
  CHandle& operator=(const CHandle&) = delete;
  HANDLE Get() const { return m_handle; }
  // CreateFileW reports failure with INVALID_HANDLE_VALUE, not null, so a test for null alone
  // would miss it.
  bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr; }
  bool Close(std::error_code& error) {
    const HANDLE handle = m_handle;
    // Cleared before closing, so that the destructor does not close the same handle again, even
    // when this close fails.
    m_handle = INVALID_HANDLE_VALUE;
    if (!CloseHandle(handle)) {
      error = LastWindowsError();
      return false;
    }
    return true;
  }

 private:
  HANDLE m_handle;
};

// Others may read, replace or remove a file while we hold it, as on POSIX.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool WriteAll(HANDLE file, std::string_view bytes, std::error_code& error) {
  while (!bytes.empty()) {
    // WriteFile takes a 32-bit length, so a larger text goes in pieces of at most 1 GiB: 2.5 GiB
    // takes at least three rounds.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1U << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) {
      error = LastWindowsError();
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

// Creates a new temporary file beside target, noted in pending from before it exists.
HANDLE CreateTemporary(const fs::path& target, fs::path& temp, CPendingTemporary& pending, std::error_code& error) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    // The noted pointer leads into temp's buffer, which the next assignment may free, so the note
    // has to go first.
    pending.Forget();
    temp = TemporaryPathFor(target);
    pending.Note(temp);
    // CREATE_NEW fails when the name is taken, so a file that is already there is never
    // overwritten; the loop then tries the next number.
    const HANDLE file =
        CreateFileW(temp.c_str(), GENERIC_WRITE, kShareAll, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      return file;
    }
    const DWORD code = GetLastError();
    if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) {
      error = WindowsError(code);
      return INVALID_HANDLE_VALUE;
    }
  }
  error = std::make_error_code(std::errc::file_exists);
  return INVALID_HANDLE_VALUE;
}

// Another program reading the old file without sharing its deletion (a virus
// scanner, an editor) holds up the replacement for a moment: try again a
// little while before giving up.
bool ReplaceWith(const fs::path& temp, const fs::path& target, std::error_code& error) {
  constexpr int kAttempts = 50;
  for (int attempt = 0;; ++attempt) {
    if (MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return true;
    }
    const DWORD code = GetLastError();
    // Only the two codes that a passing hold on the file can cause are retried. With 50 attempts
    // and 20 ms between them, the wait comes to 49 sleeps, about a second.
    if ((code != ERROR_ACCESS_DENIED && code != ERROR_SHARING_VIOLATION) || attempt + 1 == kAttempts) {
      error = WindowsError(code);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Windows runs console handlers on a thread of their own, so a save may still be in progress on
// another thread at this point.
BOOL WINAPI RemoveTemporariesOnClose(DWORD /*event*/) {
  RemoveTemporaryFilesNow();
  return FALSE;  // the default handler ends the process
}

// Reads an open file to its end, at most maxBytes.
bool ReadOpenFile(HANDLE file, std::string& bytes, std::error_code& error, std::size_t maxBytes) {
  std::string read;
  if (GetFileType(file) == FILE_TYPE_DISK) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size)) {
      error = LastWindowsError();
      return false;
    }
    // Checked before reserving, so an oversized file costs neither memory nor reading.
    if (static_cast<std::uint64_t>(size.QuadPart) > maxBytes) {
      error = std::make_error_code(std::errc::file_too_large);
      return false;
    }
    read.reserve(static_cast<std::size_t>(size.QuadPart));
  }
  char chunk[65536];
  while (true) {
    DWORD got = 0;
    if (!ReadFile(file, chunk, sizeof chunk, &got, nullptr)) {
      const DWORD code = GetLastError();
      // The writer of a pipe closing its end shows up as an error here, but it is the normal end
      // of the data.
      if (code == ERROR_BROKEN_PIPE || code == ERROR_HANDLE_EOF) {
        break;
      }
      error = WindowsError(code);
      return false;
    }
    if (got == 0) {
      break;
    }
    // Needed besides the size check above: a pipe has no size to ask for, and a file may grow
    // while it is being read.
    if (read.size() + got > maxBytes) {
      error = std::make_error_code(std::errc::file_too_large);
      return false;
    }
    read.append(chunk, got);
  }
  // The caller's string changes only on success; the failing returns above leave it as it was.
  bytes = std::move(read);
  return true;
}

}  // namespace

// Works while the file is still open for writing, because CreateTemporary shares deletion through
// kShareAll.
void RemoveNotedFile(const fs::path::value_type* name) { DeleteFileW(name); }

void RemoveTemporaryFilesOnInterrupt() { SetConsoleCtrlHandler(RemoveTemporariesOnClose, TRUE); }

unsigned long CurrentProcessId() { return GetCurrentProcessId(); }

bool WriteDirectly(const fs::path& target, std::string_view bytes, std::error_code& error) {
  // OPEN_EXISTING never creates the target: if the device has gone, the call fails.
  CHandle out(CreateFileW(target.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
  if (!out.IsOpen()) {
    error = LastWindowsError();
    return false;
  }
  return WriteAll(out.Get(), bytes, error) && out.Close(error);
}

// The old file's POSIX mode has no counterpart here.
bool WriteThroughTemporary(const fs::path& target, const fs::file_status* /*old*/, std::string_view bytes,
                           std::error_code& error) {
  // A file the user made read-only is not replaced.
  const DWORD attributes = GetFileAttributesW(target.c_str());
  // For a target that does not exist the call returns INVALID_FILE_ATTRIBUTES, which has all bits
  // set and would otherwise pass for read-only.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    error = WindowsError(ERROR_ACCESS_DENIED);
    return false;
  }
  // The order of these three matters: they are destroyed in reverse, so the handle is closed and
  // the note dropped before the path that the note points into goes away.
  fs::path temp;
  CPendingTemporary pending;
  CHandle out(CreateTemporary(target, temp, pending, error));
  if (!out.IsOpen()) {
    return false;
  }
  const auto fail = [&temp] {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return false;
  };
  if (!WriteAll(out.Get(), bytes, error)) {
    out.Close(error);
    return fail();
  }
  // The data must reach the disk before the rename, or a power cut could leave the new name on an
  // incomplete file.
  if (!FlushFileBuffers(out.Get())) {
    error = LastWindowsError();
    out.Close(error);
    return fail();
  }
  RunSyncHook(temp);
  // Closed before the move, so that a failing close is noticed while the old file is still in
  // place.
  if (!out.Close(error)) {
    return fail();
  }
  RunBeforeRenameHook(temp);
  if (!ReplaceWith(temp, target, error)) {
    return fail();
  }
  return true;
}

bool ReadWholeFile(const fs::path& path, std::string& bytes, std::error_code& error, std::size_t maxBytes) {
  error.clear();
  std::error_code ignored;
  // CreateFileW opened this way refuses a folder with a plain access error; asking first gives the
  // caller the precise reason.
  if (fs::is_directory(path, ignored)) {
    error = std::make_error_code(std::errc::is_a_directory);
    return false;
  }
  CHandle in(
      CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!in.IsOpen()) {
    error = LastWindowsError();
    return false;
  }
  return ReadOpenFile(in.Get(), bytes, error, maxBytes);
}

bool ReadRegularFile(const fs::path& path, std::string& bytes, std::error_code& error, std::size_t maxBytes) {
  error.clear();
  std::error_code ignored;
  if (fs::is_directory(path, ignored)) {
    error = std::make_error_code(std::errc::is_a_directory);
    return false;
  }
  CHandle in(
      CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!in.IsOpen()) {
    error = LastWindowsError();
    return false;
  }
  // Pipes and consoles are turned away before the first read, which could wait for data without
  // end.
  if (GetFileType(in.Get()) != FILE_TYPE_DISK) {
    error = NotRegularFileError();
    return false;
  }
  return ReadOpenFile(in.Get(), bytes, error, maxBytes);
}
