#pragma once

#include <filesystem>

// %APPDATA%\Ritmovid, created when missing; empty when it cannot be had.
std::filesystem::path UserDataFolder();
