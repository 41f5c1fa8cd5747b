/*
 * Turns calls for keys, values and brackets into compact JSON. Each write asks Room for the space
 * of its longest possible form, puts the bytes there and hands the end to Done, so no bound is
 * checked per character. Room gives space in a fixed chunk, emptied into the target string when
 * full, or in the string itself for a long piece. String values are converted byte by byte through
 * a table made at start-up, and one shared flag decides whether a comma comes first.
 */
#include "report/JsonWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "common/Cp1251.h"

namespace {

// The cast matters: where char is signed, bytes from 0x80 up are negative and would otherwise
// count as control characters.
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

// What a byte becomes inside a JSON string: up to six bytes, padded to eight
// so that each is copied whole.
struct CPiece {
  std::array<char, 7> bytes;
  std::uint8_t size;
};
static_assert(sizeof(CPiece) == 8);
constexpr std::size_t kPieceSlack = sizeof(CPiece);

struct CPieces {
  std::array<CPiece, 256> utf8{};    // of a byte of UTF-8
  std::array<CPiece, 256> cp1251{};  // of a cp1251 byte, as UTF-8
};

CPieces MakePieces() {
  CPieces p;
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    CPiece& utf8 = p.utf8[static_cast<std::size_t>(b)];
    CPiece& cp1251 = p.cp1251[static_cast<std::size_t>(b)];
    if (NeedsEscape(c)) {
      utf8.size = static_cast<std::uint8_t>(WriteEscaped(utf8.bytes.data(), c) - utf8.bytes.data());
      cp1251 = utf8;
      continue;
    }
    utf8.bytes[0] = c;
    utf8.size = 1;
    if (b < 0x80) {
      cp1251 = utf8;
      continue;
    }
    // From here the byte is 0x80 or more and takes two or three bytes: 0xE5 is U+0435, below
    // 0x800, and gives 0xD0 0xB5, while a code point from 0x800 up takes the three-byte form.
    const char32_t cp = Cp1251ToUnicode(static_cast<unsigned char>(b));
    char* out = cp1251.bytes.data();
    if (cp < 0x800) {
      *out++ = static_cast<char>(0xC0 | (cp >> 6));
    } else {
      *out++ = static_cast<char>(0xE0 | (cp >> 12));
      *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    }
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    cp1251.size = static_cast<std::uint8_t>(out - cp1251.bytes.data());
  }
  return p;
}

const CPieces kPieces = MakePieces();

// Writes the text as a JSON string, each byte as the table has it.
char* WriteQuoted(char* out, std::string_view text, const std::array<CPiece, 256>& table) {
  *out++ = '"';
  for (const char c : text) {
    const CPiece& piece = table[static_cast<unsigned char>(c)];
    // The copy has a fixed length of eight, but out moves on by the piece's real size, so the next
    // write covers the spare bytes. After the last character they run past the text, which is why
    // Quoted asks for kPieceSlack more.
    std::memcpy(out, &piece, sizeof piece);
    out += piece.size;
  }
  *out++ = '"';
  return out;
}

}  // namespace

void CJsonWriter::Flush() {
  m_out.append(m_chunk.data(), m_used);
  m_used = 0;
}

char* CJsonWriter::Room(std::size_t most) {
  if (m_chunk.size() - m_used >= most) {
    m_long = false;
    return m_chunk.data() + m_used;
  }
  // The chunk goes out before a long piece is written into m_out, which keeps the order. It also
  // leaves m_used at 0, so the next short piece starts the chunk afresh.
  Flush();
  if (most <= m_chunk.size()) {
    m_long = false;
    return m_chunk.data();
  }
  m_long = true;
  const std::size_t start = m_out.size();
  m_out.resize(start + most);
  return m_out.data() + start;
}

void CJsonWriter::Done(const char* end) {
  if (m_long) {
    m_out.resize(static_cast<std::size_t>(end - m_out.data()));
  } else {
    m_used = static_cast<std::size_t>(end - m_chunk.data());
  }
}

void CJsonWriter::Open(char bracket) {
  char* out = Room(2);
  if (m_comma) {
    *out++ = ',';
  }
  *out++ = bracket;
  Done(out);
  // A first member takes no comma, and Close sets the flag again because the closed container is
  // itself a value at the outer level. One flag thus serves nested levels without a stack.
  m_comma = false;
}

void CJsonWriter::Close(char bracket) {
  char* out = Room(1);
  *out++ = bracket;
  Done(out);
  m_comma = true;
}

void CJsonWriter::Quoted(std::string_view text, bool cp1251) {
  const std::array<CPiece, 256>& table = cp1251 ? kPieces.cp1251 : kPieces.utf8;
  // Three for a comma and two quotes, six for the longest escape of each byte. A text of 680 bytes
  // asks for 4091 and fits the chunk; one of 681 asks for 4097 and goes straight to m_out.
  char* out = Room(3 + 6 * text.size() + kPieceSlack);
  if (m_comma) {
    *out++ = ',';
  }
  Done(WriteQuoted(out, text, table));
  m_comma = true;
}

void CJsonWriter::Key(std::string_view name) {
  char* out = Room(4 + name.size());
  if (m_comma) {
    *out++ = ',';
  }
  *out++ = '"';
  out = std::copy(name.begin(), name.end(), out);
  *out++ = '"';
  *out++ = ':';
  Done(out);
  m_comma = false;
}

void CJsonWriter::String(std::string_view utf8) { Quoted(utf8, false); }

void CJsonWriter::Cp1251String(std::string_view cp1251) { Quoted(cp1251, true); }

void CJsonWriter::Int(std::int64_t value) {
  char* out = Room(1 + 24);
  if (m_comma) {
    *out++ = ',';
  }
  Done(std::to_chars(out, out + 24, value).ptr);
  m_comma = true;
}

void CJsonWriter::Bool(bool value) {
  const std::string_view text = value ? "true" : "false";
  char* out = Room(1 + text.size());
  if (m_comma) {
    *out++ = ',';
  }
  out = std::copy(text.begin(), text.end(), out);
  Done(out);
  m_comma = true;
}
