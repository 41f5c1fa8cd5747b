/*
 * Does the part of saving that does not depend on the operating system: WriteFileAtomically
 * follows symbolic links, looks at what stands at the target, clears out stale temporary files and
 * hands the bytes to WriteDirectly or WriteThroughTemporary. TemporaryPathFor makes the temporary
 * names and IsTemporaryFileName recognises them, so the two must agree on the format. The names
 * being written sit in g_pending, a fixed table of atomic pointers that CPendingTemporary fills
 * and RemoveTemporaryFilesNow empties.
 */
#include "common/TextFile.h"

#include <array>
#include <atomic>

#include "common/PathText.h"
#include "common/TextFileSystem.h"

namespace fs = std::filesystem;

namespace {

CBeforeRenameHook g_beforeRename = nullptr;
CSyncHook g_sync = nullptr;

constexpr std::string_view kTemporaryInfix = ".ritmovid-";
constexpr std::string_view kTemporarySuffix = ".tmp";

// Removes the temporary files that killed saves left in the folder.
void RemoveStaleTemporaryFiles(const fs::path& folder) {
  std::error_code error;
  const auto limit = fs::file_time_type::clock::now() - kStaleTemporaryAge;
  // The parent of a bare file name is an empty path, which stands for the current folder.
  fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    const fs::directory_entry& entry = *it;
    std::error_code ignored;
    if (!IsTemporaryFileName(Utf8FromPath(entry.path().filename())) || !entry.is_regular_file(ignored) ||
        entry.is_symlink(ignored)) {
      continue;
    }
    const auto written = entry.last_write_time(ignored);
    // The age limit spares the temporary file of another process that is saving in this folder
    // right now.
    if (!ignored && written < limit) {
      fs::remove(entry.path(), ignored);
    }
  }
}

// The temporary files being written, for an interrupt to remove.
std::array<std::atomic<const fs::path::value_type*>, 64> g_pending{};

// The reasons of our own for not reading a file.
class CFileErrorCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "ritmovid-file"; }
  std::string message(int condition) const override {
    return condition == 1 ? "не обычный файл" : "текст UTF-8 со знаками, которых нет в cp1251";
  }
};

const CFileErrorCategory& FileErrorCategory() {
  static const CFileErrorCategory category;
  return category;
}

}  // namespace

// Puts the path's own character buffer, not a copy, into the first free slot. When all 64 slots
// are taken m_slot stays -1: the save goes on, but an interrupt will not remove its file.
void CPendingTemporary::Note(const fs::path& temp) {
  Forget();
  for (std::size_t slot = 0; slot < g_pending.size(); ++slot) {
    const fs::path::value_type* expected = nullptr;
    if (g_pending[slot].compare_exchange_strong(expected, temp.c_str())) {
      m_slot = static_cast<int>(slot);
      return;
    }
  }
}

void CPendingTemporary::Forget() {
  if (m_slot >= 0) {
    g_pending[static_cast<std::size_t>(m_slot)].store(nullptr);
    m_slot = -1;
  }
}

void RemoveTemporaryFilesNow() {
  for (auto& slot : g_pending) {
    // The exchange empties the slot as it reads it, so a name is taken for removal once even if
    // two calls overlap.
    if (const fs::path::value_type* name = slot.exchange(nullptr)) {
      RemoveNotedFile(name);
    }
  }
}

std::error_code NotRegularFileError() { return {1, FileErrorCategory()}; }

std::error_code OutsideCp1251Error() { return {2, FileErrorCategory()}; }

fs::path FollowLinks(const fs::path& path, std::error_code& error) {
  error.clear();
  fs::path at = path;
  for (int links = 0; links <= 40; ++links) {
    std::error_code missing;
    // A path that does not exist is not a symlink either, so it is returned as the place where a
    // new file goes.
    if (!fs::is_symlink(fs::symlink_status(at, missing))) {
      return at;
    }
    const fs::path next = fs::read_symlink(at, error);
    if (error) {
      return {};
    }
    // A relative link counts from the folder that holds it: dir/a pointing to b leads to dir/b.
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
  return {};
}

fs::path TemporaryPathFor(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  fs::path temp = target;
  // The counter is atomic, so saves on several threads get different names, such as
  // poem.txt.ritmovid-123-0.tmp and then poem.txt.ritmovid-123-1.tmp.
  temp += std::string(kTemporaryInfix) + std::to_string(CurrentProcessId()) + "-" + std::to_string(counter++) +
          std::string(kTemporarySuffix);
  return temp;
}

void RunBeforeRenameHook(const fs::path& temp) {
  if (g_beforeRename != nullptr) {
    g_beforeRename(temp);
  }
}

void RunSyncHook(const fs::path& flushed) {
  if (g_sync != nullptr) {
    g_sync(flushed);
  }
}

bool IsTemporaryFileName(std::string_view name) {
  if (!name.ends_with(kTemporarySuffix)) {
    return false;
  }
  name.remove_suffix(kTemporarySuffix.size());
  // The last infix counts, since the target's own name may contain one. In a.txt.ritmovid-12-0.tmp
  // it stands at 5 and leaves 12-0 to check; at 0 there would be no target name before it.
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
  const fs::path target = FollowLinks(path, error);
  if (error) {
    return false;
  }
  const fs::file_status status = fs::status(target, error);
  const bool exists = fs::exists(status);
  // A missing target is no failure, it is about to be created; any other error means its state is
  // unknown, so nothing is written.
  if (!exists && error && error != std::errc::no_such_file_or_directory) {
    return false;
  }
  error.clear();
  if (exists && !fs::is_regular_file(status)) {
    if (fs::is_directory(status)) {
      error = std::make_error_code(std::errc::is_a_directory);
      return false;
    }
    // Renaming over a device or a pipe would put an ordinary file in its place, so the bytes go
    // into it instead.
    return WriteDirectly(target, bytes, error);
  }
  RemoveStaleTemporaryFiles(target.parent_path());
  // A null status tells the writer that there is no old file whose mode it must respect.
  return WriteThroughTemporary(target, exists ? &status : nullptr, bytes, error);
}

void SetBeforeRenameHook(CBeforeRenameHook hook) { g_beforeRename = hook; }

void SetSyncHook(CSyncHook hook) { g_sync = hook; }

int WriteTextFile(const std::string& fileName, const std::string& text) {
  return WriteFileAtomically(PathFromUtf8(fileName), text) ? 1 : 0;
}

std::string IntToString(int value) { return std::to_string(value); }

bool ReadWholeFile(const fs::path& path, std::string& bytes) {
  std::error_code error;
  return ReadWholeFile(path, bytes, error);
}
