/*
 * Converts between the window's UTF-16 and the core's cp1251 by way of UTF-8, and wraps reading a
 * window's text and showing an error.
 */
#include "win/WinText.h"

#include "common/Cp1251.h"
#include "common/WinError.h"

std::wstring WideFromCp1251(std::string_view text) { return WideFromUtf8(Utf8FromCp1251(text)); }

std::string Cp1251FromWide(std::wstring_view text) { return Cp1251FromUtf8(Utf8FromWide(text)); }

std::wstring GetText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  // The extra character is room for the null that GetWindowTextW writes.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(window, text.data(), length + 1);
  // The length asked for first may be larger than what was copied; cutting to the real count also
  // drops the null.
  text.resize(static_cast<std::size_t>(got));
  return text;
}

void ShowError(HWND owner, const std::wstring& caption, const std::wstring& text) {
  MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
}
