#include "common/TextFile.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

CBeforeRenameHook g_beforeRename = nullptr;

bool WriteStream(const fs::path& path, std::string_view bytes, std::ios::openmode mode) {
  std::ofstream out(path, mode);
  if (!out) {
    return false;
  }
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  const bool ok = static_cast<bool>(out);
  out.close();
  return ok && !out.fail();
}

fs::path TemporaryPathFor(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  const auto stamp = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  fs::path temp = target;
  temp += ".tmp" + std::to_string(stamp % 1000000007ULL) + "-" + std::to_string(counter++);
  return temp;
}

}  // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  fs::path target = path;
  if (fs::is_symlink(target, error)) {
    target = fs::weakly_canonical(target, error);
    if (error) {
      return false;
    }
  }
  const fs::file_status status = fs::status(target, error);
  const bool exists = fs::exists(status);
  if (exists && !fs::is_regular_file(status)) {
    if (fs::is_directory(status)) {
      return false;
    }
    return WriteStream(target, bytes, std::ios::binary | std::ios::out | std::ios::trunc);
  }

  const fs::path temp = TemporaryPathFor(target);
  if (!WriteStream(temp, bytes, std::ios::binary | std::ios::out | std::ios::trunc)) {
    fs::remove(temp, error);
    return false;
  }
  if (exists) {
    fs::permissions(temp, status.permissions(), fs::perm_options::replace, error);
  }
  if (g_beforeRename != nullptr) {
    g_beforeRename(temp);
  }
  fs::rename(temp, target, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return false;
  }
  return true;
}

void SetBeforeRenameHook(CBeforeRenameHook hook) { g_beforeRename = hook; }

int WriteTextFile(const std::string& fileName, const std::string& text) {
  return WriteFileAtomically(fs::path(fileName), text) ? 1 : 0;
}

std::string IntToString(int value) { return std::to_string(value); }

bool ReadWholeFile(const fs::path& path, std::string& bytes) {
  std::error_code error;
  if (fs::is_directory(path, error)) {
    return false;  // a folder opens as a stream but throws on the first read
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return false;
  }
  std::string read;
  try {
    const auto size = fs::file_size(path, error);
    if (error) {
      // Not a regular file (a pipe, a device): read to its end.
      char chunk[65536];
      while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        read.append(chunk, static_cast<std::size_t>(in.gcount()));
      }
    } else {
      read.resize(static_cast<std::size_t>(size));
      in.read(read.data(), static_cast<std::streamsize>(size));
      read.resize(static_cast<std::size_t>(in.gcount()));
    }
  } catch (const std::ios_base::failure&) {
    return false;
  }
  if (in.bad()) {
    return false;
  }
  bytes = std::move(read);
  return true;
}
