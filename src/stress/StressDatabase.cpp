#include "stress/StressDatabase.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string_view>
#include <system_error>

#include "common/Alphabet.h"
#include "common/Letters.h"
#include "common/StopAsking.h"
#include "common/StressAsker.h"
#include "common/TextFile.h"

CStressDatabase g_StressDatabase;

namespace {

bool KeyLess(const CStressEntry& entry, const std::string& plain) { return CompareWords(entry.m_plain, plain) < 0; }

// Makes an entry ambiguous without recording where its second stress is.
void MakeAmbiguous(CStressEntry& entry) { entry.m_marked.insert(0, 1, kStressMark); }

// The word in lower case with its key, when it carries a mark.
void MakeEntry(std::string_view word, std::vector<CStressEntry>& entries) {
  std::string marked = StringToLower(std::string(word));
  std::string plain = RemoveMarks(marked);
  if (plain.size() != marked.size()) {
    entries.emplace_back(std::move(marked), std::move(plain));
  }
}

// The marked lines of a file as entries; CR LF, a lone LF and a lone CR each
// end a line, and empty lines are dropped.
std::vector<CStressEntry> EntriesOfLines(std::string_view bytes) {
  std::vector<CStressEntry> entries;
  entries.reserve(bytes.size() / 10);
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = start;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') {
      ++end;
    }
    if (end > start) {
      MakeEntry(bytes.substr(start, end - start), entries);
    }
    start = end + 1;
  }
  return entries;
}

}  // namespace

void CStressDatabase::Load(const CStressOptions& options) {
  std::error_code error;
  std::filesystem::path dir = std::filesystem::current_path(error);
  Load(error ? std::filesystem::path("StressData.txt") : dir / "StressData.txt", options);
}

void CStressDatabase::Load(const std::filesystem::path& path, const CStressOptions& options) {
  m_path = path.string();
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) {
    return;
  }
  Clear();
  std::vector<CStressEntry> entries = EntriesOfLines(bytes);
  bytes = std::string();
  AddEntries(std::move(entries), options.ask);
}

std::string CStressDatabase::GetFileBytes() const {
  std::size_t size = 0;
  for (const CStressEntry& entry : m_entries) {
    size += entry.m_marked.size() + 2;
  }
  std::string bytes;
  bytes.reserve(size);
  for (const CStressEntry& entry : m_entries) {
    bytes += entry.m_marked;
    bytes += "\r\n";
  }
  return bytes;
}

bool CStressDatabase::Save() {
  if (m_entries.empty()) {
    return true;
  }
  if (m_path.empty()) {
    return false;
  }
  return WriteFileAtomically(std::filesystem::path(m_path), GetFileBytes());
}

void CStressDatabase::Clear() { m_entries.clear(); }

std::vector<CStressEntry>::iterator CStressDatabase::LowerBound(const std::string& plain) {
  return std::lower_bound(m_entries.begin(), m_entries.end(), plain, KeyLess);
}

void CStressDatabase::SettleConflict(CStressEntry& entry, const std::string& word, std::size_t marks, bool ask) {
  if (entry.m_marked == word || entry.IsAmbiguous()) {
    return;
  }
  if (marks >= 2) {
    MakeAmbiguous(entry);
    return;
  }
  if (!ask || g_StopAsking != 0) {
    return;
  }
  // A closed question keeps its preset answer 3; stopping the questions keeps
  // the stored form and asks nothing more in this run.
  int result = 3;
  if (CStressAsker* const asker = GetStressAsker()) {
    result = asker->AskTrueStress(entry.m_marked, word);
  }
  if (result == kTrueStressStop) {
    g_StopAsking = 1;
    return;
  }
  if (result == 1) {
    return;
  }
  if (result == 2) {
    // The key follows: bytes of rank 0 may differ between keys that compare equal.
    entry.m_marked = word;
    entry.m_plain = RemoveMarks(word);
    return;
  }
  MakeAmbiguous(entry);
}

void CStressDatabase::AddWord(std::string word, const CStressOptions& options) {
  if (HasStressMark(word) == 0) {
    return;
  }
  word = StringToLower(std::move(word));
  std::string plain = RemoveMarks(word);
  const std::size_t marks = word.size() - plain.size();
  const auto it = LowerBound(plain);
  if (it != m_entries.end() && CompareWords(plain, it->m_plain) == 0) {
    SettleConflict(*it, word, marks, options.ask);
    return;
  }
  m_entries.insert(it, CStressEntry(std::move(word), std::move(plain)));
}

CStressDatabase::CAddCounts CStressDatabase::AddWords(std::vector<std::string> words, const CStressOptions& options) {
  std::vector<CStressEntry> items;
  items.reserve(words.size());
  for (const std::string& word : words) {
    MakeEntry(word, items);
  }
  words = std::vector<std::string>();
  return AddEntries(std::move(items), options.ask);
}

CStressDatabase::CAddCounts CStressDatabase::AddEntries(std::vector<CStressEntry> items, bool ask) {
  CAddCounts counts;
  if (items.empty()) {
    return counts;
  }

  // Group the words by key, keeping their order within a group.
  std::vector<std::uint32_t> order(items.size());
  std::iota(order.begin(), order.end(), 0U);
  const auto byKey = [&items](std::uint32_t a, std::uint32_t b) {
    return CompareWords(items[a].m_plain, items[b].m_plain) < 0;
  };
  const bool sorted = std::is_sorted(order.begin(), order.end(), byKey);
  if (!sorted) {
    std::stable_sort(order.begin(), order.end(), byKey);
  }
  std::vector<std::uint32_t> groupOf(items.size());
  // For each group: the stored entry of that key, if any.
  std::vector<CStressEntry*> stored;
  auto searchFrom = m_entries.begin();
  for (std::size_t k = 0; k < order.size(); ++k) {
    const CStressEntry& item = items[order[k]];
    if (k == 0 || CompareWords(items[order[k - 1]].m_plain, item.m_plain) != 0) {
      searchFrom = std::lower_bound(searchFrom, m_entries.end(), item.m_plain, KeyLess);
      const bool found = searchFrom != m_entries.end() && CompareWords(searchFrom->m_plain, item.m_plain) == 0;
      stored.push_back(found ? &*searchFrom : nullptr);
    }
    groupOf[order[k]] = static_cast<std::uint32_t>(stored.size() - 1);
  }

  // Settle the words in their own order, so the questions come as the words do.
  constexpr std::uint32_t kNone = UINT32_MAX;
  std::vector<std::uint32_t> created(stored.size(), kNone);  // the item that made the group's entry
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::uint32_t group = groupOf[i];
    CStressEntry* target = stored[group];
    if (target == nullptr && created[group] != kNone) {
      target = &items[created[group]];
    }
    if (target != nullptr) {
      SettleConflict(*target, items[i].m_marked, items[i].GetMarkCount(), ask);
      ++counts.merged;
    } else {
      created[group] = static_cast<std::uint32_t>(i);
      ++counts.added;
    }
  }
  if (counts.added == 0) {
    return counts;
  }
  if (m_entries.empty() && sorted && counts.added == items.size()) {
    // A sorted file without repeated words: the entries are the dictionary.
    m_entries = std::move(items);
    return counts;
  }

  // Merge the new entries, already in key order, with the stored ones.
  std::vector<CStressEntry> merged;
  merged.reserve(m_entries.size() + counts.added);
  auto old = m_entries.begin();
  for (const std::uint32_t item : created) {
    if (item == kNone) {
      continue;
    }
    CStressEntry& entry = items[item];
    while (old != m_entries.end() && KeyLess(*old, entry.m_plain)) {
      merged.push_back(std::move(*old++));
    }
    merged.push_back(std::move(entry));
  }
  std::move(old, m_entries.end(), std::back_inserter(merged));
  m_entries = std::move(merged);
  return counts;
}

const CStressEntry* CStressDatabase::Find(const std::string& word) const {
  const std::string key = StringToLower(word);
  const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), key, KeyLess);
  return it != m_entries.end() && it->m_plain == key ? &*it : nullptr;
}

void CStressDatabase::PlaceStress(std::string& word, const CStressOptions& options) {
  if (HasStressMark(word) != 0) {
    AddWord(word, options);
    return;
  }
  const std::string key = StringToLower(word);
  const auto it = LowerBound(key);
  if (it != m_entries.end() && it->m_plain == key) {
    if (it->IsAmbiguous()) {
      if (options.ask && g_StopAsking == 0) {
        AskStress(word);
      }
      return;
    }
    // The entry's marks with the word's own letters, in their own case.
    std::string rebuilt;
    rebuilt.reserve(it->m_marked.size());
    std::size_t next = 0;
    for (const char c : it->m_marked) {
      rebuilt += c == kStressMark ? kStressMark : word[next++];
    }
    word = std::move(rebuilt);
    return;
  }
  if (options.ask && g_StopAsking == 0) {
    AskStress(word);
    if (HasStressMark(word) != 0) {
      AddWord(word, options);
    }
  }
}
