#pragma once

#include <filesystem>
#include <string>

// A fresh folder that is removed again; optionally the current directory
// while it lives.
class CTempDir {
 public:
  explicit CTempDir(bool enter = false);
  ~CTempDir();
  CTempDir(const CTempDir&) = delete;
  CTempDir& operator=(const CTempDir&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  std::filesystem::path operator/(const std::string& name) const { return m_path / name; }
  // The names in the folder, sorted.
  std::string Listing() const;

 private:
  std::filesystem::path m_path;
  std::filesystem::path m_previous;
};

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
