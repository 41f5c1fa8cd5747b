/*
 * Walks UTF-8 text from left to right, copying what a terminal shows as plain text and turning
 * control characters and bytes outside valid UTF-8 into visible escapes.
 */
#include "common/TextEscape.h"

#include "common/Cp1251.h"

std::string EscapeForTerminal(std::string_view utf8) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(utf8.size());
  const auto escape = [&out](unsigned char c) {
    switch (c) {
      case '\n':
        out += "\\n";
        return;
      case '\r':
        out += "\\r";
        return;
      case '\t':
        out += "\\t";
        return;
      default:
        // Two upper-case hex digits, high half first: 0x1B gives 1 and 11, so \x1B.
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
  };
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x20 || c == 0x7F) {
      escape(c);
      ++i;
      continue;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    // One UTF-8 sequence, if it is one.
    const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    // A continuation byte on its own (0x80 to 0xBF) has length 0, and a sequence cut off by the
    // end fails the size test; either way only this byte is escaped and the next is judged afresh.
    if (length != 0 && i + length <= utf8.size() && IsValidUtf8(utf8.substr(i, length))) {
      // U+0080 to U+009F are control characters too.
      if (c == 0xC2 && static_cast<unsigned char>(utf8[i + 1]) < 0xA0) {
        escape(c);
        escape(static_cast<unsigned char>(utf8[i + 1]));
      } else {
        out.append(utf8.substr(i, length));
      }
      i += length;
      continue;
    }
    escape(c);
    ++i;
  }
  return out;
}
