/*
 * Brings poem files into UTF-8 with plain line feeds for the editor, writes them back, and words
 * the reasons for a refusal. ReadPoemFile picks the decoding from the first bytes, then evens out
 * the line breaks. ReadPoemBytes instead hands over the bytes undecoded, with a message when they
 * cannot be taken.
 */
#include "app/PoemFile.h"

#include <string>

#include "app/Messages.h"
#include "common/TextEncoding.h"
#include "common/TextFile.h"

namespace {

// Each branch adds one byte more, six bits in every byte after the first: U+0416 gives D0 96.
// Surrogates are not filtered here, so the caller must replace them first.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// UTF-16 after its byte-order mark, as Notepad saves "Unicode", in UTF-8; a
// unit without its pair becomes U+FFFD.
std::string Utf8FromUtf16(std::string_view bytes, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size());
  const auto unit = [&](std::size_t i) {
    // Through unsigned char, so that a byte of 0x80 or more does not turn negative and spoil the
    // joined unit.
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
  };
  // Skips the two bytes of the byte-order mark, which the caller has already checked.
  std::size_t i = 2;
  for (; i + 1 < bytes.size(); i += 2) {
    const char32_t c = unit(i);
    // The test of i + 3 makes sure the second unit is whole before it is read.
    if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
      // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The extra
      // step of 2 below then passes the second half.
      AppendUtf8(out, 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00));
      i += 2;
    } else {
      AppendUtf8(out, c >= 0xD800 && c < 0xE000 ? U'\uFFFD' : c);
    }
  }
  if (i < bytes.size()) {
    AppendUtf8(out, U'\uFFFD');  // an odd byte at the end
  }
  return out;
}

}  // namespace

bool ReadPoemFile(const std::filesystem::path& path, std::string& utf8) {
  std::string bytes;
  std::error_code error;
  if (!ReadRegularFile(path, bytes, error, kMaxPoemFileBytes)) {
    return false;
  }
  std::string text;
  // The mark must be tested before the search for NUL, as ordinary Latin letters in UTF-16 contain
  // zero bytes.
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    text = Utf8FromUtf16(bytes, bytes[0] == '\xFE');
  } else if (bytes.find('\0') != std::string::npos) {
    return false;  // no text: UTF-16 without its mark, or no text at all
  } else {
    text = DecodeTextToUtf8(bytes, CTextEncoding::Auto);
  }
  // Assigned only here, so a failed read leaves the caller's utf8 as it was.
  utf8 = WithLineFeeds(text);
  return true;
}

std::string WithLineFeeds(std::string_view text) {
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      lines += '\n';
      // The line feed after a CR is swallowed, so CR LF CR gives two breaks, not three.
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
             ? shown + " больше " + std::to_string(kMaxPoemFileBytes >> 20) + " МБ; не прочитан"
             : "не удалось прочитать " + shown + ": " + ErrorText(error);
}

std::string NotTextProblem(const std::string& shown, std::string_view bytes) {
  const std::size_t nul = bytes.find('\0');
  if (nul == std::string_view::npos) {
    return {};
  }
  // The position counts from 0: a NUL at the very start is byte 0.
  return shown + " — не текст: в нём нулевой байт (байт " + std::to_string(nul) +
         "); стихотворение читается в UTF-8 или cp1251";
}

bool ReadPoemBytes(const std::filesystem::path& path, const std::string& shown, std::string& bytes,
                   std::string& message) {
  std::error_code error;
  if (!ReadWholeFile(path, bytes, error, kMaxPoemFileBytes)) {
    message = ReadFailure(shown, error);
    return false;
  }
  // An empty message means success and clears an older one. When a NUL is found, bytes still holds
  // what was read although the result is false.
  message = NotTextProblem(shown, bytes);
  return message.empty();
}
