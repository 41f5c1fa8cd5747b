/*
 * Converts a poem between the field's UTF-16 text with CR LF and the file's UTF-8 with LF, and
 * leaves reading and writing to the overloads that take a UTF-8 string.
 */
#include "win/PoemFile.h"

#include "app/PoemFile.h"
#include "common/Accents.h"
#include "common/WinError.h"

std::wstring FieldText(std::string_view utf8) {
  const std::wstring read = WideFromUtf8(utf8);
  std::wstring text;
  text.reserve(read.size() + read.size() / 16);
  for (const wchar_t c : read) {
    if (c == L'\n') {
      text += L"\r\n";
    } else {
      text += c;
    }
  }
  return text;
}

std::string PoemForFile(std::wstring_view field, EPoemMarks marks) {
  const std::string utf8 = WithLineFeeds(Utf8FromWide(field));
  return marks == EPoemMarks::Acutes ? AcutesFromStars(utf8) : utf8;
}

bool ReadPoemFile(const std::filesystem::path& path, std::wstring& text) {
  std::string utf8;
  // The std::string argument selects the other overload; if it fails, text keeps what it held.
  if (!ReadPoemFile(path, utf8)) {
    return false;
  }
  text = FieldText(utf8);
  return true;
}

bool WritePoemFile(const std::filesystem::path& path, std::wstring_view text, EPoemMarks marks) {
  return WritePoemFile(path, PoemForFile(text, marks));
}
