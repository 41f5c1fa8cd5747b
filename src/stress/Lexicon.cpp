/*
 * Answers which syllables of a cp1251 word may carry the stress. Stresses first asks Lookup, which
 * finds the word in a sorted table, or a form with ё spelled with е, and applies paradigm rules to
 * an exact match; only an unknown word goes to Guess, which tries suffixes, then words of the same
 * stem, then words with the same ending. The searches read m_tables, views of one image that is
 * either linked in or built from the source bytes. Words and stress digits lie together in one
 * pool, and the entries are in unsigned byte order, on which the binary searches rest.
 */
#include "stress/Lexicon.h"

#include <algorithm>
#include <array>

#include "common/Cp1251.h"
#include "common/Letters.h"
#include "common/ShortSort.h"
#include "stress/ParadigmRules.h"

#ifdef RITMOVID_LEXICON_AT_RUN_TIME
extern const char g_LexiconBytes[];
extern const std::size_t g_LexiconBytes_size;
#else
extern const char g_LexiconImage[];
extern const std::size_t g_LexiconImage_size;
#endif

namespace {

constexpr char kLowerYe = static_cast<char>(0xE5);

int Vowels(std::string_view word) {
  int count = 0;
  for (const char c : word) {
    count += IsVowel(c) != 0 ? 1 : 0;
  }
  return count;
}

// Letters after the shared stem that a guess from the stem allows.
constexpr std::size_t kStemSlack = 4;

// Length of the common start of two strings.
std::size_t Common(std::string_view a, std::string_view b) {
  std::size_t n = 0;
  const std::size_t limit = std::min(a.size(), b.size());
  while (n < limit && a[n] == b[n]) {
    ++n;
  }
  return n;
}

// Whether word read backwards comes before key in byte order.
bool ReversedLess(std::string_view word, std::string_view key) {
  // word is turned round on the fly while key is already reversed. The order must be that of
  // byEnding, with bytes compared as unsigned so that Cyrillic letters sort above ASCII.
  const std::size_t limit = std::min(word.size(), key.size());
  for (std::size_t n = 0; n < limit; ++n) {
    const auto a = static_cast<unsigned char>(word[word.size() - 1 - n]);
    const auto b = static_cast<unsigned char>(key[n]);
    if (a != b) {
      return a < b;
    }
  }
  return word.size() < key.size();
}

// Length of the common start of word read backwards and key.
std::size_t CommonReversed(std::string_view word, std::string_view key) {
  std::size_t n = 0;
  const std::size_t limit = std::min(word.size(), key.size());
  while (n < limit && word[word.size() - 1 - n] == key[n]) {
    ++n;
  }
  return n;
}

}  // namespace

#ifdef RITMOVID_LEXICON_AT_RUN_TIME
// Builds whose compiler does not run on the build machine carry the file and
// make the image on first use.
const CLexicon& CLexicon::Get() {
  static const CLexicon lexicon(std::string_view(g_LexiconBytes, g_LexiconBytes_size));
  return lexicon;
}
#else
const CLexicon& CLexicon::Get() {
  static const CLexicon lexicon(CInPlace{}, std::string_view(g_LexiconImage, g_LexiconImage_size));
  return lexicon;
}
#endif

CLexicon::CLexicon(std::string_view bytes, int holdOutEvery) {
  // The image is stored first because the tables only refer to its bytes; they hold as long as
  // m_image is left unchanged.
  m_image = BuildLexiconImage(bytes, holdOutEvery, &m_heldOut);
  ReadLexiconImage(m_image, m_tables);
}

CLexicon::CLexicon(CInPlace, std::string_view image) { ReadLexiconImage(image, m_tables); }

std::size_t CLexicon::GetMemoryBytes() const {
  return m_image.empty() ? m_tables.pool.size() + m_tables.entries.size_bytes() + m_tables.folded.size() +
                               m_tables.yo.size_bytes() + m_tables.byEnding.size_bytes() + m_tables.byStart.size_bytes()
                         : m_image.capacity();
}

std::vector<int> CLexicon::StressesOf(const CEntry& e) const {
  std::vector<int> list;
  list.reserve(std::max<std::size_t>(e.stressCount, e.ruledCount));
  // An entry's bytes in the pool are the word, then its listed stresses as one digit each, then
  // the ruled ones; '3' is the third syllable.
  for (std::size_t k = 0; k < e.stressCount; ++k) {
    list.push_back(m_tables.pool[e.offset + e.length + k] - '0');
  }
  return list;
}

// Binary search for the first entry in [low, high) not below key, comparing after the first skip
// bytes, which the caller knows to be equal. With prefixBelow, words that begin with key count as
// below, so the result is the end of their run: among a, ab, abc, b the key ab gives 1, or 3 with
// prefixBelow.
std::size_t CLexicon::Bound(std::size_t low, std::size_t high, std::string_view key, std::size_t skip,
                            bool prefixBelow) const {
  const CEntry* entries = m_tables.entries.data();
  const char* pool = m_tables.pool.data();
  // The bytes that the key shares with the words just below low and at
  // high; every word between shares the lesser of the two.
  std::size_t sharedLow = 0;
  std::size_t sharedHigh = 0;
  while (low < high) {
    const std::size_t mid = low + (high - low) / 2;
    const CEntry& e = entries[mid];
    const char* word = pool + e.offset + skip;
    const std::size_t length = e.length - skip;
    const std::size_t limit = std::min(length, key.size());
    std::size_t i = std::min(sharedLow, sharedHigh);
    while (i < limit && word[i] == key[i]) {
      ++i;
    }
    const bool below = i < limit ? static_cast<unsigned char>(word[i]) < static_cast<unsigned char>(key[i])
                                 : length < key.size() || prefixBelow;
    if (below) {
      low = mid + 1;
      sharedLow = i;
    } else {
      high = mid;
      sharedHigh = i;
    }
  }
  return low;
}

std::pair<std::size_t, std::size_t> CLexicon::Span(std::string_view key) const {
  const std::span<const std::uint32_t> byStart = m_tables.byStart;
  if (byStart.empty() || key.empty()) {
    return {0, m_tables.entries.size()};
  }
  // byStart is indexed by the first two bytes as one number, and a slot holds where the words of
  // that start begin, so the next slot ends the range. Bytes 0xE5 0xE0 give 229 * 256 + 224 =
  // 58848 and the range between slots 58848 and 58849; a single byte spans 256 slots.
  const std::size_t first = static_cast<unsigned char>(key[0]) * std::size_t{256};
  if (key.size() == 1) {
    return {byStart[first], byStart[first + 256]};
  }
  const std::size_t both = first + static_cast<unsigned char>(key[1]);
  return {byStart[both], byStart[both + 1]};
}

const CLexicon::CEntry* CLexicon::Find(std::string_view word) const {
  const auto [low, high] = Span(word);
  const std::size_t at = Bound(low, high, word);
  if (at == m_tables.entries.size() || Word(m_tables.entries[at]) != word) {
    return nullptr;
  }
  return &m_tables.entries[at];
}

const CLexicon::CEntry* CLexicon::FindYo(std::string_view word) const {
  // Only forms with ё are folded: a word without е is none of them.
  if (word.find(kLowerYe) == std::string_view::npos) {
    return nullptr;
  }
  // ё and е take one byte each in cp1251, so a folded form is as long as its entry and needs no
  // length of its own.
  const auto folded = [this](const CLexiconImageYo& p) {
    return std::string_view(m_tables.folded.data() + p.offset, m_tables.entries[p.entry].length);
  };
  const auto it =
      std::lower_bound(m_tables.yo.begin(), m_tables.yo.end(), word,
                       [&folded](const auto& p, std::string_view w) { return CompareBytes(folded(p), w) < 0; });
  if (it == m_tables.yo.end() || folded(*it) != word) {
    return nullptr;
  }
  return &m_tables.entries[it->entry];
}

CLexicon::CAnswer CLexicon::Lookup(std::string_view word) const {
  CAnswer answer;
  const CEntry* entry = Find(word);
  if (entry == nullptr) {
    if (word.find(kLowerYe) == std::string_view::npos) {
      return answer;
    }
    entry = FindYo(word);
    if (entry == nullptr) {
      return answer;
    }
    answer.kind = CAnswer::kYo;
    answer.stresses = StressesOf(*entry);
    answer.listed = answer.stresses.size();
    return answer;
  }
  answer.stresses = StressesOf(*entry);
  // listed keeps the count from before the rules are applied, so a caller can still see how many
  // stresses the lexicon itself gives.
  answer.listed = answer.stresses.size();
  answer.kind = answer.stresses.size() > 1 ? CAnswer::kHomograph : CAnswer::kKnown;
#ifndef RITMOVID_LEXICON_AT_RUN_TIME
  if (m_tables.ruled) {
    if (entry->ruledCount > 0) {
      const char* ruled = m_tables.pool.data() + entry->offset + entry->length + entry->stressCount;
      // The ruled digits are the whole list, not additions, so they replace the listed ones; an
      // entry with none keeps what it has.
      answer.stresses.assign(ruled, ruled + entry->ruledCount);
      for (int& s : answer.stresses) {
        s -= '0';
      }
    }
  } else
#endif
  {
    // Without ready ruled stresses the rules run here. A word of fewer than two vowels, or one
    // whose first listed stress is 0, is left as listed.
    const int vowels = Vowels(word);
    if (vowels < 2 || answer.stresses[0] == 0) {
      return answer;
    }
    AddParadigmStresses(*this, word, vowels, answer.stresses);
  }
  if (answer.stresses.size() > 1) {
    answer.kind = CAnswer::kHomograph;
  }
  return answer;
}

// Runs the paradigm rules over the entries and gives, in entry order, the resulting digits, or an
// empty string where the rules change nothing or do not apply.
std::vector<std::string> CLexicon::RuledStresses() const {
  std::vector<std::string> ruled(m_tables.entries.size());
  for (std::size_t k = 0; k < ruled.size(); ++k) {
    const CEntry& e = m_tables.entries[k];
    const std::string_view word = Word(e);
    const int vowels = Vowels(word);
    std::vector<int> stresses = StressesOf(e);
    if (vowels < 2 || stresses[0] == 0) {
      continue;
    }
    const std::vector<int> listed = stresses;
    AddParadigmStresses(*this, word, vowels, stresses);
    if (stresses != listed) {
      for (const int s : stresses) {
        ruled[k] += static_cast<char>('0' + s);
      }
    }
  }
  return ruled;
}

std::vector<int> CLexicon::ListedStresses(std::string_view form) const {
  const CEntry* entry = Find(form);
  return entry == nullptr ? std::vector<int>() : StressesOf(*entry);
}

// Finds many forms of one stem in a single pass instead of a search for each. endings must be in
// byte order; found[k] gets the stress digits of stem + endings[k], as a view into the pool, and
// stays empty when that form is not listed.
void CLexicon::FindForms(std::string_view stem, std::span<const std::string_view> endings,
                         std::span<std::string_view> found) const {
  const std::span<const CEntry> entries = m_tables.entries;
  std::fill(found.begin(), found.end(), std::string_view());
  const std::size_t count = std::min(endings.size(), found.size());
  const auto [low, high] = Span(stem);
  std::size_t at = Bound(low, high, stem);
  // The stem's forms lie together in byte order, up to end.
  const std::size_t end = Bound(at, high, stem, 0, true);
  const std::size_t skip = stem.size();
  std::size_t k = 0;
  // A merge of the stem's forms and the endings, both in byte order.
  while (at < end && k < count) {
    const CEntry& e = entries[at];
    const std::string_view tail(m_tables.pool.data() + e.offset + skip, e.length - skip);
    const int order = CompareBytes(tail, endings[k]);
    if (order == 0) {
      found[k] = std::string_view(tail.data() + tail.size(), e.stressCount);
      ++at;
      ++k;
    } else if (order > 0) {
      ++k;
    } else {
      // Galloping: the next form of the stem is near.
      const std::string_view ending = endings[k];
      const auto below = [&](std::size_t j) {
        const CEntry& f = entries[j];
        return CompareBytes(std::string_view(m_tables.pool.data() + f.offset + skip, f.length - skip), ending) < 0;
      };
      // Probes at + 1, + 2, + 4 and so on until a form is not below the ending; the forms before
      // low are known to be below. With at 10 and the place at 15, forms 11, 12 and 14 are below
      // and 18 is not, so Bound searches from 15 to 18.
      std::size_t low = at + 1;
      std::size_t step = 1;
      std::size_t high = low;
      while (high < end && below(high)) {
        low = high + 1;
        step *= 2;
        high = at + step;
      }
      at = Bound(low, std::min(high, end), ending, skip);
    }
  }
}

std::string_view CLexicon::ListedStressBytes(std::string_view form) const {
  const CEntry* entry = Find(form);
  return entry == nullptr ? std::string_view()
                          : m_tables.pool.substr(entry->offset + entry->length, entry->stressCount);
}

// Unlike ListedStresses, which wants the exact spelling, this also accepts a ё form written with
// е.
bool CLexicon::Lists(std::string_view form) const { return Find(form) != nullptr || FindYo(form) != nullptr; }

// Looks for a stress that words with the same beginning share. Sorted order puts the longest
// common start at one of the two neighbours of the word's place, so only these are compared. Gives
// 0 when the stem is too short, the stress leaves it or no vowel has a majority.
int CLexicon::StemStress(std::string_view word, int vowels, int* agreement) const {
  const auto [low, high] = Span(word);
  const auto it = m_tables.entries.begin() + static_cast<std::ptrdiff_t>(Bound(low, high, word));
  std::size_t shared = 0;
  if (it != m_tables.entries.end()) {
    shared = Common(Word(*it), word);
  }
  if (it != m_tables.entries.begin()) {
    shared = std::max(shared, Common(Word(*(it - 1)), word));
  }
  // At least four letters shared, and at most kStemSlack left over: a word of nine letters needs
  // five.
  if (shared < 4 || shared + kStemSlack < word.size()) {
    return 0;
  }
  const std::string_view stem = word.substr(0, shared);
  const int stemVowels = Vowels(stem);
  std::array<int, 16> votes{};
  int total = 0;
  auto first = it;
  while (first != m_tables.entries.begin() && Common(Word(*(first - 1)), stem) >= shared && it - first < 200) {
    --first;
  }
  for (auto k = first; k != m_tables.entries.end() && Common(Word(*k), stem) >= shared && k - first < 400; ++k) {
    for (std::size_t j = 0; j < k->stressCount; ++j) {
      const int s = m_tables.pool[k->offset + k->length + j] - '0';
      if (s >= 1 && s <= stemVowels && s <= vowels && s < static_cast<int>(votes.size())) {
        ++votes[static_cast<std::size_t>(s)];
        ++total;
      } else {
        return 0;  // the stress moves onto the endings: no stem stress
      }
    }
  }
  if (total == 0) {
    return 0;
  }
  const auto best = std::max_element(votes.begin(), votes.end());
  // Set before the majority test, so agreement may be filled in even when the result is 0. Three
  // votes of four give 75 and pass; two of four give 50 and fail.
  if (agreement != nullptr) {
    *agreement = *best * 100 / total;
  }
  return *best * 2 > total ? static_cast<int>(best - votes.begin()) : 0;
}

// The first step to answer ends the search: fixed suffixes and verbal nouns count as kKnown, stem
// and ending as kGuessed. Words of fewer than two vowels stay unanswered.
CLexicon::CAnswer CLexicon::Guess(std::string_view word) const {
  CAnswer answer;
  const int vowels = Vowels(word);
  if (vowels < 2 || m_tables.entries.empty()) {
    return answer;
  }
  // Suffixes that fix the stress on their first vowel, whatever the ending
  // after them: -ировать, -тель, -тельный.
  static const std::vector<std::string> stressingSuffixes = [] {
    std::vector<std::string> list;
    for (const char* s : {"ирова", "ительн", "ательн", "итель", "атель"}) {
      list.push_back(Cp1251FromUtf8(s));
    }
    return list;
  }();
  for (const std::string& suffix : stressingSuffixes) {
    const std::size_t pos = word.rfind(suffix);
    if (pos == std::string_view::npos) {
      continue;
    }
    const int before = Vowels(word.substr(0, pos));
    const std::string_view tail = word.substr(pos + suffix.size());
    if (before >= 1 && tail.size() <= 6 && Vowels(tail) <= 2) {
      answer.kind = CAnswer::kKnown;
      // Each suffix begins with the vowel it stresses, so the vowels before it plus one give the
      // syllable: копировать has one before ирова, hence 2.
      answer.stresses.push_back(before + 1);
      return answer;
    }
  }
  // Nouns in -ние, -нье made from verbs: stressed on the vowel before the н,
  // as sure as the lexicon.
  static const std::vector<std::string> nounSuffixes = [] {
    std::vector<std::string> list;
    for (const char* s : {"ени", "ень", "ани", "ань"}) {
      for (const char* t : {"е", "я", "ю", "и", "ем", "ям", "ях", "ями", "й"}) {
        list.push_back(Cp1251FromUtf8(s) + Cp1251FromUtf8(t));
      }
    }
    return list;
  }();
  for (const std::string& suffix : nounSuffixes) {
    if (word.size() > suffix.size() && word.back() == suffix.back() && word.ends_with(suffix)) {
      const int before = Vowels(word.substr(0, word.size() - suffix.size()));
      if (before >= 1) {
        answer.kind = CAnswer::kKnown;
        // These suffixes start with the stressed vowel too: желание has one vowel before ание and
        // gets 2.
        answer.stresses.push_back(before + 1);
        return answer;
      }
    }
  }
  // Forms of the same stem: the words that share all but the last few letters
  // keep the stress on the same vowel of the stem.
  if (const int stem = StemStress(word, vowels, &answer.agreement); stem > 0) {
    answer.kind = CAnswer::kGuessed;
    answer.stresses.push_back(stem);
    return answer;
  }
  const std::string key(word.rbegin(), word.rend());
  const std::span<const std::uint32_t> byEnding = m_tables.byEnding;
  const auto wordAt = [this, byEnding](std::size_t k) { return Word(m_tables.entries[byEnding[k]]); };
  std::size_t low = 0;
  std::size_t high = byEnding.size();
  while (low < high) {
    const std::size_t mid = (low + high) / 2;
    if (ReversedLess(wordAt(mid), key)) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  std::size_t longest = 0;
  if (low < byEnding.size()) {
    longest = CommonReversed(wordAt(low), key);
  }
  if (low > 0) {
    longest = std::max(longest, CommonReversed(wordAt(low - 1), key));
  }
  std::array<int, 16> votes{};
  int total = 0;
  // Starts with the longest ending that a listed word shares and shortens it only while no vote is
  // cast, so votes is still all zero at each new length.
  for (std::size_t length = longest; length >= 1; --length) {
    // The forms that end as the word does in its last length letters lie
    // around low in the order of endings.
    const std::string_view ending(key.data(), length);
    std::size_t first = low;
    while (first > 0 && low - first < 400 && CommonReversed(wordAt(first - 1), ending) >= length) {
      --first;
    }
    total = 0;
    for (std::size_t k = first; k < byEnding.size() && CommonReversed(wordAt(k), ending) >= length; ++k) {
      const CEntry& e = m_tables.entries[byEnding[k]];
      const int v = e.vowels;
      for (std::size_t j = 0; j < e.stressCount; ++j) {
        const int s = m_tables.pool[e.offset + e.length + j] - '0';
        // Votes count the syllables after the stress, so words of different length can be
        // compared: a word of three vowels stressed on the second votes for 1, which in a word of
        // four is syllable 3.
        const int fromEnd = v - s;
        if (s >= 1 && fromEnd >= 0 && fromEnd < vowels && fromEnd < static_cast<int>(votes.size())) {
          ++votes[static_cast<std::size_t>(fromEnd)];
          ++total;
        }
      }
      if (total >= 400) {
        break;
      }
    }
    if (total > 0) {
      break;
    }
  }
  std::vector<int> order;
  for (int k = 0; k < static_cast<int>(votes.size()); ++k) {
    if (votes[static_cast<std::size_t>(k)] > 0) {
      order.push_back(k);
    }
  }
  StableSortShort(order.begin(), order.end(), [&votes](int a, int b) {
    return votes[static_cast<std::size_t>(a)] > votes[static_cast<std::size_t>(b)];
  });
  if (order.empty()) {
    return answer;
  }
  const int top = votes[static_cast<std::size_t>(order[0])];
  answer.kind = CAnswer::kGuessed;
  answer.agreement = top * 100 / std::max(total, 1);
  for (const int fromEnd : order) {
    // At most three stresses, and none with less than a fifth of the top votes: beside 50, a place
    // with 10 stays and one with 9 goes.
    if (answer.stresses.size() == 3 || votes[static_cast<std::size_t>(fromEnd)] * 5 < top) {
      break;
    }
    answer.stresses.push_back(vowels - fromEnd);
  }
  return answer;
}

CLexicon::CAnswer CLexicon::Stresses(std::string_view word) const {
  CAnswer answer = Lookup(word);
  if (answer.kind == CAnswer::kUnknown) {
    answer = Guess(word);
  }
  return answer;
}
