/*
 * Hands over the two per-user folder paths as QString, converted through UTF-16 rather than a
 * narrow encoding.
 */
#include "gui/UserFolder.h"

#include <filesystem>

#include "app/UserFiles.h"

namespace {

QString FromPath(const std::filesystem::path& path) { return QString::fromStdU16String(path.u16string()); }

}  // namespace

QString UserDataFolderPath() { return FromPath(UserFolderPath()); }

QString UserDataFolder() { return FromPath(MakeUserFolder()); }
