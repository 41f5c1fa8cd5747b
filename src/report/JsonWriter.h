#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Compact JSON appended to a string, members in the order written: no
// spaces, strings escaped as JSON requires and nothing more (UTF-8 as it
// stands, control characters as \b \f \n \r \t or \u00xx). The string has
// all of it once Flush is called or the writer is gone.
class CJsonWriter {
 public:
  explicit CJsonWriter(std::string& out) : m_out(out) {}
  CJsonWriter(const CJsonWriter&) = delete;
  CJsonWriter& operator=(const CJsonWriter&) = delete;
  ~CJsonWriter() { Flush(); }
  // Appends to the string what is written so far.
  void Flush();

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  // The name of the next member of an object, which needs no escape.
  void Key(std::string_view name);

  // A string of valid UTF-8.
  void String(std::string_view utf8);
  // A string of cp1251 bytes, written as UTF-8.
  void Cp1251String(std::string_view cp1251);
  void Int(std::int64_t value);
  void Bool(bool value);

 private:
  void Open(char bracket);
  void Close(char bracket);
  // A string of UTF-8, or of cp1251 written as UTF-8.
  void Quoted(std::string_view text, bool cp1251);
  // Where to write at most most bytes; Done(end) then takes them.
  char* Room(std::size_t most);
  void Done(const char* end);

  std::string& m_out;
  bool m_comma = false;  // a value came before at this level
  // The bytes not yet in m_out; a longer piece goes to m_out at once.
  std::array<char, 4096> m_chunk;
  std::size_t m_used = 0;
  bool m_long = false;  // the last Room was in m_out
};
