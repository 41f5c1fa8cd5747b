#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "stress/StressEntry.h"
#include "stress/StressOptions.h"

// The stress dictionary, kept in "StressData.txt": one lower-case marked word
// per line, CR LF after each, in alphabet order of the words.
//
// The entries are held in a vector sorted by CompareWords of their keys and are
// searched by halving; what the dictionary learns, asks and writes is the same
// as walking an ordered list from its head.
class CStressDatabase {
 public:
  // What a batch of words did to the dictionary.
  struct CAddCounts {
    std::size_t added = 0;   // new entries
    std::size_t merged = 0;  // words whose key was already there
  };

  CStressDatabase() = default;
  virtual ~CStressDatabase() = default;
  CStressDatabase(const CStressDatabase&) = delete;
  CStressDatabase& operator=(const CStressDatabase&) = delete;

  // Reads "StressData.txt" of the current directory. Conflicting lines are
  // asked about when options.ask is set.
  void Load(const CStressOptions& options);
  // Reads path; when it cannot be read the entries stay as they are.
  void Load(const std::filesystem::path& path, const CStressOptions& options);
  // Writes the entries to the file whole or not at all. An empty dictionary
  // leaves the file alone and counts as success; false when writing failed.
  bool Save();
  void Clear();
  // Learns a word that carries stress marks; may ask which of two forms is right.
  void AddWord(std::string word, const CStressOptions& options);
  // AddWord for each word in order, with the same result and the same
  // questions in the same order, in O(m log m + n) for m words.
  CAddCounts AddWords(std::vector<std::string> words, const CStressOptions& options);
  // Marks one word of the text from the dictionary, asking and learning where needed.
  void PlaceStress(std::string& word, const CStressOptions& options);
  // The entry of a word (any case, no marks), or nullptr.
  const CStressEntry* Find(const std::string& word) const;

  const std::vector<CStressEntry>& GetEntries() const { return m_entries; }
  const std::string& GetPath() const { return m_path; }
  // The file content that Save writes.
  std::string GetFileBytes() const;

  std::string m_path;

 private:
  // First entry whose key does not sort before plain.
  std::vector<CStressEntry>::iterator LowerBound(const std::string& plain);
  // AddWords for words already in lower case and paired with their keys.
  CAddCounts AddEntries(std::vector<CStressEntry> items, bool ask);
  // Settles a word against the entry of the same key.
  static void SettleConflict(CStressEntry& entry, const std::string& word, std::size_t marks, bool ask);

  std::vector<CStressEntry> m_entries;
};

extern CStressDatabase g_StressDatabase;
