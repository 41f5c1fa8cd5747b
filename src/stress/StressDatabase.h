#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "stress/StressEntry.h"

struct CStressQuestions;

// What the dictionary makes of a word it is to learn. It takes only what the
// rhythm check accepts: one word (letters and "-"), each mark directly before
// a vowel.
enum class EDictionaryWord { Accepted, NoMark, NotOneWord, MisplacedMark };
EDictionaryWord ClassifyDictionaryWord(const std::string& word);

// The stress dictionary, kept in "StressData.txt": one lower-case marked word
// per line, CR LF after each, in alphabet order of the words.
//
// The entries are held in a vector sorted by CompareWords of their keys and are
// searched by halving; what the dictionary learns, asks and writes is the same
// as walking an ordered list from its head.
//
// A dictionary is an object of its caller: the window keeps one, the tool and
// the tests make theirs. Where a method may ask, questions is the run's
// questions, or nullptr when asking is off.
//
// Several programs may share the file. The dictionary remembers which words it
// added or changed since it loaded the file, and a save merges exactly those
// into the file as it is at that moment, under a lock, so that no program
// drops the words another one saved.
class CStressDatabase {
 public:
  // What a batch of words did to the dictionary.
  struct CAddCounts {
    std::size_t added = 0;    // new entries
    std::size_t merged = 0;   // words whose key was already there
    std::size_t refused = 0;  // marked words the rhythm check would not accept
  };

  // Why the file could not be read or the last save failed.
  enum class EFileProblem {
    None,
    NotRegular,  // the path is a folder, a device or a pipe: never read or written
    Unreadable,  // the file exists but cannot be read (or is larger than
                 // kMaxFileBytes, or is UTF-8 with characters cp1251 lacks): never written over
    Busy,        // another program held the lock for longer than the wait
    WriteFailed,
  };
  static constexpr std::chrono::milliseconds kLockTimeout{5000};
  // The largest file the dictionary reads, some 20 million words.
  static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{256} << 20;
  // A save waits for another program's lock m_lockTimeout and this much more
  // per byte of the file, so that a slow save of a large file is waited for.
  static constexpr std::uintmax_t kLockBytesPerSecond = std::uintmax_t{2} << 20;

  CStressDatabase() = default;
  // A dictionary over base: it reads base's entries under its own, learns into
  // its own and never changes base, so one loaded base may serve several
  // threads, each placing through a dictionary of its own over it. It is not
  // loaded or saved.
  explicit CStressDatabase(const CStressDatabase* base) : m_base(base) {}
  virtual ~CStressDatabase() = default;
  CStressDatabase(const CStressDatabase&) = delete;
  CStressDatabase& operator=(const CStressDatabase&) = delete;

  // Reads path; when it cannot be read the entries stay as they are, and a
  // file that exists but cannot be read is noted (GetFileProblem). Conflicting
  // lines are asked about. A file in UTF-8 is read as UTF-8 and saved in
  // UTF-8 again, its byte-order mark kept.
  void Load(const std::filesystem::path& path, CStressQuestions* questions);
  // Reads the lines of a file given as bytes; nothing is noted, and there is
  // no file to save to.
  void LoadBytes(std::string_view bytes, CStressQuestions* questions);
  // Under the lock beside the file, reads the file as it is now, puts in the
  // words learnt since loading (this dictionary's forms win for them) and
  // writes the result whole; the entries become that result. An empty
  // dictionary leaves the file alone and counts as success. False when the
  // save failed: the entries and what was learnt stay for the next save.
  bool Save();
  void Clear();
  // Learns a word that carries stress marks; may ask which of two forms is right.
  void AddWord(std::string word, CStressQuestions* questions);
  // AddWord for each word in order, with the same result and the same
  // questions in the same order, in O(m log m + n) for m words.
  CAddCounts AddWords(std::vector<std::string> words, CStressQuestions* questions);
  // Marks one word of the text from the dictionary, asking and learning where needed.
  void PlaceStress(std::string& word, CStressQuestions* questions);
  // Takes a word out (any form of it), in memory and, at the next save, in
  // the file: what undoing a taught word leaves.
  void Forget(const std::string& word);
  // The usable entry of a word (any case, no marks), or nullptr.
  const CStressEntry* Find(const std::string& word) const;

  // The entries of this dictionary (without those of its base).
  const std::vector<CStressEntry>& GetEntries() const { return m_entries; }
  const std::string& GetPath() const { return m_path; }
  // The file content of the entries in memory.
  std::string GetFileBytes() const;
  // Whether words were learnt that no save has written yet.
  bool HasUnsavedWords() const;

  // The problem of the last Load or Save, with the system's reason where
  // there is one.
  EFileProblem GetFileProblem() const { return m_problem; }
  std::error_code GetFileError() const { return m_error ? *m_error : std::error_code(); }
  // The lock file taken around a save.
  std::filesystem::path GetLockPath() const;
  // How long the last save waited, or would wait, for the lock.
  std::chrono::milliseconds GetLockWait() const { return m_lockWait; }

  std::string m_path;
  // How long a save waits for another program's lock.
  std::chrono::milliseconds m_lockTimeout = kLockTimeout;

 private:
  // How a batch of entries comes in.
  enum class EAddMode {
    Load,   // the lines of the file: a conflict may be asked, a change is learnt
    Learn,  // words to learn: new entries and changes are learnt
    Quiet,  // the file at a save: nothing asked, the stored form wins
  };

  // First entry whose key does not sort before plain.
  std::vector<CStressEntry>::iterator LowerBound(const std::string& plain);
  // Adds words already in lower case and paired with their keys to entries.
  static CAddCounts AddEntries(std::vector<CStressEntry>& entries, std::vector<CStressEntry> items, EAddMode mode,
                               CStressQuestions* questions);
  // Settles a word against the entry of the same key; asks which form is right only with questions.
  static void SettleConflict(CStressEntry& entry, const std::string& word, std::size_t marks,
                             CStressQuestions* questions);
  static void Settle(CStressEntry& entry, const CStressEntry& word, EAddMode mode, CStressQuestions* questions);
  // The entry of a key, usable or not, here or in the base; nullptr when neither has it.
  const CStressEntry* EntryOf(const std::string& key) const;
  // Whether neither it nor its base has an entry.
  bool HoldsNothing() const;
  bool Fail(EFileProblem problem, std::error_code error);

  const CStressDatabase* m_base = nullptr;
  std::vector<CStressEntry> m_entries;
  // The keys taken out by Forget since the last save, to be taken out of the file.
  std::vector<std::string> m_forgotten;
  EFileProblem m_problem = EFileProblem::None;
  // Unset rather than a default std::error_code, whose category (and the
  // system's messages) the page would otherwise carry.
  std::optional<std::error_code> m_error;
  bool m_unreadable = false;  // the file at m_path exists and is not to be written over
  bool m_utf8 = false;        // the file was UTF-8, and is written so
  bool m_byteOrderMark = false;
  std::chrono::milliseconds m_lockWait = kLockTimeout;
  // The file as the last Load or Save left it, when its bytes were exactly
  // those of the entries: a save with nothing learnt finds it unchanged by its
  // size and time and has nothing to write.
  struct CFileStamp {
    bool normal = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time{};
  };
  CFileStamp m_stamp;
  // The decoded bytes of the file that the entries, but for those learnt
  // since, were read from or written to, by size and hash; a save that finds
  // the file still so has only the entries to write.
  struct CFileContent {
    bool known = false;
    std::size_t size = 0;
    std::size_t hash = 0;
  };
  CFileContent m_content;
  void NoteContent(std::string_view bytes);
  bool HasContent(std::string_view bytes) const;
  // Notes the file at m_path as holding exactly the entries.
  void StampFile();
  bool FileUnchanged() const;
};
