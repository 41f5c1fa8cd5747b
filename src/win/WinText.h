#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The window's texts are UTF-16; the core's are cp1251.
std::wstring WideFromCp1251(std::string_view text);
std::string Cp1251FromWide(std::wstring_view text);
// The whole text of a window or control.
std::wstring GetText(HWND window);
// A message box with the error icon and an OK button.
void ShowError(HWND owner, const std::wstring& caption, const std::wstring& text);
