#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Compact JSON appended straight to a string, members in the order written:
// no spaces, strings escaped as JSON requires and nothing more (UTF-8 as it
// stands, control characters as \b \f \n \r \t or \u00xx).
class CJsonWriter {
 public:
  explicit CJsonWriter(std::string& out) : m_out(out) {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  // The name of the next member of an object.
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
  void Separate();
  void Escaped(char c);

  std::string& m_out;
  bool m_comma = false;  // a value came before at this level
};
