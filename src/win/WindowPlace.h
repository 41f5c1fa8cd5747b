#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>

// The main window's size and place between runs, kept as a line of text:
// "left top right bottom maximized" in the screen's pixels.
std::string WindowPlaceText(const WINDOWPLACEMENT& placement);
// The placement of such a line; nothing when it is not one, or when the
// window would lie off every screen.
std::optional<WINDOWPLACEMENT> WindowPlaceFromText(const std::string& text);

// Reads and writes the file of that line (written whole or not at all).
std::optional<WINDOWPLACEMENT> ReadWindowPlace(const std::filesystem::path& file);
bool WriteWindowPlace(const std::filesystem::path& file, HWND window);
