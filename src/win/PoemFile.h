#pragma once

#include <filesystem>
#include <string>

// A poem file as the window opens and saves it: read as UTF-8 when it is valid
// UTF-8, else as cp1251, its line ends made CR LF for the field; written as
// UTF-8 with LF line ends, whole or not at all.
bool ReadPoemFile(const std::filesystem::path& path, std::wstring& text);
bool WritePoemFile(const std::filesystem::path& path, const std::wstring& text);
