#pragma once

#include <cstddef>
#include <string>

// One word of the stress dictionary: the lower-case word with its marks, as one
// line of the file, and the same word without marks, its key.
class CStressEntry {
 public:
  CStressEntry() = default;
  CStressEntry(std::string marked, std::string plain) : m_marked(std::move(marked)), m_plain(std::move(plain)) {}

  std::size_t GetMarkCount() const { return m_marked.size() - m_plain.size(); }
  // Two or more marks: the stress depends on the context, so the word is never marked by itself.
  bool IsAmbiguous() const { return GetMarkCount() >= 2; }

  std::string m_marked;    // м*оре
  std::string m_plain;     // море
  bool m_learned = false;  // added or changed since the file was loaded
};
