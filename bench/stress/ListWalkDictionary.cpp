/*
 * Keeps the dictionary as one list ordered by the unmarked word and walks it from the front for
 * each lookup and insertion. Load and PlaceStress both add marked words through AddWord, which
 * keeps the order that lets PlaceStress stop early. A file that cannot be read leaves the entries
 * as they were.
 */
#include "ListWalkDictionary.h"

#include "common/Alphabet.h"
#include "common/Letters.h"
#include "common/LineSource.h"
#include "common/TextFile.h"

void CListWalkDictionary::Load(const std::filesystem::path& path) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) {
    return;
  }
  m_entries.clear();
  for (std::string& line : SplitLines(bytes)) {
    if (!line.empty()) {
      AddWord(std::move(line));
    }
  }
}

void CListWalkDictionary::AddWord(std::string word) {
  if (HasStressMark(word) == 0) {
    return;
  }
  word = StringToLower(std::move(word));
  std::string plain;
  for (const char c : word) {
    if (c != '*') {
      plain += c;
    }
  }
  const std::size_t marks = word.size() - plain.size();
  for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
    const int c = CompareWords(plain, it->m_plain);
    if (c > 0) {
      continue;
    }
    if (c < 0) {
      m_entries.insert(it, CStressEntry(std::move(word), std::move(plain)));
      return;
    }
    // A known word is never stored twice; another marking with two or more stars only puts a star
    // before the stored one.
    if (it->m_marked != word && !it->IsAmbiguous() && marks >= 2) {
      it->m_marked.insert(0, 1, '*');
    }
    return;
  }
  m_entries.emplace_back(std::move(word), std::move(plain));
}

void CListWalkDictionary::PlaceStress(std::string& word) {
  if (HasStressMark(word) != 0) {
    AddWord(word);
    return;
  }
  const std::string key = StringToLower(word);
  for (const CStressEntry& e : m_entries) {
    if (e.m_plain == key) {
      if (!e.IsAmbiguous()) {
        std::string rebuilt;
        std::size_t next = 0;
        for (const char c : e.m_marked) {
          // Stars come from the entry and letters from the word, which keeps capitals: "Вода"
          // becomes "Вод*а".
          rebuilt += c == '*' ? '*' : word[next++];
        }
        word = std::move(rebuilt);
      }
      return;
    }
    if (CompareWords(e.m_plain, key) > 0) {
      return;
    }
  }
}
