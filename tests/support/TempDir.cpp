#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

CTempDir::CTempDir(bool enter) {
  std::string pattern = (fs::temp_directory_path() / "ritmovid-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "cannot create a temporary folder";
  }
  m_path = pattern;
  if (enter) {
    m_previous = fs::current_path();
    fs::current_path(m_path);
  }
}

CTempDir::~CTempDir() {
  std::error_code error;
  if (!m_previous.empty()) {
    fs::current_path(m_previous, error);
  }
  fs::remove_all(m_path, error);
}

std::string CTempDir::Listing() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(m_path)) {
    names.push_back(entry.path().filename().string());
  }
  std::ranges::sort(names);
  std::string listing;
  for (const std::string& name : names) {
    listing += (listing.empty() ? "" : " ") + name;
  }
  return listing;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
