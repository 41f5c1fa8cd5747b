/*
 * Bridges std::filesystem paths to Qt strings; an empty path passes through as an empty string.
 */
#include "gui/UserFolder.h"

#include <filesystem>

#include "app/UserFiles.h"

namespace {

// UTF-16 is what QString stores, so non-ASCII folder names survive the conversion.
QString FromPath(const std::filesystem::path& path) { return QString::fromStdU16String(path.u16string()); }

}  // namespace

QString UserDataFolderPath() { return FromPath(UserFolderPath()); }

QString UserDataFolder() { return FromPath(MakeUserFolder()); }

bool EnterUserDataFolder() {
  const std::filesystem::path folder = MakeUserFolder();
  std::error_code error;
  if (folder.empty()) {
    return false;
  }
  std::filesystem::current_path(folder, error);
  return !error;
}
