#include <windows.h>

#include <thread>

#include "common/FileLock.h"
#include "common/WinError.h"

namespace {

constexpr std::chrono::milliseconds kPollInterval{10};

// The file's identity: its volume and its index on it.
bool SameFile(HANDLE a, HANDLE b) {
  BY_HANDLE_FILE_INFORMATION first{};
  BY_HANDLE_FILE_INFORMATION second{};
  return GetFileInformationByHandle(a, &first) && GetFileInformationByHandle(b, &second) &&
         first.dwVolumeSerialNumber == second.dwVolumeSerialNumber && first.nFileIndexHigh == second.nFileIndexHigh &&
         first.nFileIndexLow == second.nFileIndexLow;
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

}  // namespace

bool CFileLock::Acquire(const std::filesystem::path& lockFile, std::chrono::milliseconds timeout,
                        std::error_code& error) {
  Release();
  error.clear();
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  const auto wait = [&deadline, &error] {
    if (std::chrono::steady_clock::now() >= deadline) {
      if (!error) {
        error = std::make_error_code(std::errc::timed_out);
      }
      return false;
    }
    std::this_thread::sleep_for(kPollInterval);
    return true;
  };
  while (true) {
    const HANDLE file = CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      // A lock file that its holder has just removed refuses to open until
      // every handle on it is closed: wait for that too.
      const DWORD code = GetLastError();
      if (code != ERROR_ACCESS_DENIED && code != ERROR_SHARING_VIOLATION) {
        error = WindowsError(code);
        return false;
      }
      error = WindowsError(code);
      if (!wait()) {
        return false;
      }
      error.clear();
      continue;
    }
    OVERLAPPED whole{};
    bool locked = false;
    while (!(locked = LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD,
                                 &whole) != 0)) {
      const DWORD code = GetLastError();
      if (code != ERROR_LOCK_VIOLATION && code != ERROR_IO_PENDING) {
        error = WindowsError(code);
        CloseHandle(file);
        return false;
      }
      if (!wait()) {
        CloseHandle(file);
        return false;
      }
    }
    // The holder before us removes the file as it lets go: the lock counts
    // only on the file that still bears the name.
    const HANDLE named = CreateFileW(lockFile.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    const bool same = named != INVALID_HANDLE_VALUE && SameFile(file, named);
    if (named != INVALID_HANDLE_VALUE) {
      CloseHandle(named);
    }
    if (same) {
      m_handle = file;
      m_path = lockFile;
      return true;
    }
    CloseHandle(file);
    if (!wait()) {
      return false;
    }
  }
}

void CFileLock::Release() {
  if (m_handle == nullptr) {
    return;
  }
  DeleteFileW(m_path.c_str());
  CloseHandle(static_cast<HANDLE>(m_handle));
  m_handle = nullptr;
}
