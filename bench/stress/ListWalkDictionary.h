#pragma once

#include <filesystem>
#include <list>
#include <string>

#include "stress/StressEntry.h"

// The dictionary as an ordered list walked from its head, the reference the
// sorted dictionary is measured against. It never asks: a conflict between two
// single marks keeps the stored form.
class CListWalkDictionary {
 public:
  void Load(const std::filesystem::path& path);
  void AddWord(std::string word);
  void PlaceStress(std::string& word);
  std::size_t GetSize() const { return m_entries.size(); }

 private:
  std::list<CStressEntry> m_entries;
};
