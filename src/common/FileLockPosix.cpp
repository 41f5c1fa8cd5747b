/*
 * Takes the lock by flock on a file that Release deletes. Acquire opens the file, polls for the
 * lock and then checks that the name still leads to the file it locked, starting again when it
 * does not; one deadline covers all rounds. Only success fills m_fd and m_path, which Release
 * relies on.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "common/FileLock.h"

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

constexpr std::chrono::milliseconds kPollInterval{10};

}  // namespace

bool CFileLock::Acquire(const std::filesystem::path& lockFile, std::chrono::milliseconds timeout,
                        std::error_code& error) {
  Release();
  error.clear();
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
      error = LastError();
      return false;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK && errno != EINTR) {
        // Read before close, which may change errno.
        error = LastError();
        ::close(fd);
        return false;
      }
      // Tested after a try, so a zero timeout still makes one attempt.
      if (std::chrono::steady_clock::now() >= deadline) {
        error = std::make_error_code(std::errc::timed_out);
        ::close(fd);
        return false;
      }
      std::this_thread::sleep_for(kPollInterval);
    }
    // The holder before us removes the file as it lets go: the lock counts
    // only on the file that still bears the name.
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) == 0 && ::stat(lockFile.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino) {
      m_fd = fd;
      m_path = lockFile;
      return true;
    }
    ::close(fd);
    if (std::chrono::steady_clock::now() >= deadline) {
      error = std::make_error_code(std::errc::timed_out);
      return false;
    }
  }
}

// The name goes while the lock is still held: closing first would let another program take the
// lock and then have its file deleted.
void CFileLock::Release() {
  if (m_fd < 0) {
    return;
  }
  ::unlink(m_path.c_str());
  ::close(m_fd);
  m_fd = -1;
}
