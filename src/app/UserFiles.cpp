/*
 * Works out where the user's files live. An empty path stands for "no such place" and passes from
 * step to step: KeptPoemPath relies on MakeUserFolder, which hands UserFolderPath to MakeFolder.
 * The filesystem calls report through an error code, so a failing folder gives an empty path or a
 * bare name instead of an exception.
 */
#include "app/UserFiles.h"

#include <cstdlib>

#include "common/PathText.h"

namespace {

// An environment variable as a path; empty when unset, empty or relative.
#ifdef _WIN32
std::filesystem::path AbsoluteFromEnvironment(const wchar_t* name) {
  const wchar_t* value = _wgetenv(name);
  if (value == nullptr || *value == L'\0') {
    return {};
  }
  std::filesystem::path path(value);
  return path.is_absolute() ? path : std::filesystem::path();
}
#else
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read before any thread starts
  if (value == nullptr || *value == '\0') {
    return {};
  }
  std::filesystem::path path = PathFromUtf8(value);
  // A relative value would name another folder whenever the current directory changes, so it
  // counts as unset.
  return path.is_absolute() ? path : std::filesystem::path();
}
#endif

}  // namespace

std::filesystem::path CurrentFolder() {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? std::filesystem::path() : folder;
}

std::filesystem::path CurrentFolderFile(std::string_view name) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  const std::filesystem::path file = PathFromUtf8(name);
  // An absolute name replaces the folder when joined, so it comes back as it was given.
  return error ? file : folder / file;
}

std::filesystem::path UserFolderPath() {
#ifdef _WIN32
  return UserFolderIn(AbsoluteFromEnvironment(L"APPDATA"));
#else
  std::filesystem::path base = AbsoluteFromEnvironment("XDG_DATA_HOME");
  // HOME is read only as the fallback: /home/u gives /home/u/.local/share/ritmovid. Without it the
  // function must stop, or the path would become relative.
  if (base.empty()) {
    const std::filesystem::path home = AbsoluteFromEnvironment("HOME");
    if (home.empty()) {
      return {};
    }
    base = home / ".local" / "share";
  }
  return base / "ritmovid";
#endif
}

std::filesystem::path MakeUserFolder() { return MakeFolder(UserFolderPath()); }

std::filesystem::path UserFolderIn(const std::filesystem::path& roaming) {
  // Joining to an empty path would give a relative "Ritmovid" in the current directory, so empty
  // stays empty.
  return roaming.empty() ? roaming : roaming / "Ritmovid";
}

std::filesystem::path MakeFolder(const std::filesystem::path& folder) {
  if (folder.empty()) {
    return {};
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The test decides, not the result of create_directories, which is false for a folder that
  // already exists; a plain file of that name gives an empty path.
  return std::filesystem::is_directory(folder, error) ? folder : std::filesystem::path();
}

std::filesystem::path KeptPoemPath() {
  const std::filesystem::path folder = MakeUserFolder();
  return folder.empty() ? folder : folder / kKeptPoemFileName;
}
