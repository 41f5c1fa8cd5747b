/*
 * Wraps Windows error numbers as std::error_code and converts text between UTF-8 and UTF-16. A
 * code keeps its system number; its message is fetched only when asked for, and its mapping to
 * std::errc lets portable code compare it without knowing Windows.
 */
#include "common/WinError.h"

#include <windows.h>

namespace {

class CWindowsCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "windows"; }

  std::string message(int code) const override {
    wchar_t* buffer = nullptr;
    // With ALLOCATE_BUFFER the system stores the address of its own buffer through this argument,
    // hence the cast, and LocalFree must release it. IGNORE_INSERTS leaves placeholders such as %1
    // alone, as no arguments are supplied.
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    if (length == 0 || buffer == nullptr) {
      return "Windows error " + std::to_string(static_cast<unsigned long>(code));
    }
    std::wstring text(buffer, length);
    LocalFree(buffer);
    // The system ends its reasons with a full stop and a line break.
    while (!text.empty() &&
           (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' || text.back() == L'.')) {
      text.pop_back();
    }
    return Utf8FromWide(text);
  }

  // Makes comparisons work: a code holding ERROR_DISK_FULL equals std::errc::no_space_on_device.
  // An unlisted number stays in this category and matches no std::errc value.
  std::error_condition default_error_condition(int code) const noexcept override {
    switch (static_cast<DWORD>(code)) {
      case ERROR_FILE_NOT_FOUND:
      case ERROR_PATH_NOT_FOUND:
      case ERROR_INVALID_DRIVE:
      case ERROR_BAD_NETPATH:
        return std::errc::no_such_file_or_directory;
      case ERROR_ACCESS_DENIED:
      case ERROR_WRITE_PROTECT:
        return std::errc::permission_denied;
      case ERROR_SHARING_VIOLATION:
      case ERROR_LOCK_VIOLATION:
        return std::errc::device_or_resource_busy;
      case ERROR_FILE_EXISTS:
      case ERROR_ALREADY_EXISTS:
        return std::errc::file_exists;
      case ERROR_DISK_FULL:
      case ERROR_HANDLE_DISK_FULL:
        return std::errc::no_space_on_device;
      case ERROR_DIRECTORY:
        return std::errc::not_a_directory;
      case ERROR_FILENAME_EXCED_RANGE:
        return std::errc::filename_too_long;
      case ERROR_NOT_ENOUGH_MEMORY:
      case ERROR_OUTOFMEMORY:
        return std::errc::not_enough_memory;
      default:
        return {code, *this};
    }
  }
};

}  // namespace

const std::error_category& WindowsCategory() {
  // Categories are compared by address, so all codes must share this one object.
  static const CWindowsCategory category;
  return category;
}

std::error_code WindowsError(unsigned long code) { return {static_cast<int>(code), WindowsCategory()}; }

std::error_code LastWindowsError() { return WindowsError(GetLastError()); }

std::wstring WideFromUtf8(std::string_view utf8) {
  // The conversion call treats a length of zero as an error, so empty text returns early.
  if (utf8.empty()) {
    return {};
  }
  // The first call only measures, the second fills. The explicit input length means no terminator
  // is counted: one Cyrillic letter is 2 bytes in and length 1 out.
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

std::string Utf8FromWide(std::wstring_view wide) {
  if (wide.empty()) {
    return {};
  }
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), length, nullptr, nullptr);
  return utf8;
}
