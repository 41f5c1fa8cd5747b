#pragma once

#include <chrono>
#include <filesystem>
#include <system_error>

// An advisory lock that programs sharing a file take around their
// read-change-write of it: an exclusive flock on a lock file beside it. The
// lock file exists only while someone holds the lock. On Windows the same
// with LockFileEx on the lock file's handle.
class CFileLock {
 public:
  CFileLock() = default;
  ~CFileLock() { Release(); }
  CFileLock(const CFileLock&) = delete;
  CFileLock& operator=(const CFileLock&) = delete;

  // Takes the lock, waiting at most timeout for another holder to let go.
  // False with error std::errc::timed_out when the wait ran out, or with the
  // system's reason when the lock file cannot be made.
  bool Acquire(const std::filesystem::path& lockFile, std::chrono::milliseconds timeout, std::error_code& error);
  // Removes the lock file and lets go; nothing when not held.
  void Release();
#ifdef _WIN32
  bool IsHeld() const { return m_handle != nullptr; }

 private:
  void* m_handle = nullptr;
#else
  bool IsHeld() const { return m_fd >= 0; }

 private:
  int m_fd = -1;
#endif
  std::filesystem::path m_path;
};
