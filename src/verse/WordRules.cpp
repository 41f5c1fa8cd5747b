/*
 * Answers questions about a single cp1251 word from fixed word lists and its letters. The lists
 * are written in UTF-8 and converted once, at the first call that needs them, then shared by later
 * calls. Comparison is byte by byte, so case matters unless a function folds it.
 */
#include "verse/WordRules.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/Cp1251.h"
#include "common/Letters.h"

namespace {

constexpr char kLowerYo = static_cast<char>(0xB8);
constexpr char kUpperYo = static_cast<char>(0xA8);

// One table for both uses: placement marks whether placement leaves the word
// unmarked; the rhyme takes every word of it.
struct CUnstressedWord {
  // Must be in lower case: the lookups fold at most the word asked about, never the table.
  std::string_view utf8;
  bool placement;
};
// The size must match the rows: a larger one would add empty words, and an empty word would then
// count as a clitic.
constexpr std::array<CUnstressedWord, 29> kUnstressedWords{{
    {"но", true},   {"на", true},   {"не", true},   {"ни", true},  {"до", true},   {"по", true},
    {"под", true},  {"за", true},   {"из", true},   {"со", true},  {"ли", true},   {"же", true},
    {"от", true},   {"ль", false},  {"бы", false},  {"ка", false}, {"де", false},  {"и", false},
    {"а", false},   {"о", false},   {"об", false},  {"у", false},  {"над", false}, {"при", false},
    {"про", false}, {"для", false}, {"без", false}, {"во", false}, {"ко", false},
}};

struct CWordLists {
  std::vector<std::string> placement;
  std::vector<std::string> all;
  // In cp1251 bytes, one to a letter: 3, from "под".
  std::size_t longestPlacement = 0;
};

const CWordLists& Lists() {
  static const CWordLists lists = [] {
    CWordLists made;
    for (const CUnstressedWord& word : kUnstressedWords) {
      std::string cp1251 = Cp1251FromUtf8(word.utf8);
      if (word.placement) {
        made.placement.push_back(cp1251);
        made.longestPlacement = std::max(made.longestPlacement, cp1251.size());
      }
      // The move comes last, since the lines above still read cp1251.
      made.all.push_back(std::move(cp1251));
    }
    return made;
  }();
  return lists;
}

bool Contains(const std::vector<std::string>& words, std::string_view word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace

bool IsUnmarkedByPlacement(std::string_view lower) { return Contains(Lists().placement, lower); }

bool IsClitic(std::string_view word) {
  const auto folded = [](char a, char b) { return CharToLower(a) == b; };
  return std::any_of(Lists().all.begin(), Lists().all.end(), [&](const std::string& clitic) {
    // Both ends are given, so words of different length never match: "На" equals "на", but "над"
    // does not.
    return std::equal(word.begin(), word.end(), clitic.begin(), clitic.end(), folded);
  });
}

bool IsUnstressedByRule(const std::string& plain) {
  // An empty word is unstressed as well.
  if (plain.size() < 2) {
    return true;
  }
  // The length test spares longer words the lower-case copy. "При" passes it, but its row has
  // placement false and it has a vowel, so the result is false.
  if (plain.size() <= Lists().longestPlacement && IsUnmarkedByPlacement(StringToLower(plain))) {
    return true;
  }
  return HasVowel(plain) == 0;
}

std::size_t FindStressedYo(std::string_view plain) {
  const std::size_t yo = plain.find(kLowerYo);
  // Lower case wins even when it stands later: "Ёё" gives 1, "Ёлка" gives 0.
  return yo != std::string_view::npos ? yo : plain.find(kUpperYo);
}

bool IsWeakFunctionWord(const std::string& lower) {
  struct CWords {
    std::vector<std::string> sorted;
    std::size_t longest = 0;
  };
  static const CWords words = [] {
    std::vector<std::string> list;
    // Spellings with ё and with е are separate entries, because nothing here folds one into the
    // other.
    for (const char* w :
         {"это",   "этот",   "эта",   "эти",   "этой",   "этом",  "эту",    "этих",   "этим",  "если",  "или",
          "либо",  "чтобы",  "через", "перед", "между",  "будто", "словно", "даже",   "тоже",  "также", "разве",
          "тебе",  "тебя",   "меня",  "себя",  "себе",   "мене",  "его",    "ему",    "её",    "ее",    "она",
          "оно",   "они",    "ими",   "мои",   "моя",    "моё",   "мое",    "мою",    "твои",  "твоя",  "твоё",
          "твое",  "твою",   "свои",  "своя",  "своё",   "свое",  "свою",   "уже",    "ещё",   "еще",   "когда",
          "тогда", "только", "было",  "была",  "были",   "среди", "после",  "против", "около", "возле", "кроме",
          "ради",  "вместо", "обо",   "изо",   "передо", "подо",  "из-за",  "из-под", "пока"}) {
      list.push_back(Cp1251FromUtf8(w));
    }
    // binary_search needs this order, so a new word may be added anywhere in the list above.
    std::sort(list.begin(), list.end());
    std::size_t longest = 0;
    for (const std::string& w : list) {
      longest = std::max(longest, w.size());
    }
    return CWords{std::move(list), longest};
  }();
  // The longest entries have 6 letters, so a word of 7 is turned down without a search.
  return lower.size() <= words.longest && std::binary_search(words.sorted.begin(), words.sorted.end(), lower);
}
