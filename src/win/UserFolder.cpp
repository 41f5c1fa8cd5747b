#include "win/UserFolder.h"

// clang-format off
#include <windows.h>  // before the headers that need it
// clang-format on
#include <shlobj.h>

std::filesystem::path UserDataFolder() {
  wchar_t* roaming = nullptr;
  if (FAILED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &roaming))) {
    CoTaskMemFree(roaming);
    return {};
  }
  std::filesystem::path folder = std::filesystem::path(roaming) / L"Ritmovid";
  CoTaskMemFree(roaming);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!std::filesystem::is_directory(folder, error)) {
    return {};
  }
  return folder;
}
