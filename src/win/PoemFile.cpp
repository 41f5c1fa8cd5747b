#include "win/PoemFile.h"

#include "app/PoemFile.h"
#include "common/WinError.h"

bool ReadPoemFile(const std::filesystem::path& path, std::wstring& text) {
  std::string utf8;
  if (!ReadPoemFile(path, utf8)) {
    return false;
  }
  // Every line end is "\n" by now; the field wants CR LF.
  const std::wstring read = WideFromUtf8(utf8);
  text.clear();
  text.reserve(read.size() + read.size() / 16);
  for (const wchar_t c : read) {
    if (c == L'\n') {
      text += L"\r\n";
    } else {
      text += c;
    }
  }
  return true;
}

bool WritePoemFile(const std::filesystem::path& path, const std::wstring& text) {
  std::wstring lf;
  lf.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\r') {
      lf += L'\n';
      if (i + 1 < text.size() && text[i + 1] == L'\n') {
        ++i;
      }
    } else {
      lf += text[i];
    }
  }
  return WritePoemFile(path, Utf8FromWide(lf));
}
