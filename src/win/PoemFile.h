#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// How a saved poem carries its stress marks: "*" before the vowel, as the
// field shows them, or a combining acute accent after it, as books print them.
enum class EPoemMarks { Stars, Acutes };

// A poem file's text (UTF-8, "\n" between lines) as the field holds it, CR LF between lines.
std::wstring FieldText(std::string_view utf8);
// The field's text as a poem file holds it: UTF-8 with "\n" between lines.
std::string PoemForFile(std::wstring_view field, EPoemMarks marks = EPoemMarks::Stars);

// A poem file as the window opens and saves it: read as UTF-8 when it is valid
// UTF-8, else as cp1251; written as UTF-8 with LF line ends, whole or not at all.
bool ReadPoemFile(const std::filesystem::path& path, std::wstring& text);
bool WritePoemFile(const std::filesystem::path& path, std::wstring_view text, EPoemMarks marks = EPoemMarks::Stars);
