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

}  // namespace

void CJsonWriter::Escaped(char c) {
  switch (c) {
    case '"':
      m_out += "\\\"";
      return;
    case '\\':
      m_out += "\\\\";
      return;
    case '\b':
      m_out += "\\b";
      return;
    case '\f':
      m_out += "\\f";
      return;
    case '\n':
      m_out += "\\n";
      return;
    case '\r':
      m_out += "\\r";
      return;
    case '\t':
      m_out += "\\t";
      return;
    default:
      break;
  }
  if (static_cast<unsigned char>(c) < 0x20) {
    static const char kHex[] = "0123456789abcdef";
    m_out += "\\u00";
    m_out += kHex[static_cast<unsigned char>(c) >> 4];
    m_out += kHex[static_cast<unsigned char>(c) & 15];
    return;
  }
  m_out += c;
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
  m_out += '"';
  for (const char c : cp1251) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      if (NeedsEscape(c)) {
        Escaped(c);
      } else {
        m_out += c;
      }
      continue;
    }
    const char32_t cp = Cp1251ToUnicode(byte);
    if (cp < 0x800) {
      m_out += static_cast<char>(0xC0 | (cp >> 6));
      m_out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      m_out += static_cast<char>(0xE0 | (cp >> 12));
      m_out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      m_out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  m_out += '"';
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
