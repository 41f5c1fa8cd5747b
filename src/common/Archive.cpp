/*
 * Writes and reads a little-endian byte stream of length-prefixed strings and 32-bit integers, and
 * on top of it a format of keyed blocks in braces. Reads go through Take, which advances one
 * shared offset and refuses every read while m_failed is set. Callers may therefore run several
 * reads in a row and check only the one whose value they use, as SerializeInt does.
 */
#include "common/Archive.h"

namespace {

void AppendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out += static_cast<char>((value >> (8 * i)) & 0xFFu);
  }
}

std::uint32_t FromLittleEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (std::size_t i = bytes.size(); i-- > 0;) {
    value = (value << 8) | static_cast<unsigned char>(bytes[i]);
  }
  return value;
}

}  // namespace

// The prefix is 1, 3 or 7 bytes: 300 bytes of text start with FF 2C 01. Length 0xFFFE takes the
// longest form, because ReadString treats that 16-bit value as the mark of a UTF-16 string.
void CArchive::WriteString(std::string_view text) {
  const auto length = static_cast<std::uint32_t>(text.size());
  if (length < 0xFF) {
    AppendLittleEndian(m_output, length, 1);
  } else if (length < 0xFFFE) {
    m_output += '\xFF';
    AppendLittleEndian(m_output, length, 2);
  } else {
    m_output += '\xFF';
    AppendLittleEndian(m_output, 0xFFFF, 2);
    AppendLittleEndian(m_output, length, 4);
  }
  m_output.append(text);
}

void CArchive::WriteInt(std::int32_t value) { AppendLittleEndian(m_output, static_cast<std::uint32_t>(value), 4); }

// Comparing count with the bytes left, rather than adding it to the offset, cannot overflow while
// m_offset stays within m_input. A failed call leaves bytes and m_offset unchanged.
bool CArchive::Take(std::size_t count, std::string_view& bytes) {
  if (!m_loading || m_failed || count > m_input.size() - m_offset) {
    m_failed = true;
    return false;
  }
  bytes = m_input.substr(m_offset, count);
  m_offset += count;
  return true;
}

bool CArchive::ReadUInt16(std::uint16_t& value) {
  std::string_view bytes;
  if (!Take(2, bytes)) {
    return false;
  }
  value = static_cast<std::uint16_t>(FromLittleEndian(bytes));
  return true;
}

bool CArchive::ReadUInt32(std::uint32_t& value) {
  std::string_view bytes;
  if (!Take(4, bytes)) {
    return false;
  }
  value = FromLittleEndian(bytes);
  return true;
}

bool CArchive::ReadString(std::string& text) {
  std::string_view prefix;
  if (!Take(1, prefix)) {
    return false;
  }
  std::uint32_t length = static_cast<unsigned char>(prefix[0]);
  if (length == 0xFF) {
    std::uint16_t shortLength = 0;
    if (!ReadUInt16(shortLength)) {
      return false;
    }
    length = shortLength;
    if (shortLength == 0xFFFE) {
      // A UTF-16 string: never written, not read.
      m_failed = true;
      return false;
    }
    if (shortLength == 0xFFFF && !ReadUInt32(length)) {
      return false;
    }
  }
  std::string_view bytes;
  if (!Take(length, bytes)) {
    return false;
  }
  text.assign(bytes);
  return true;
}

bool CArchive::ReadInt(std::int32_t& value) {
  std::uint32_t raw = 0;
  if (!ReadUInt32(raw)) {
    return false;
  }
  value = static_cast<std::int32_t>(raw);
  return true;
}

bool CArchive::SkipBytes(std::uint32_t count) {
  std::string_view ignored;
  return Take(count, ignored);
}

// Stores key, "{", "[", 4, "]", value, "}"; a null key stores nothing. Loading starts at "{", so
// the caller must have read the key already. The tags and the size are read but not compared, and
// value keeps its old content if its read fails.
void SerializeInt(CArchive& ar, int& value, const char* key) {
  if (ar.IsStoring()) {
    if (key == nullptr) {
      return;
    }
    ar.WriteString(key);
    ar.WriteString("{");
    ar.WriteString("[");
    ar.WriteInt(4);
    ar.WriteString("]");
    ar.WriteInt(value);
    ar.WriteString("}");
    return;
  }
  std::string tag;
  std::int32_t size = 0;
  std::int32_t read = 0;
  ar.ReadString(tag);
  ar.ReadString(tag);
  ar.ReadInt(size);
  ar.ReadString(tag);
  if (ar.ReadInt(read)) {
    value = read;
  }
  ar.ReadString(tag);
}

// Passes over one block with everything nested in it, starting at its "{". If the first item is
// something else, that item has still been consumed.
void SkipBlock(CArchive& ar) {
  if (ar.IsStoring()) {
    return;
  }
  std::string item;
  if (!ar.ReadString(item) || item != "{") {
    return;
  }
  long depth = 1;
  while (depth != 0) {
    if (!ar.ReadString(item)) {
      return;
    }
    if (item == "{") {
      ++depth;
    } else if (item == "}") {
      --depth;
    } else if (item == "[") {
      std::int32_t size = 0;
      ar.ReadInt(size);
      ar.ReadString(item);
      // Sized data is raw, so it must be jumped over, or its bytes would be taken for string
      // prefixes and braces.
      ar.SkipBytes(static_cast<std::uint32_t>(size));
    }
  }
}
