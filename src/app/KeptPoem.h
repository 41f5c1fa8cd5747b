#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// When to write the poem of the editor so that it is there again at the next
// start: a moment after the user stops typing (the front end's timer, of
// kDelayMs), and when the window closes. The file is written whole or not at
// all; only the first failure after a success is for the user to see.
class CKeptPoem {
 public:
  static constexpr int kDelayMs = 800;

  // Keeps nothing when file is empty.
  explicit CKeptPoem(std::filesystem::path file) : m_file(std::move(file)) {}

  const std::filesystem::path& File() const { return m_file; }

  // The kept poem in UTF-8; false when there is none or it cannot be read.
  bool Read(std::string& utf8) const;
  // The editor shows what the file holds: nothing to write.
  void Shown() { m_changed = false; }
  // The text changed; true when the front end should start (or restart) its timer.
  bool Changed();
  bool IsChanged() const { return m_changed; }

  struct CWrite {
    bool ok = true;
    bool tellUser = false;  // the first failure after a success
  };
  // Writes the text when it changed since the last write.
  CWrite Write(std::string_view utf8);

 private:
  std::filesystem::path m_file;
  bool m_changed = false;
  bool m_told = false;
};
