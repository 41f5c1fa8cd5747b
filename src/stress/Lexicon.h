#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stress/LexiconImage.h"

// The built-in lexicon of Russian word forms: for each lower-case cp1251 form
// the number of its stressed syllable (1 for the first vowel; 0 for a form
// without stress). A form spelled alike in forms of different stress has
// several numbers.
class CLexicon {
 public:
  // What the lexicon says about a word.
  struct CAnswer {
    enum EKind { kUnknown, kKnown, kHomograph, kYo, kGuessed };
    EKind kind = kUnknown;
    // Stressed syllables, 1-based (0: no stress), the likeliest first.
    std::vector<int> stresses;
    // How many of the first stresses the lexicon lists for the form itself;
    // the rest come from the rules of its paradigm.
    std::size_t listed = 0;
    // Of a guess, the share in percent of the forms it was drawn from that
    // carry its first stress.
    int agreement = 100;
  };

  // The lexicon built into the program, read in place from the image the
  // program carries. Like every lexicon, it is complete once constructed and
  // safe to share between threads.
  static const CLexicon& Get();

  // Decodes the lexicon's file format. With holdOutEvery n > 0, every n-th
  // form is left out and kept in GetHeldOut instead.
  explicit CLexicon(std::string_view bytes, int holdOutEvery = 0);
  struct CInPlace {};
  // Reads an image in place; the bytes outlive the lexicon.
  CLexicon(CInPlace, std::string_view image);
  CLexicon(const CLexicon&) = delete;
  CLexicon& operator=(const CLexicon&) = delete;

  // Stresses of a lower-case word as written, with е read as ё when the word
  // is not found as written, and with the stresses of its paradigm neighbours
  // when they differ; kUnknown when the form is not there.
  CAnswer Lookup(std::string_view word) const;
  // Stresses guessed from the forms that share the word's longest ending,
  // likeliest first (at most three), for a lower-case word of two or more vowels.
  CAnswer Guess(std::string_view word) const;
  // Lookup, then Guess when the form is unknown.
  CAnswer Stresses(std::string_view word) const;
  // The stresses listed for a lower-case form exactly as written, as the file
  // gives them; empty when the form is not listed.
  std::vector<int> ListedStresses(std::string_view form) const;
  // The same as bytes, '0' + syllable, read in place.
  std::string_view ListedStressBytes(std::string_view form) const;
  // Whether a lower-case form is listed, as written or with ё for е.
  bool Lists(std::string_view form) const;
  // Whether it is listed with ё for е.
  bool ListsWithYo(std::string_view form) const { return FindYo(form) != nullptr; }
  // For each of the endings (distinct, in byte order) the stress bytes ('0' +
  // syllable) of the stem's form with that ending, read in place, or empty
  // where the lexicon lists no such form; found has a place for each ending.
  // One search for the stem's forms, then a walk forward over them.
  void FindForms(std::string_view stem, std::span<const std::string_view> endings,
                 std::span<std::string_view> found) const;

  std::size_t GetSize() const { return m_tables.entries.size(); }
  // Left-out forms with their stresses, as the file gives them.
  const std::vector<std::pair<std::string, std::vector<int>>>& GetHeldOut() const { return m_heldOut; }
  // Bytes held by the lexicon and its indexes, its own or read in place.
  std::size_t GetMemoryBytes() const;
  // For each entry, the stress bytes that Lookup gives it where they are not
  // the listed ones: what the image built into the programs carries, so that
  // the paradigm rules need not run again.
  std::vector<std::string> RuledStresses() const;

 private:
  using CEntry = CLexiconImageEntry;

  std::string_view Word(const CEntry& e) const { return {m_tables.pool.data() + e.offset, e.length}; }
  std::vector<int> StressesOf(const CEntry& e) const;
  const CEntry* Find(std::string_view word) const;
  const CEntry* FindYo(std::string_view word) const;
  // The stress that the forms sharing the word's stem all keep on it, or 0.
  int StemStress(std::string_view word, int vowels, int* agreement = nullptr) const;

  // Byte order of two short strings: negative, 0 or positive.
  static int CompareBytes(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
      if (a[i] != b[i]) {
        return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
      }
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
  }
  // The first entry of [low, high) whose word from byte skip on is not below
  // key; every word there is at least skip long and they share their first
  // skip bytes. With prefixBelow, a word that starts with key is below it.
  std::size_t Bound(std::size_t low, std::size_t high, std::string_view key, std::size_t skip = 0,
                    bool prefixBelow = false) const;
  // The entries that share the key's first two bytes (its first, for a key
  // of one), by the image's index: a search for the key, or for the words
  // that start with it, ends within them or at their end. All where the
  // image has no index.
  std::pair<std::size_t, std::size_t> Span(std::string_view key) const;

  std::string m_image;  // the image when decoded from a file; empty when read in place
  CLexiconTables m_tables;
  std::vector<std::pair<std::string, std::vector<int>>> m_heldOut;
};
