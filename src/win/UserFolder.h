#pragma once

#include <filesystem>

// The per-user folder in the roaming application data that the system names
// (%APPDATA%\Ritmovid), created when missing; empty when it cannot be had.
std::filesystem::path UserDataFolder();
