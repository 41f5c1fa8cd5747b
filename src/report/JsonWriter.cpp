#include "report/JsonWriter.h"

#include <charconv>

#include "common/Cp1251.h"

void CJsonWriter::Open(char bracket) {
  Separate();
  m_out += bracket;
  m_comma = false;
}

void CJsonWriter::Close(char bracket) {
  m_out += bracket;
  m_comma = true;
}

void CJsonWriter::Separate() {
  if (m_comma) {
    m_out += ',';
  }
  m_comma = true;
}

void CJsonWriter::Key(std::string_view name) {
  String(name);
  m_out += ':';
  m_comma = false;
}

namespace {

bool NeedsEscape(char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }

// Writes the escape of a character that needs one (at most six bytes) at out;
// gives the end.
char* WriteEscaped(char* out, char c) {
  const auto put = [&out](std::string_view text) {
    for (const char t : text) {
      *out++ = t;
    }
    return out;
  };
  switch (c) {
    case '"':
      return put("\\\"");
    case '\\':
      return put("\\\\");
    case '\b':
      return put("\\b");
    case '\f':
      return put("\\f");
    case '\n':
      return put("\\n");
    case '\r':
      return put("\\r");
    case '\t':
      return put("\\t");
    default:
      break;
  }
  static const char kHex[] = "0123456789abcdef";
  put("\\u00");
  *out++ = kHex[static_cast<unsigned char>(c) >> 4];
  *out++ = kHex[static_cast<unsigned char>(c) & 15];
  return out;
}

}  // namespace

void CJsonWriter::Escaped(char c) {
  char escape[6];
  m_out.append(escape, WriteEscaped(escape, c));
}

void CJsonWriter::String(std::string_view utf8) {
  Separate();
  m_out += '"';
  std::size_t start = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (NeedsEscape(utf8[i])) {
      m_out.append(utf8.data() + start, i - start);
      Escaped(utf8[i]);
      start = i + 1;
    }
  }
  m_out.append(utf8.data() + start, utf8.size() - start);
  m_out += '"';
}

void CJsonWriter::Cp1251String(std::string_view cp1251) {
  Separate();
  // Written in place: at most three bytes of UTF-8 for a byte, six for an
  // escaped one.
  const std::size_t start = m_out.size();
  m_out.resize(start + 2 + 6 * cp1251.size());
  char* out = m_out.data() + start;
  *out++ = '"';
  for (const char c : cp1251) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
      const char32_t cp = Cp1251ToUnicode(byte);
      if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
      } else {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      }
      *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (!NeedsEscape(c)) {
      *out++ = c;
    } else {
      out = WriteEscaped(out, c);
    }
  }
  *out++ = '"';
  m_out.resize(static_cast<std::size_t>(out - m_out.data()));
}

void CJsonWriter::Int(std::int64_t value) {
  Separate();
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  m_out.append(digits, result.ptr);
}

void CJsonWriter::Bool(bool value) {
  Separate();
  m_out += value ? "true" : "false";
}
