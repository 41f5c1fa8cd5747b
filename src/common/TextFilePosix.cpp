#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "common/TextFile.h"
#include "common/TextFileSystem.h"

namespace fs = std::filesystem;

namespace {

// Call this right after the failing call, before another one can change errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

// Closes a descriptor when it goes out of scope.
class CDescriptor {
 public:
  explicit CDescriptor(int fd) : m_fd(fd) {}
  ~CDescriptor() {
    if (m_fd >= 0) {
      ::close(m_fd);
    }
  }
  CDescriptor(const CDescriptor&) = delete;
  CDescriptor& operator=(const CDescriptor&) = delete;
  int Get() const { return m_fd; }
  // Closes now; a failing close may mean the data never reached the file.
  bool Close(std::error_code& error) {
    const int fd = m_fd;
    // Ownership is given up before closing, so the destructor cannot close the same number again,
    // which might by then belong to another open file.
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR) {
      error = LastError();
      return false;
    }
    return true;
  }

 private:
  int m_fd;
};

bool WriteAll(int fd, std::string_view bytes, std::error_code& error) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      error = LastError();
      return false;
    }
    // write may take fewer bytes than offered: with 10 offered and 4 taken, the remaining 6 go
    // round again.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool Sync(int fd, const fs::path& path, std::error_code& error) {
  if (::fsync(fd) != 0) {
    error = LastError();
    return false;
  }
  RunSyncHook(path);
  return true;
}

// The rename is on the disk only once its folder is. Some file systems cannot
// flush a folder; the file itself is whole by then, so that is not a failure.
void SyncFolder(const fs::path& folder) {
  CDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() < 0) {
    return;
  }
  std::error_code ignored;
  Sync(dir.Get(), folder, ignored);
}

// Creates a new temporary file beside target, noted in pending from before it exists.
int CreateTemporary(const fs::path& target, fs::path& temp, CPendingTemporary& pending, std::error_code& error) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    pending.Forget();
    temp = TemporaryPathFor(target);
    pending.Note(temp);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) {
      if (fd < 0) {
        error = LastError();
      }
      return fd;
    }
  }
  error = std::make_error_code(std::errc::file_exists);
  return -1;
}

extern "C" void RemoveTemporariesAndEnd(int signal) {
  RemoveTemporaryFilesNow();
  // The handler was reset on entry: the signal now does what it would have.
  ::raise(signal);
}

// Reads an open file to its end, at most maxBytes.
bool ReadOpenFile(int fd, const struct stat& info, std::string& bytes, std::error_code& error, std::size_t maxBytes) {
  std::string read;
  if (S_ISREG(info.st_mode)) {
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
      error = std::make_error_code(std::errc::file_too_large);
      return false;
    }
    read.reserve(static_cast<std::size_t>(info.st_size));
  }
  char chunk[65536];
  while (true) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      error = LastError();
      return false;
    }
    if (got == 0) {
      break;
    }
    if (read.size() + static_cast<std::size_t>(got) > maxBytes) {
      error = std::make_error_code(std::errc::file_too_large);
      return false;
    }
    read.append(chunk, static_cast<std::size_t>(got));
  }
  bytes = std::move(read);
  return true;
}

}  // namespace

void RemoveNotedFile(const fs::path::value_type* name) { ::unlink(name); }

void RemoveTemporaryFilesOnInterrupt() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction old {};
    if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) {
      continue;
    }
    struct sigaction action {};
    action.sa_handler = RemoveTemporariesAndEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    ::sigaction(signal, &action, nullptr);
  }
}

unsigned long CurrentProcessId() { return static_cast<unsigned long>(::getpid()); }

bool WriteDirectly(const fs::path& target, std::string_view bytes, std::error_code& error) {
  // Without O_CREAT the target must still exist; a device that has vanished gives an error, not a
  // new regular file.
  CDescriptor out(::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  if (out.Get() < 0) {
    error = LastError();
    return false;
  }
  return WriteAll(out.Get(), bytes, error) && out.Close(error);
}

bool WriteThroughTemporary(const fs::path& target, const fs::file_status* old, std::string_view bytes,
                           std::error_code& error) {
  // Renaming over a file leaves its mode aside; a file the user may not
  // write, or that nobody may (made read-only, even for root), is not replaced.
  if (old != nullptr && (((old->permissions() & (fs::perms::owner_write | fs::perms::group_write |
                                                 fs::perms::others_write)) == fs::perms::none) ||
                         (::access(target.c_str(), W_OK) != 0 && errno == EACCES))) {
    error = std::make_error_code(std::errc::permission_denied);
    return false;
  }
  fs::path temp;
  CPendingTemporary pending;
  CDescriptor out(CreateTemporary(target, temp, pending, error));
  if (out.Get() < 0) {
    return false;
  }
  const auto fail = [&temp] {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return false;
  };
  if (old != nullptr && ::fchmod(out.Get(), static_cast<mode_t>(old->permissions() & fs::perms::mask)) != 0) {
    error = LastError();
    return fail();
  }
  if (!WriteAll(out.Get(), bytes, error) || !Sync(out.Get(), temp, error) || !out.Close(error)) {
    return fail();
  }
  RunBeforeRenameHook(temp);
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    error = LastError();
    return fail();
  }
  SyncFolder(target.parent_path());
  return true;
}

bool ReadWholeFile(const fs::path& path, std::string& bytes, std::error_code& error, std::size_t maxBytes) {
  error.clear();
  CDescriptor in(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.Get() < 0) {
    error = LastError();
    return false;
  }
  struct stat info {};
  if (::fstat(in.Get(), &info) != 0) {
    error = LastError();
    return false;
  }
  if (S_ISDIR(info.st_mode)) {
    error = std::make_error_code(std::errc::is_a_directory);
    return false;
  }
  return ReadOpenFile(in.Get(), info, bytes, error, maxBytes);
}

bool ReadRegularFile(const fs::path& path, std::string& bytes, std::error_code& error, std::size_t maxBytes) {
  error.clear();
  // Without O_NONBLOCK opening a pipe would wait for a writer.
  CDescriptor in(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (in.Get() < 0) {
    error = LastError();
    return false;
  }
  struct stat info {};
  if (::fstat(in.Get(), &info) != 0) {
    error = LastError();
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    error = S_ISDIR(info.st_mode) ? std::make_error_code(std::errc::is_a_directory) : NotRegularFileError();
    return false;
  }
  return ReadOpenFile(in.Get(), info, bytes, error, maxBytes);
}
