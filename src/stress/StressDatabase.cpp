#include "stress/StressDatabase.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <string_view>
#include <system_error>

#include "common/Alphabet.h"
#include "common/Cp1251.h"
#include "common/FileLock.h"
#include "common/HugePages.h"
#include "common/Letters.h"
#include "common/PathText.h"
#include "common/StopAsking.h"
#include "common/TextEncoding.h"
#include "common/TextFile.h"

namespace {

bool KeyLess(const CStressEntry& entry, const std::string& plain) { return CompareWords(entry.m_plain, plain) < 0; }

// Makes an entry ambiguous without recording where its second stress is.
void MakeAmbiguous(CStressEntry& entry) { entry.m_marked.insert(0, 1, kStressMark); }

// An entry the placement may use: its marks all stand before vowels, after
// the one mark the dictionary puts in front of an ambiguous entry.
bool IsUsable(const CStressEntry& entry) {
  if (ClassifyDictionaryWord(entry.m_marked) == EDictionaryWord::Accepted) {
    return true;
  }
  return entry.IsAmbiguous() && entry.m_marked.front() == kStressMark &&
         ClassifyDictionaryWord(entry.m_marked.substr(1)) == EDictionaryWord::Accepted;
}

// The text of a dictionary file as cp1251 bytes: a UTF-8 file (valid UTF-8
// that holds a Cyrillic letter, after a byte-order mark or not) is converted,
// and utf8 says so. The lower-case cp1251 that Save writes never holds the
// bytes 0xD0 and 0xD1 that begin a Cyrillic letter in UTF-8, so it is never
// taken for UTF-8. False when the file holds characters that cp1251 lacks: it
// would lose them when written.
bool DecodeDictionary(std::string& bytes, bool& utf8, bool& byteOrderMark) {
  std::string_view text = bytes;
  byteOrderMark = SkipByteOrderMark(text);
  utf8 = text.find_first_of("\xD0\xD1") != std::string_view::npos && IsValidUtf8(text);
  if (!utf8) {
    byteOrderMark = false;
    return true;
  }
  CLosslessText converted = Cp1251FromUtf8Lossless(text);
  if (!converted.unmapped.empty() || !IsValidUtf8(text)) {
    return false;
  }
  bytes = std::move(converted.text);
  return true;
}

// Reads the dictionary file. Missing is not a problem (false with no error);
// anything that is not a regular file is neither read nor written, nor is a
// file larger than the limit or one that cannot be held in cp1251.
bool ReadDictionary(const std::filesystem::path& path, std::string& bytes, CStressDatabase::EFileProblem& problem,
                    std::error_code& error, bool& utf8, bool& byteOrderMark) {
  problem = CStressDatabase::EFileProblem::None;
  if (!ReadRegularFile(path, bytes, error, CStressDatabase::kMaxFileBytes)) {
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
      error.clear();
      return false;
    }
    problem = error == NotRegularFileError() || error == std::errc::is_a_directory
                  ? CStressDatabase::EFileProblem::NotRegular
                  : CStressDatabase::EFileProblem::Unreadable;
    return false;
  }
  if (!DecodeDictionary(bytes, utf8, byteOrderMark)) {
    error = OutsideCp1251Error();
    problem = CStressDatabase::EFileProblem::Unreadable;
    return false;
  }
  return true;
}

// The word in lower case with its key, when it carries a mark. Built in place
// in one pass: a large file makes a million of them.
void MakeEntry(std::string_view word, std::vector<CStressEntry>& entries) {
  CStressEntry& entry = entries.emplace_back();
  entry.m_marked.assign(word);
  entry.m_plain.reserve(word.size());
  for (char& c : entry.m_marked) {
    c = CharToLower(c);
    if (c != kStressMark) {
      entry.m_plain += c;
    }
  }
  if (entry.m_plain.size() == entry.m_marked.size()) {
    entries.pop_back();
  }
}

// The marked lines of a file as entries; CR LF, a lone LF and a lone CR each
// end a line, and empty lines are dropped.
std::vector<CStressEntry> EntriesOfLines(std::string_view bytes) {
  std::vector<CStressEntry> entries;
  const auto breaks =
      std::max(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));
  entries.reserve(static_cast<std::size_t>(breaks) + 1);
  AdviseHugePages(entries.data(), entries.capacity() * sizeof(CStressEntry));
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

// Whether every key sorts after the one before it.
bool IsStrictlySorted(const std::vector<CStressEntry>& items) {
  return std::adjacent_find(items.begin(), items.end(), [](const CStressEntry& a, const CStressEntry& b) {
           return CompareWords(a.m_plain, b.m_plain) >= 0;
         }) == items.end();
}

// Whether bytes are the lines of the entries, each marked word and CR LF.
bool FileBytesEqual(const std::vector<CStressEntry>& entries, std::string_view bytes) {
  std::size_t at = 0;
  for (const CStressEntry& entry : entries) {
    const std::string& word = entry.m_marked;
    if (bytes.size() - at < word.size() + 2 || bytes.compare(at, word.size(), word) != 0 ||
        bytes[at + word.size()] != '\r' || bytes[at + word.size() + 1] != '\n') {
      return false;
    }
    at += word.size() + 2;
  }
  return at == bytes.size();
}

// The lines of the file: each entry's marked word and CR LF.
std::string FileBytes(const std::vector<CStressEntry>& entries) {
  std::size_t size = 0;
  for (const CStressEntry& entry : entries) {
    size += entry.m_marked.size() + 2;
  }
  std::string bytes;
  bytes.reserve(size);
  for (const CStressEntry& entry : entries) {
    bytes += entry.m_marked;
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace

EDictionaryWord ClassifyDictionaryWord(const std::string& word) {
  if (HasStressMark(word) == 0) {
    return EDictionaryWord::NoMark;
  }
  bool letter = false;
  for (const char c : word) {
    if (!IsWordChar(c)) {
      return EDictionaryWord::NotOneWord;
    }
    letter = letter || IsLetter(c, 0, 0) != 0;
  }
  if (!letter) {
    return EDictionaryWord::NotOneWord;
  }
  return FindMisplacedMark(word) == std::string::npos ? EDictionaryWord::Accepted : EDictionaryWord::MisplacedMark;
}

void CStressDatabase::Load(const std::filesystem::path& path, CStressQuestions* questions) {
  m_path = Utf8FromPath(path);
  m_stamp = CFileStamp();
  m_content = CFileContent();
  m_unreadable = false;
  m_problem = EFileProblem::None;
  m_error.reset();
  std::string bytes;
  m_utf8 = false;
  m_byteOrderMark = false;
  std::error_code error;
  if (!ReadDictionary(path, bytes, m_problem, error, m_utf8, m_byteOrderMark)) {
    m_error = error;
    m_unreadable = m_problem != EFileProblem::None;
    return;
  }
  Clear();
  std::vector<CStressEntry> entries = EntriesOfLines(bytes);
  AddEntries(m_entries, std::move(entries), EAddMode::Load, questions);
  if (!HasUnsavedWords() && FileBytesEqual(m_entries, bytes)) {
    StampFile();
    NoteContent(bytes);
  }
}

void CStressDatabase::NoteContent(std::string_view bytes) {
  m_content = {true, bytes.size(), std::hash<std::string_view>()(bytes)};
}

bool CStressDatabase::HasContent(std::string_view bytes) const {
  return m_content.known && m_content.size == bytes.size() && m_content.hash == std::hash<std::string_view>()(bytes);
}

void CStressDatabase::StampFile() {
  std::error_code error;
  const std::filesystem::path path = PathFromUtf8(m_path);
  m_stamp.size = std::filesystem::file_size(path, error);
  if (!error) {
    m_stamp.time = std::filesystem::last_write_time(path, error);
  }
  m_stamp.normal = !error;
}

bool CStressDatabase::FileUnchanged() const {
  if (!m_stamp.normal) {
    return false;
  }
  std::error_code error;
  const std::filesystem::path path = PathFromUtf8(m_path);
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size != m_stamp.size) {
    return false;
  }
  const std::filesystem::file_time_type time = std::filesystem::last_write_time(path, error);
  return !error && time == m_stamp.time;
}

void CStressDatabase::LoadBytes(std::string_view bytes, CStressQuestions* questions) {
  m_path.clear();
  m_stamp = CFileStamp();
  m_content = CFileContent();
  m_unreadable = false;
  m_problem = EFileProblem::None;
  m_error.reset();
  Clear();
  AddEntries(m_entries, EntriesOfLines(bytes), EAddMode::Load, questions);
}

std::string CStressDatabase::GetFileBytes() const { return FileBytes(m_entries); }

bool CStressDatabase::HasUnsavedWords() const {
  return !m_forgotten.empty() ||
         std::any_of(m_entries.begin(), m_entries.end(), [](const CStressEntry& entry) { return entry.m_learned; });
}

std::filesystem::path CStressDatabase::GetLockPath() const {
  // Beside the file itself, so that programs reaching it through a link share the lock.
  std::error_code error;
  std::filesystem::path target = FollowLinks(PathFromUtf8(m_path), error);
  if (error) {
    target = PathFromUtf8(m_path);
  }
  target += ".lock";
  return target;
}

bool CStressDatabase::Fail(EFileProblem problem, std::error_code error) {
  m_problem = problem;
  m_error = error;
  return false;
}

bool CStressDatabase::Save() {
  if (m_entries.empty() && m_forgotten.empty()) {
    return true;
  }
  if (m_path.empty()) {
    return Fail(EFileProblem::WriteFailed, std::make_error_code(std::errc::no_such_file_or_directory));
  }
  if (m_unreadable) {
    return false;  // Load has said why
  }
  const std::filesystem::path path = PathFromUtf8(m_path);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    return Fail(EFileProblem::NotRegular, {});
  }

  // Nothing here may ask: the lock is held only as long as the merge takes.
  const std::uintmax_t size = std::filesystem::is_regular_file(status) ? std::filesystem::file_size(path, error) : 0;
  m_lockWait = m_lockTimeout + std::chrono::milliseconds(error ? 0 : size * 1000 / kLockBytesPerSecond);
  CFileLock lock;
  if (!lock.Acquire(GetLockPath(), m_lockWait, error)) {
    return Fail(error == std::errc::timed_out ? EFileProblem::Busy : EFileProblem::WriteFailed, error);
  }
  if (!HasUnsavedWords() && FileUnchanged()) {
    return true;  // the file already says all this
  }
  std::string bytes;
  EFileProblem problem = EFileProblem::None;
  bool utf8 = m_utf8;
  bool byteOrderMark = m_byteOrderMark;
  if (!ReadDictionary(path, bytes, problem, error, utf8, byteOrderMark) && problem != EFileProblem::None) {
    return Fail(problem, error);
  }
  std::string file;
  if (HasContent(bytes)) {
    // The file is as the entries were read from it or written: they, with
    // what was learnt in place, are the merge.
    if (!HasUnsavedWords()) {
      StampFile();
      return true;
    }
    file = FileBytes(m_entries);
  } else {
    // What this dictionary learnt goes over the file as it is now; the rest of
    // what was in memory is in the file, or was removed from it.
    std::vector<CStressEntry> ours;
    for (CStressEntry& entry : m_entries) {
      if (entry.m_learned) {
        ours.push_back(std::move(entry));
      }
    }
    m_entries = std::vector<CStressEntry>();
    m_content = CFileContent();
    std::vector<CStressEntry> current;
    AddEntries(current, EntriesOfLines(bytes), EAddMode::Quiet, nullptr);
    const bool learned = !ours.empty();
    m_entries.reserve(current.size() + ours.size());
    AdviseHugePages(m_entries.data(), m_entries.capacity() * sizeof(CStressEntry));
    auto theirs = current.begin();
    for (CStressEntry& entry : ours) {
      while (theirs != current.end() && KeyLess(*theirs, entry.m_plain)) {
        m_entries.push_back(std::move(*theirs++));
      }
      if (theirs != current.end() && CompareWords(theirs->m_plain, entry.m_plain) == 0) {
        ++theirs;
      }
      m_entries.push_back(std::move(entry));
    }
    std::move(theirs, current.end(), std::back_inserter(m_entries));
    current = std::vector<CStressEntry>();
    ours = std::vector<CStressEntry>();
    // A word taken out here goes out of the file too, unless learnt again since.
    const auto forgotten = [this](const CStressEntry& entry) {
      return !entry.m_learned && std::any_of(m_forgotten.begin(), m_forgotten.end(), [&](const std::string& key) {
        return CompareWords(key, entry.m_plain) == 0;
      });
    };
    const std::size_t before = m_entries.size();
    std::erase_if(m_entries, forgotten);
    const bool changed = learned || m_entries.size() != before;

    file = FileBytes(m_entries);
    if (!changed && (file == bytes || m_entries.empty())) {
      if (!m_entries.empty()) {
        StampFile();
        NoteContent(bytes);
      }
      return true;  // the file already says all this
    }
  }
  const CFileContent written{true, file.size(), std::hash<std::string_view>()(file)};
  bytes = std::string();
  if (utf8) {
    file = (byteOrderMark ? std::string(kUtf8ByteOrderMark) : std::string()) + Utf8FromCp1251(file);
  }
  if (!WriteFileAtomically(path, file, error)) {
    // What was learnt stays marked, to be put in again by the next save.
    return Fail(EFileProblem::WriteFailed, error);
  }
  for (CStressEntry& entry : m_entries) {
    entry.m_learned = false;
  }
  m_forgotten.clear();
  m_utf8 = utf8;
  m_byteOrderMark = byteOrderMark;
  m_content = written;
  StampFile();
  m_problem = EFileProblem::None;
  m_error.reset();
  return true;
}

void CStressDatabase::Clear() {
  m_entries.clear();
  m_content = CFileContent();
}

std::vector<CStressEntry>::iterator CStressDatabase::LowerBound(const std::string& plain) {
  return std::lower_bound(m_entries.begin(), m_entries.end(), plain, KeyLess);
}

void CStressDatabase::SettleConflict(CStressEntry& entry, const std::string& word, std::size_t marks,
                                     CStressQuestions* questions) {
  if (entry.m_marked == word || entry.IsAmbiguous()) {
    return;
  }
  if (marks >= 2) {
    MakeAmbiguous(entry);
    return;
  }
  if (questions == nullptr || questions->stopped) {
    return;
  }
  // A closed question keeps its preset answer 3; stopping the questions keeps
  // the stored form and asks nothing more in this run.
  int result = 3;
  if (questions->asker != nullptr) {
    result = questions->asker->AskTrueStress(entry.m_marked, word);
  }
  if (result == kTrueStressStop) {
    questions->stopped = true;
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

void CStressDatabase::Settle(CStressEntry& entry, const CStressEntry& word, EAddMode mode,
                             CStressQuestions* questions) {
  const std::string before = entry.m_marked;
  if (mode == EAddMode::Quiet) {
    // Never asked: the stored form wins unless the word is ambiguous.
    if (entry.m_marked != word.m_marked && !entry.IsAmbiguous() && word.GetMarkCount() >= 2) {
      MakeAmbiguous(entry);
    }
    return;
  }
  if (!IsUsable(entry) && IsUsable(word)) {
    // A stored form that could never mark a poem gives way without a question.
    entry.m_marked = word.m_marked;
    entry.m_plain = word.m_plain;
  } else {
    SettleConflict(entry, word.m_marked, word.GetMarkCount(), questions);
  }
  if (entry.m_marked != before) {
    entry.m_learned = true;
  }
}

void CStressDatabase::Forget(const std::string& word) {
  const std::string plain = RemoveMarks(StringToLower(word));
  const auto it = LowerBound(plain);
  if (it != m_entries.end() && CompareWords(plain, it->m_plain) == 0) {
    m_entries.erase(it);
  }
  m_forgotten.push_back(plain);
}

void CStressDatabase::AddWord(std::string word, CStressQuestions* questions) {
  if (HasStressMark(word) == 0) {
    return;
  }
  word = StringToLower(std::move(word));
  if (ClassifyDictionaryWord(word) != EDictionaryWord::Accepted) {
    return;
  }
  CStressEntry item(word, RemoveMarks(word));
  const auto it = LowerBound(item.m_plain);
  if (it != m_entries.end() && CompareWords(item.m_plain, it->m_plain) == 0) {
    Settle(*it, item, EAddMode::Learn, questions);
    return;
  }
  if (m_base != nullptr) {
    if (const CStressEntry* stored = m_base->EntryOf(item.m_plain)) {
      // The base's entry becomes this dictionary's own, then learns the word.
      CStressEntry& own = *m_entries.insert(it, *stored);
      own.m_learned = false;
      Settle(own, item, EAddMode::Learn, questions);
      return;
    }
  }
  item.m_learned = true;
  m_entries.insert(it, std::move(item));
}

CStressDatabase::CAddCounts CStressDatabase::AddWords(std::vector<std::string> words, CStressQuestions* questions) {
  std::vector<CStressEntry> items;
  items.reserve(words.size());
  std::size_t refused = 0;
  for (const std::string& word : words) {
    const std::size_t before = items.size();
    MakeEntry(word, items);
    if (items.size() > before && ClassifyDictionaryWord(items.back().m_marked) != EDictionaryWord::Accepted) {
      items.pop_back();
      ++refused;
    }
  }
  words = std::vector<std::string>();
  CAddCounts counts;
  if (m_base != nullptr) {
    // Over a base: one word at a time, so that each finds the base's entry.
    for (CStressEntry& item : items) {
      const bool known = EntryOf(item.m_plain) != nullptr;
      AddWord(std::move(item.m_marked), questions);
      ++(known ? counts.merged : counts.added);
    }
    counts.refused = refused;
    return counts;
  }
  counts = AddEntries(m_entries, std::move(items), EAddMode::Learn, questions);
  counts.refused = refused;
  return counts;
}

CStressDatabase::CAddCounts CStressDatabase::AddEntries(std::vector<CStressEntry>& entries,
                                                        std::vector<CStressEntry> items, EAddMode mode,
                                                        CStressQuestions* questions) {
  CAddCounts counts;
  if (items.empty()) {
    return counts;
  }
  if (entries.empty() && IsStrictlySorted(items)) {
    // A sorted file without repeated words: the entries are the dictionary.
    for (CStressEntry& item : items) {
      item.m_learned = mode == EAddMode::Learn;
    }
    counts.added = items.size();
    entries = std::move(items);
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
    // Ties by their place: the order of a stable sort, in less code.
    std::sort(order.begin(), order.end(), [&items](std::uint32_t a, std::uint32_t b) {
      const int order = CompareWords(items[a].m_plain, items[b].m_plain);
      return order < 0 || (order == 0 && a < b);
    });
  }
  std::vector<std::uint32_t> groupOf(items.size());
  // For each group: the stored entry of that key, if any.
  std::vector<CStressEntry*> stored;
  auto searchFrom = entries.begin();
  for (std::size_t k = 0; k < order.size(); ++k) {
    const CStressEntry& item = items[order[k]];
    if (k == 0 || CompareWords(items[order[k - 1]].m_plain, item.m_plain) != 0) {
      searchFrom = std::lower_bound(searchFrom, entries.end(), item.m_plain, KeyLess);
      const bool found = searchFrom != entries.end() && CompareWords(searchFrom->m_plain, item.m_plain) == 0;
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
      Settle(*target, items[i], mode, questions);
      ++counts.merged;
    } else {
      created[group] = static_cast<std::uint32_t>(i);
      items[i].m_learned = mode == EAddMode::Learn;
      ++counts.added;
    }
  }
  if (counts.added == 0) {
    return counts;
  }
  // Merge the new entries, already in key order, with the stored ones.
  std::vector<CStressEntry> merged;
  merged.reserve(entries.size() + counts.added);
  AdviseHugePages(merged.data(), merged.capacity() * sizeof(CStressEntry));
  auto old = entries.begin();
  for (const std::uint32_t item : created) {
    if (item == kNone) {
      continue;
    }
    CStressEntry& entry = items[item];
    while (old != entries.end() && KeyLess(*old, entry.m_plain)) {
      merged.push_back(std::move(*old++));
    }
    merged.push_back(std::move(entry));
  }
  std::move(old, entries.end(), std::back_inserter(merged));
  entries = std::move(merged);
  return counts;
}

const CStressEntry* CStressDatabase::EntryOf(const std::string& key) const {
  const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), key, KeyLess);
  if (it != m_entries.end() && it->m_plain == key) {
    return &*it;
  }
  return m_base != nullptr ? m_base->EntryOf(key) : nullptr;
}

bool CStressDatabase::HoldsNothing() const {
  return m_entries.empty() && (m_base == nullptr || m_base->HoldsNothing());
}

const CStressEntry* CStressDatabase::Find(const std::string& word) const {
  if (HoldsNothing()) {
    return nullptr;
  }
  const CStressEntry* entry = EntryOf(StringToLower(word));
  return entry != nullptr && IsUsable(*entry) ? entry : nullptr;
}

void CStressDatabase::PlaceStress(std::string& word, CStressQuestions* questions) {
  if (HasStressMark(word) != 0) {
    AddWord(word, questions);
    return;
  }
  const bool ask = questions != nullptr && !questions->stopped;
  if (const CStressEntry* entry = Find(word)) {
    if (entry->IsAmbiguous()) {
      if (ask) {
        AskStress(word, *questions);
      }
      return;
    }
    // The entry's marks with the word's own letters, in their own case.
    std::string rebuilt;
    rebuilt.reserve(entry->m_marked.size());
    std::size_t next = 0;
    for (const char c : entry->m_marked) {
      rebuilt += c == kStressMark ? kStressMark : word[next++];
    }
    word = std::move(rebuilt);
    return;
  }
  if (ask) {
    AskStress(word, *questions);
    if (HasStressMark(word) != 0) {
      AddWord(word, questions);
    }
  }
}
