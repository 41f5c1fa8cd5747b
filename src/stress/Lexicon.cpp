#include "stress/Lexicon.h"

#include <algorithm>
#include <array>

#include "common/Cp1251.h"
#include "common/Letters.h"
#include "stress/ParadigmRules.h"

extern const char g_LexiconBytes[];
extern const std::size_t g_LexiconBytes_size;

namespace {

constexpr char kLowerYo = static_cast<char>(0xB8);
constexpr char kLowerYe = static_cast<char>(0xE5);
constexpr std::string_view kMagic = "RITMOVID-LEXICON 1\n";

int Vowels(std::string_view word) {
  int count = 0;
  for (const char c : word) {
    count += IsVowel(c) != 0 ? 1 : 0;
  }
  return count;
}

// Letters after the shared stem that a guess from the stem allows.
constexpr std::size_t kStemSlack = 4;

bool IsStressByte(char c) { return c >= '0' && c <= '?'; }

// Length of the common start of two strings.
std::size_t Common(std::string_view a, std::string_view b) {
  std::size_t n = 0;
  const std::size_t limit = std::min(a.size(), b.size());
  while (n < limit && a[n] == b[n]) {
    ++n;
  }
  return n;
}

}  // namespace

const CLexicon& CLexicon::Get() {
  static const CLexicon lexicon(std::string_view(g_LexiconBytes, g_LexiconBytes_size));
  return lexicon;
}

CLexicon::CLexicon(std::string_view bytes, int holdOutEvery) {
  if (bytes.substr(0, kMagic.size()) != kMagic) {
    return;
  }
  bytes.remove_prefix(kMagic.size());
  m_pool.reserve(bytes.size() * 5 / 2);
  m_entries.reserve(bytes.size() / 5);
  std::string previous;
  std::size_t i = 0;
  std::size_t index = 0;
  while (i < bytes.size()) {
    const std::size_t shared = static_cast<unsigned char>(bytes[i]) - 0x20U;
    ++i;
    std::size_t end = i;
    while (end < bytes.size() && !IsStressByte(bytes[end]) && bytes[end] != '\n') {
      ++end;
    }
    previous.resize(std::min(shared, previous.size()));
    previous.append(bytes.substr(i, end - i));
    i = end;
    std::size_t stressEnd = i;
    while (stressEnd < bytes.size() && bytes[stressEnd] != '\n') {
      ++stressEnd;
    }
    const std::string_view stresses = bytes.substr(i, stressEnd - i);
    i = stressEnd + 1;
    if (previous.size() > 255 || stresses.empty() || stresses.size() > 255) {
      continue;
    }
    ++index;
    if (holdOutEvery > 0 && index % static_cast<std::size_t>(holdOutEvery) == 0) {
      std::vector<int> list;
      for (const char c : stresses) {
        list.push_back(c - '0');
      }
      m_heldOut.emplace_back(previous, std::move(list));
      continue;
    }
    m_entries.push_back({static_cast<std::uint32_t>(m_pool.size()), static_cast<std::uint8_t>(previous.size()),
                         static_cast<std::uint8_t>(stresses.size())});
    m_pool += previous;
    m_pool.append(stresses);
  }
  for (std::uint32_t k = 0; k < m_entries.size(); ++k) {
    const std::string_view word = Word(m_entries[k]);
    if (word.find(kLowerYo) == std::string_view::npos) {
      continue;
    }
    m_yo.emplace_back(static_cast<std::uint32_t>(m_folded.size()), k);
    for (const char c : word) {
      m_folded += c == kLowerYo ? kLowerYe : c;
    }
  }
  const auto folded = [this](const std::pair<std::uint32_t, std::uint32_t>& p) {
    return std::string_view(m_folded.data() + p.first, m_entries[p.second].length);
  };
  std::sort(m_yo.begin(), m_yo.end(), [&folded](const auto& a, const auto& b) { return folded(a) < folded(b); });
  BuildEndings();
}

std::size_t CLexicon::GetMemoryBytes() const {
  return m_pool.capacity() + m_entries.capacity() * sizeof(CEntry) + m_folded.capacity() +
         m_yo.capacity() * sizeof(m_yo[0]) + m_reversed.capacity() + m_byEnding.capacity() * 4 +
         m_endingEntry.capacity() * 4;
}

std::vector<int> CLexicon::StressesOf(const CEntry& e) const {
  std::vector<int> list;
  for (std::size_t k = 0; k < e.stressCount; ++k) {
    list.push_back(m_pool[e.offset + e.length + k] - '0');
  }
  return list;
}

const CLexicon::CEntry* CLexicon::Find(std::string_view word) const {
  const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), word,
                                   [this](const CEntry& e, std::string_view w) { return Word(e) < w; });
  if (it == m_entries.end() || Word(*it) != word) {
    return nullptr;
  }
  return &*it;
}

const CLexicon::CEntry* CLexicon::FindYo(std::string_view word) const {
  const auto folded = [this](const std::pair<std::uint32_t, std::uint32_t>& p) {
    return std::string_view(m_folded.data() + p.first, m_entries[p.second].length);
  };
  const auto it = std::lower_bound(m_yo.begin(), m_yo.end(), word,
                                   [&folded](const auto& p, std::string_view w) { return folded(p) < w; });
  if (it == m_yo.end() || folded(*it) != word) {
    return nullptr;
  }
  return &m_entries[it->second];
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
    return answer;
  }
  answer.stresses = StressesOf(*entry);
  answer.kind = answer.stresses.size() > 1 ? CAnswer::kHomograph : CAnswer::kKnown;
  const int vowels = Vowels(word);
  if (vowels < 2 || answer.stresses[0] == 0) {
    return answer;
  }
  AddParadigmStresses(*this, word, vowels, answer.stresses);
  if (answer.stresses.size() > 1) {
    answer.kind = CAnswer::kHomograph;
  }
  return answer;
}

std::vector<int> CLexicon::ListedStresses(std::string_view form) const {
  const CEntry* entry = Find(form);
  return entry == nullptr ? std::vector<int>() : StressesOf(*entry);
}

bool CLexicon::Lists(std::string_view form) const { return Find(form) != nullptr || FindYo(form) != nullptr; }

void CLexicon::BuildEndings() {
  m_reversed.reserve(m_pool.size());
  std::vector<std::uint32_t> offsets(m_entries.size());
  for (std::size_t k = 0; k < m_entries.size(); ++k) {
    offsets[k] = static_cast<std::uint32_t>(m_reversed.size());
    const std::string_view word = Word(m_entries[k]);
    m_reversed.append(word.rbegin(), word.rend());
  }
  m_endingEntry.resize(m_entries.size());
  const auto reversed = [this, &offsets](std::uint32_t k) {
    return std::string_view(m_reversed.data() + offsets[k], m_entries[k].length);
  };
  // Sorted by the first eight bytes of the reversed word, then by the whole
  // word within runs of equal first bytes.
  std::vector<std::pair<std::uint64_t, std::uint32_t>> keys(m_entries.size());
  for (std::uint32_t k = 0; k < keys.size(); ++k) {
    const std::string_view r = reversed(k);
    std::uint64_t key = 0;
    for (std::size_t b = 0; b < 8; ++b) {
      key = (key << 8) | (b < r.size() ? static_cast<unsigned char>(r[b]) : 0U);
    }
    keys[k] = {key, k};
  }
  std::sort(keys.begin(), keys.end());
  for (std::size_t k = 0; k < keys.size();) {
    std::size_t end = k + 1;
    while (end < keys.size() && keys[end].first == keys[k].first) {
      ++end;
    }
    if (end - k > 1) {
      std::sort(keys.begin() + static_cast<std::ptrdiff_t>(k), keys.begin() + static_cast<std::ptrdiff_t>(end),
                [&reversed](const auto& a, const auto& b) { return reversed(a.second) < reversed(b.second); });
    }
    k = end;
  }
  for (std::size_t k = 0; k < keys.size(); ++k) {
    m_endingEntry[k] = keys[k].second;
  }
  m_byEnding.resize(m_entries.size());
  for (std::size_t k = 0; k < m_endingEntry.size(); ++k) {
    m_byEnding[k] = offsets[m_endingEntry[k]];
  }
}

int CLexicon::StemStress(std::string_view word, int vowels) const {
  const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), word,
                                   [this](const CEntry& e, std::string_view w) { return Word(e) < w; });
  std::size_t shared = 0;
  if (it != m_entries.end()) {
    shared = Common(Word(*it), word);
  }
  if (it != m_entries.begin()) {
    shared = std::max(shared, Common(Word(*(it - 1)), word));
  }
  if (shared < 4 || shared + kStemSlack < word.size()) {
    return 0;
  }
  const std::string_view stem = word.substr(0, shared);
  const int stemVowels = Vowels(stem);
  std::array<int, 16> votes{};
  int total = 0;
  auto first = it;
  while (first != m_entries.begin() && Common(Word(*(first - 1)), stem) >= shared && it - first < 200) {
    --first;
  }
  for (auto k = first; k != m_entries.end() && Common(Word(*k), stem) >= shared && k - first < 400; ++k) {
    for (const int s : StressesOf(*k)) {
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
  return *best * 2 > total ? static_cast<int>(best - votes.begin()) : 0;
}

CLexicon::CAnswer CLexicon::Guess(std::string_view word) const {
  CAnswer answer;
  const int vowels = Vowels(word);
  if (vowels < 2 || m_entries.empty()) {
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
    if (word.size() > suffix.size() && word.ends_with(suffix)) {
      const int before = Vowels(word.substr(0, word.size() - suffix.size()));
      if (before >= 1) {
        answer.kind = CAnswer::kKnown;
        answer.stresses.push_back(before + 1);
        return answer;
      }
    }
  }
  // Forms of the same stem: the words that share all but the last few letters
  // keep the stress on the same vowel of the stem.
  if (const int stem = StemStress(word, vowels); stem > 0) {
    answer.kind = CAnswer::kGuessed;
    answer.stresses.push_back(stem);
    return answer;
  }
  const std::string key(word.rbegin(), word.rend());
  const auto reversedAt = [this](std::size_t k) {
    return std::string_view(m_reversed.data() + m_byEnding[k], m_entries[m_endingEntry[k]].length);
  };
  std::size_t low = 0;
  std::size_t high = m_byEnding.size();
  while (low < high) {
    const std::size_t mid = (low + high) / 2;
    if (reversedAt(mid) < key) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  std::size_t longest = 0;
  if (low < m_byEnding.size()) {
    longest = Common(reversedAt(low), key);
  }
  if (low > 0) {
    longest = std::max(longest, Common(reversedAt(low - 1), key));
  }
  std::array<int, 16> votes{};
  for (std::size_t length = longest; length >= 1; --length) {
    // The forms that end as the word does in its last length letters lie
    // around low in the order of endings.
    const std::string_view ending(key.data(), length);
    std::size_t first = low;
    while (first > 0 && low - first < 400 && Common(reversedAt(first - 1), ending) >= length) {
      --first;
    }
    int total = 0;
    for (std::size_t k = first; k < m_byEnding.size() && Common(reversedAt(k), ending) >= length; ++k) {
      const CEntry& e = m_entries[m_endingEntry[k]];
      const int v = Vowels(Word(e));
      for (const int s : StressesOf(e)) {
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
  std::stable_sort(order.begin(), order.end(), [&votes](int a, int b) {
    return votes[static_cast<std::size_t>(a)] > votes[static_cast<std::size_t>(b)];
  });
  if (order.empty()) {
    return answer;
  }
  const int top = votes[static_cast<std::size_t>(order[0])];
  answer.kind = CAnswer::kGuessed;
  for (const int fromEnd : order) {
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
