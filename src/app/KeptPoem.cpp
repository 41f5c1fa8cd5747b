/*
 * Keeps a flag for text newer than the kept file: Changed sets it, and a failed Write leaves it
 * set, so the next Write tries again.
 */
#include "app/KeptPoem.h"

#include "app/PoemFile.h"

bool CKeptPoem::Read(std::string& utf8) const {
  std::error_code error;
  return !m_file.empty() && std::filesystem::exists(m_file, error) && ReadPoemFile(m_file, utf8);
}

bool CKeptPoem::Changed() {
  if (m_file.empty()) {
    return false;
  }
  m_changed = true;
  return true;
}

CKeptPoem::CWrite CKeptPoem::Write(std::string_view utf8) {
  CWrite write;
  if (!m_changed || m_file.empty()) {
    return write;
  }
  if (WritePoemFile(m_file, utf8)) {
    m_changed = false;
    m_told = false;
    return write;
  }
  write.ok = false;
  write.tellUser = !m_told;
  // Later failures stay silent until a write succeeds and resets this.
  m_told = true;
  return write;
}
