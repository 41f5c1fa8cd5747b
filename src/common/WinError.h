#pragma once

#include <string>
#include <string_view>
#include <system_error>

// Windows only: the system's error codes with the system's own reason
// (FormatMessageW) as their message, in UTF-8, and UTF-8 <-> UTF-16.
const std::error_category& WindowsCategory();
// The calling thread's last error (GetLastError) in WindowsCategory.
std::error_code LastWindowsError();
std::error_code WindowsError(unsigned long code);

std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);
