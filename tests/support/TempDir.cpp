/*
 * Makes a randomly named folder for a test, enters it if asked, and deletes it with its contents
 * at the end. The free functions read and write whole files as raw bytes.
 */
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

namespace fs = std::filesystem;

CTempDir::CTempDir(bool enter) {
  // A new folder of a random name, made by us alone.
  std::random_device random;
  std::error_code error;
  bool made = false;
  for (int attempt = 0; attempt < 100 && !made; ++attempt) {
    m_path = fs::temp_directory_path() / ("ritmovid-" + std::to_string(random()));
    // False when the folder already exists, so a taken name leads to another try, up to 100.
    made = fs::create_directory(m_path, error);
  }
  if (!made) {
    ADD_FAILURE() << "cannot create a temporary folder";
  }
  if (enter) {
    m_previous = fs::current_path();
    fs::current_path(m_path);
  }
}

CTempDir::~CTempDir() {
  std::error_code error;
  // Set only when the folder was entered. Leaving comes before removal, because Windows refuses to
  // delete a current directory.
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
  // Directory iteration has no fixed order; sorting lets tests compare the result with a literal.
  std::ranges::sort(names);
  std::string listing;
  for (const std::string& name : names) {
    listing += (listing.empty() ? "" : " ") + name;
  }
  return listing;
}

// A file that cannot be opened reads as an empty string. Binary mode keeps "\r\n" intact on
// Windows.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
