#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The items of "Settings.dat": length-prefixed strings and little-endian 32-bit
// integers. A storing archive appends them to a byte buffer; a loading archive
// reads them from bytes and never past their end: a read that would run past
// it fails, and so does every read after it, so a damaged file stops the
// reader without a crash, a hang or an allocation larger than the bytes.
class CArchive {
 public:
  // An archive for storing.
  CArchive() = default;
  // An archive for loading; bytes must outlive it.
  explicit CArchive(std::string_view bytes) : m_loading(true), m_input(bytes) {}

  bool IsLoading() const { return m_loading; }
  bool IsStoring() const { return !m_loading; }

  void WriteString(std::string_view text);
  void WriteInt(std::int32_t value);
  // The bytes stored so far.
  const std::string& GetBuffer() const { return m_output; }

  // False, with the target unchanged, at the end of the data or after a failed read.
  bool ReadString(std::string& text);
  bool ReadInt(std::int32_t& value);
  bool SkipBytes(std::uint32_t count);
  bool Failed() const { return m_failed; }

 private:
  bool Take(std::size_t count, std::string_view& bytes);
  bool ReadUInt16(std::uint16_t& value);
  bool ReadUInt32(std::uint32_t& value);

  bool m_loading = false;
  bool m_failed = false;
  std::string_view m_input;
  std::size_t m_offset = 0;
  std::string m_output;
};

// Storing with a key: the key and its value block. Loading (no key): reads a
// value block into value; the tags and the size are read but not checked.
void SerializeInt(CArchive& ar, int& value, const char* key = nullptr);

// Loading: skips one value block, nested blocks included. Storing: nothing.
void SkipBlock(CArchive& ar);
