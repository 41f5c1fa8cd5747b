#include "win/UserFolder.h"

// clang-format off
#include <windows.h>  // before the headers that need it
// clang-format on
#include <shlobj.h>

#include "app/UserFiles.h"

std::filesystem::path UserDataFolder() {
  wchar_t* roaming = nullptr;
  std::filesystem::path folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &roaming))) {
    folder = roaming;
  }
  CoTaskMemFree(roaming);
  return MakeFolder(UserFolderIn(folder));
}
