#include "win/PoemFile.h"

#include "common/TextEncoding.h"
#include "common/TextFile.h"
#include "common/WinError.h"

bool ReadPoemFile(const std::filesystem::path& path, std::wstring& text) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) {
    return false;
  }
  const std::wstring read = WideFromUtf8(DecodeTextToUtf8(bytes, CTextEncoding::Auto));
  text.clear();
  text.reserve(read.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    if (read[i] == L'\r' || read[i] == L'\n') {
      text += L"\r\n";
      if (read[i] == L'\r' && i + 1 < read.size() && read[i + 1] == L'\n') {
        ++i;
      }
    } else {
      text += read[i];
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
  return WriteFileAtomically(path, Utf8FromWide(lf));
}
