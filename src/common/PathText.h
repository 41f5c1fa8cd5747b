#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// File names as the user gives and reads them are UTF-8 text; these turn them
// into the system's paths and back, also where the system's own names are
// UTF-16 (Windows).
std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8FromPath(const std::filesystem::path& path);
