#include "app/PoemFile.h"

#include <string>

#include "common/TextEncoding.h"
#include "common/TextFile.h"

bool ReadPoemFile(const std::filesystem::path& path, std::string& utf8) {
  std::string bytes;
  std::error_code error;
  if (!ReadRegularFile(path, bytes, error, kMaxPoemFileBytes)) {
    return false;
  }
  utf8 = WithLineFeeds(DecodeTextToUtf8(bytes, CTextEncoding::Auto));
  return true;
}

std::string WithLineFeeds(std::string_view text) {
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      lines += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') {
        ++i;
      }
    } else {
      lines += text[i];
    }
  }
  return lines;
}

bool WritePoemFile(const std::filesystem::path& path, std::string_view utf8) { return WriteFileAtomically(path, utf8); }

std::string ReadFailure(const std::string& shown, const std::error_code& error) {
  return error == std::errc::file_too_large
             ? shown + " is larger than " + std::to_string(kMaxPoemFileBytes >> 20) + " MB; not read"
             : "cannot read " + shown + ": " + error.message();
}

std::string NotTextProblem(const std::string& shown, std::string_view bytes) {
  const std::size_t nul = bytes.find('\0');
  if (nul == std::string_view::npos) {
    return {};
  }
  return shown + " is not text: it holds a NUL byte (at byte " + std::to_string(nul) +
         "); a poem is read as UTF-8 or cp1251";
}

bool ReadPoemBytes(const std::filesystem::path& path, const std::string& shown, std::string& bytes,
                   std::string& message) {
  std::error_code error;
  if (!ReadWholeFile(path, bytes, error, kMaxPoemFileBytes)) {
    message = ReadFailure(shown, error);
    return false;
  }
  message = NotTextProblem(shown, bytes);
  return message.empty();
}
