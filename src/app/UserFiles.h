#pragma once

#include <filesystem>
#include <string_view>

// The user's files: the dictionary, the options and the report live in one
// folder that the front end passes in (the tool's is the current directory,
// the window's the per-user folder or the one it was started in); the kept
// poem lives in the per-user folder.
inline constexpr std::string_view kDictionaryFileName = "StressData.txt";
inline constexpr std::string_view kOptionsFileName = "Settings.dat";
inline constexpr std::string_view kReportFileName = "Result.htm";
inline constexpr std::string_view kKeptPoemFileName = "Poem.txt";

// The current directory; empty when it is unknown.
std::filesystem::path CurrentFolder();

// name in the current directory; name alone when the current directory is unknown.
std::filesystem::path CurrentFolderFile(std::string_view name);

// The per-user folder, whether or not it exists: $XDG_DATA_HOME/ritmovid
// (~/.local/share/ritmovid by default), or %APPDATA%\Ritmovid on Windows.
// Empty when neither variable gives a place.
std::filesystem::path UserFolderPath();

// UserFolderPath, created when it does not exist; empty when it cannot be.
std::filesystem::path MakeUserFolder();

// The per-user folder inside the folder of roaming application data that
// Windows gives (%APPDATA%); empty when roaming is empty.
std::filesystem::path UserFolderIn(const std::filesystem::path& roaming);

// folder, created when it does not exist; empty when it is empty or cannot be made.
std::filesystem::path MakeFolder(const std::filesystem::path& folder);

// The kept poem's file in the per-user folder (made); empty when there is none.
std::filesystem::path KeptPoemPath();
