#include "common/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace fs = std::filesystem;

namespace {

CBeforeRenameHook g_beforeRename = nullptr;
CSyncHook g_sync = nullptr;

constexpr std::string_view kTemporaryInfix = ".ritmovid-";
constexpr std::string_view kTemporarySuffix = ".tmp";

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
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool Sync(int fd, const fs::path& path, std::error_code& error) {
  if (::fsync(fd) != 0) {
    error = LastError();
    return false;
  }
  if (g_sync != nullptr) {
    g_sync(path);
  }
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

// Removes the temporary files that killed saves left in the folder.
void RemoveStaleTemporaryFiles(const fs::path& folder) {
  std::error_code error;
  const auto limit = fs::file_time_type::clock::now() - kStaleTemporaryAge;
  fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    const fs::directory_entry& entry = *it;
    std::error_code ignored;
    if (!IsTemporaryFileName(entry.path().filename().string()) || !entry.is_regular_file(ignored) ||
        entry.is_symlink(ignored)) {
      continue;
    }
    const auto written = entry.last_write_time(ignored);
    if (!ignored && written < limit) {
      fs::remove(entry.path(), ignored);
    }
  }
}

// Creates a new temporary file beside target.
int CreateTemporary(const fs::path& target, fs::path& temp, std::error_code& error) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = target;
    temp += std::string(kTemporaryInfix) + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
            std::string(kTemporarySuffix);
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

bool WriteDirectly(const fs::path& target, std::string_view bytes, std::error_code& error) {
  CDescriptor out(::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  if (out.Get() < 0) {
    error = LastError();
    return false;
  }
  return WriteAll(out.Get(), bytes, error) && out.Close(error);
}

}  // namespace

bool IsTemporaryFileName(std::string_view name) {
  if (!name.ends_with(kTemporarySuffix)) {
    return false;
  }
  name.remove_suffix(kTemporarySuffix.size());
  const std::size_t infix = name.rfind(kTemporaryInfix);
  if (infix == std::string_view::npos || infix == 0) {
    return false;
  }
  // PID-N
  const std::string_view numbers = name.substr(infix + kTemporaryInfix.size());
  const std::size_t dash = numbers.find('-');
  const auto digits = [](std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
  };
  return dash != std::string_view::npos && digits(numbers.substr(0, dash)) && digits(numbers.substr(dash + 1));
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  return WriteFileAtomically(path, bytes, error);
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, std::error_code& error) {
  error.clear();
  fs::path target = path;
  if (fs::is_symlink(target, error)) {
    target = fs::weakly_canonical(target, error);
    if (error) {
      return false;
    }
  }
  error.clear();
  const fs::file_status status = fs::status(target, error);
  const bool exists = fs::exists(status);
  if (!exists && error && error != std::errc::no_such_file_or_directory) {
    return false;
  }
  error.clear();
  if (exists && !fs::is_regular_file(status)) {
    if (fs::is_directory(status)) {
      error = std::make_error_code(std::errc::is_a_directory);
      return false;
    }
    return WriteDirectly(target, bytes, error);
  }

  const fs::path folder = target.parent_path();
  RemoveStaleTemporaryFiles(folder);
  fs::path temp;
  CDescriptor out(CreateTemporary(target, temp, error));
  if (out.Get() < 0) {
    return false;
  }
  const auto fail = [&temp] {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return false;
  };
  if (exists && ::fchmod(out.Get(), static_cast<mode_t>(status.permissions() & fs::perms::mask)) != 0) {
    error = LastError();
    return fail();
  }
  if (!WriteAll(out.Get(), bytes, error) || !Sync(out.Get(), temp, error) || !out.Close(error)) {
    return fail();
  }
  if (g_beforeRename != nullptr) {
    g_beforeRename(temp);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    error = LastError();
    return fail();
  }
  SyncFolder(folder);
  return true;
}

void SetBeforeRenameHook(CBeforeRenameHook hook) { g_beforeRename = hook; }

void SetSyncHook(CSyncHook hook) { g_sync = hook; }

int WriteTextFile(const std::string& fileName, const std::string& text) {
  return WriteFileAtomically(fs::path(fileName), text) ? 1 : 0;
}

std::string IntToString(int value) { return std::to_string(value); }

bool ReadWholeFile(const fs::path& path, std::string& bytes) {
  std::error_code error;
  return ReadWholeFile(path, bytes, error);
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
    const ssize_t got = ::read(in.Get(), chunk, sizeof chunk);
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
