#include "meter/Rhyme.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <tuple>

#include "common/Cp1251.h"
#include "common/Letters.h"
#include "meter/YoReading.h"
#include "verse/WordRules.h"

namespace {

// What the rhyme needs to know of a cp1251 letter.
struct CLetterInfo {
  char code = 0;  // 0: not a Russian letter; '_': ь or ъ
  bool vowel = false;
  bool iotated = false;  // я е ё ю: a й-sound before the vowel after a vowel, ь, ъ or at a word's start
  bool yo = false;
  bool i = false;  // и: a й-sound before it after a vowel, ь or ъ
};

// cp1251: а..я are 0xE0..0xFF and А..Я 0xC0..0xDF in alphabet order without ё; ё is 0xB8, Ё 0xA8.
constexpr std::array<CLetterInfo, 256> kLetterTable = [] {
  std::array<CLetterInfo, 256> t{};
  const char* const codes = "abvgdeZzijklmnoprstufhcCSQ_i_eua";
  for (std::size_t k = 0; k < 32; ++k) {
    CLetterInfo info;
    info.code = codes[k];
    info.vowel = info.code == 'a' || info.code == 'e' || info.code == 'i' || info.code == 'o' || info.code == 'u';
    info.iotated = k == 5 || k == 30 || k == 31;  // е ю я
    info.i = k == 8;
    t[0xE0 + k] = info;
    t[0xC0 + k] = info;
  }
  CLetterInfo yo;
  yo.code = 'o';
  yo.vowel = true;
  yo.iotated = true;
  yo.yo = true;
  t[0xB8] = yo;
  t[0xA8] = yo;
  return t;
}();

const CLetterInfo& Info(char c) { return kLetterTable[static_cast<unsigned char>(c)]; }

bool IsVowelCode(char code) {
  switch (code) {
    case 'a':
    case 'o':
    case 'u':
    case 'e':
    case 'i':
    case 'A':
    case 'I':
    case 'U':
      return true;
    default:
      return false;
  }
}

char Devoiced(char code) {
  switch (code) {
    case 'b':
      return 'p';
    case 'v':
      return 'f';
    case 'g':
      return 'k';
    case 'd':
      return 't';
    case 'z':
      return 's';
    case 'Z':
      return 'S';
    default:
      return code;
  }
}

char Voiced(char code) {
  switch (code) {
    case 'p':
      return 'b';
    case 'f':
      return 'v';
    case 'k':
      return 'g';
    case 't':
      return 'd';
    case 's':
      return 'z';
    case 'S':
      return 'Z';
    default:
      return code;
  }
}

// Voiced obstruents that voice the one before them (в does not).
bool VoicesBefore(char code) { return code == 'b' || code == 'g' || code == 'd' || code == 'z' || code == 'Z'; }

bool IsObstruent(char code) {
  return Devoiced(code) != code || Voiced(code) != code || code == 'c' || code == 'C' || code == 'h' || code == 'Q';
}

bool IsVoiceless(char code) { return IsObstruent(code) && !VoicesBefore(code) && code != 'v'; }

constexpr std::size_t kNone = std::string::npos;

// A word of the line: a run of letters, hyphens and stress marks.
struct CWordSpan {
  std::size_t begin;
  std::size_t end;
  int vowels;
  std::size_t marked;  // the last vowel with a mark before it
  std::size_t yo;      // the last ё
  std::size_t vowel;   // the last vowel
};

CWordSpan ScanWord(const std::string& line, std::size_t begin, std::size_t end) {
  CWordSpan word{begin, end, 0, kNone, kNone, kNone};
  for (std::size_t i = begin; i < end; ++i) {
    const CLetterInfo& info = Info(line[i]);
    if (!info.vowel) {
      continue;
    }
    ++word.vowels;
    word.vowel = i;
    if (info.yo) {
      word.yo = i;
    }
    if (i > begin && line[i - 1] == kStressMark) {
      word.marked = i;
    }
  }
  return word;
}

// A word of one syllable that leans on its neighbour and takes no stress.
bool IsCliticSpan(const std::string& line, const CWordSpan& word) {
  return IsClitic(std::string_view(line).substr(word.begin, word.end - word.begin));
}

// Whether a word ending in -ого or -его has the ending of an adjective or a
// pronoun, not a stem ending in г: много, строго, убого.
bool IsAdjectiveEnding(const std::string& line, const std::size_t* letters, std::size_t count) {
  if (count == 3) {
    return CharToLower(line[letters[0]]) == Cp1251FromUtf8("е")[0];  // его
  }
  static const std::vector<std::string> stems = [] {
    std::vector<std::string> words;
    for (const char* w :
         {"много", "немного", "строго", "нестрого", "убого", "полого", "отлого", "дорого", "недорого", "ого"}) {
      words.push_back(Cp1251FromUtf8(w));
    }
    return words;
  }();
  for (const std::string& stem : stems) {
    if (stem.size() != count) {
      continue;
    }
    std::size_t k = 0;
    while (k < count && CharToLower(line[letters[k]]) == stem[k]) {
      ++k;
    }
    if (k == count) {
      return false;
    }
  }
  return true;
}

struct CSound {
  char code;
  bool stressed;
  bool wordEnd;
  bool soft;  // a consonant with ь after it at the end of its word
};

// Sounds of the ending; a line holds at most two sounds per byte.
class CSounds {
 public:
  void Push(CSound s) {
    if (m_size < m_items.size()) {
      m_items[m_size++] = s;
    }
  }
  std::size_t Size() const { return m_size; }
  CSound& operator[](std::size_t i) { return m_items[i]; }
  const CSound& operator[](std::size_t i) const { return m_items[i]; }
  CSound& Back() { return m_items[m_size - 1]; }
  void Resize(std::size_t size) { m_size = size; }

 private:
  std::array<CSound, 520> m_items;  // only the first m_size are set
  std::size_t m_size = 0;
};

// The sounds of one word, with the consonant groups simplified as they are spoken.
void AppendWord(const std::string& line, const CWordSpan& word, std::size_t stressed, CSounds& sounds) {
  const std::size_t start = sounds.Size();
  bool previousVowel = false;
  bool previousSign = false;
  bool first = true;
  // The word's letters, marks and hyphens left out.
  std::array<std::size_t, 260> letters;  // only the first count are set
  std::size_t count = 0;
  for (std::size_t i = word.begin; i < word.end && count < letters.size(); ++i) {
    if (Info(line[i]).code != 0) {
      letters[count++] = i;
    }
  }
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t i = letters[k];
    const CLetterInfo& info = Info(line[i]);
    if (info.code == '_') {
      previousSign = true;
      const bool softSign = static_cast<unsigned char>(CharToLower(line[i])) == 0xFC;  // ь
      const char before = sounds.Size() > start ? sounds.Back().code : 'a';
      if (softSign && k + 1 == count && !IsVowelCode(before) && before != 'S' && before != 'Z' && before != 'C' &&
          before != 'Q') {
        sounds.Back().soft = true;
      }
      continue;
    }
    if (info.vowel) {
      const bool yot =
          info.iotated ? (first || previousVowel || previousSign) : (info.i && (previousVowel || previousSign));
      if (yot) {
        sounds.Push({'j', false, false, false});
      }
      sounds.Push({info.code, i == stressed, false, false});
      previousVowel = true;
    } else {
      char code = info.code;
      // г of the endings -ого, -его sounds as в: его, родного, синего.
      if (code == 'g' && k + 2 == count && k >= 1 && Info(line[letters[k + 1]]).code == 'o' &&
          !Info(line[letters[k + 1]]).yo &&
          (Info(line[letters[k - 1]]).code == 'o' || Info(line[letters[k - 1]]).code == 'e') &&
          IsAdjectiveEnding(line, letters.data(), count)) {
        code = 'v';
      }
      sounds.Push({code, false, false, false});
      previousVowel = false;
    }
    previousSign = false;
    first = false;
  }

  // Consonant groups: тс, дс as ц; сч, зч, жч as щ; the silent consonant of
  // стн, здн, стл, рдц, нтц, лнц and вств. Rewritten in place.
  const std::size_t end = sounds.Size();
  const auto at = [&](std::size_t i) { return i < end ? sounds[i].code : '\0'; };
  std::size_t out = start;
  for (std::size_t i = start; i < end; ++i) {
    const CSound current = sounds[i];
    const char c = current.code;
    const char next = at(i + 1);
    const char before = out > start ? sounds[out - 1].code : '\0';
    if ((c == 't' || c == 'd') && (next == 's' || next == 'c')) {
      sounds[out++] = {'c', false, false, false};
      if (next == 's') {
        ++i;
      }
      continue;
    }
    if ((c == 's' || c == 'z' || c == 'Z') && next == 'C') {
      sounds[out++] = {'Q', false, false, false};
      ++i;
      continue;
    }
    if ((c == 't' || c == 'd') && (before == 's' || before == 'z') && (next == 'n' || next == 'l')) {
      continue;
    }
    if ((c == 't' || c == 'd') && (before == 'r' || before == 'n') && (next == 'c' || next == 'C')) {
      continue;
    }
    if (c == 'l' && next == 'n' && at(i + 2) == 'c') {
      continue;
    }
    if (c == 'v' && next == 's' && at(i + 2) == 't' && at(i + 3) == 'v') {
      continue;
    }
    sounds[out++] = current;
  }
  sounds.Resize(out);
  if (out > start) {
    sounds.Back().wordEnd = true;
  }
}

}  // namespace

int CRhymeEnding::GetSyllablesAfter() const {
  return static_cast<int>(std::count_if(m_sounds.begin() + (m_sounds.empty() ? 0 : 1), m_sounds.end(), IsVowelCode));
}

int HasMarkedMonosyllable(const std::string& line) {
  int vowels = 0;
  bool marked = false;
  for (std::size_t i = 0; i <= line.size(); ++i) {
    if (i == line.size() || !IsWordChar(line[i])) {
      if (vowels == 1 && marked) {
        return 1;
      }
      vowels = 0;
      marked = false;
      continue;
    }
    if (line[i] == kStressMark) {
      marked = true;
    } else if (Info(line[i]).vowel) {
      ++vowels;
    }
  }
  return 0;
}

namespace {

// Whether the stressed е at stressed, in word, is a ё as yo reads it.
bool ReadsAsYo(const std::string& line, const CWordSpan& word, std::size_t stressed, const CYoReading& yo) {
  std::string letters;
  int vowel = 0;
  for (std::size_t i = word.begin; i < word.end; ++i) {
    if (line[i] == kStressMark) {
      continue;
    }
    if (Info(line[i]).vowel && i <= stressed) {
      ++vowel;
    }
    letters += CharToLower(line[i]);
  }
  return yo.IsYo(letters, vowel);
}

}  // namespace

CRhymeEnding GetRhymeEnding(const std::string& line, int monosyllablesMarked, const CYoReading* yo) {
  CRhymeEnding ending;
  // The words from the end back to the last one with a mark, last word first.
  std::array<CWordSpan, 130> words;  // only the first count are set
  std::size_t count = 0;
  std::size_t i = line.size();
  while (i > 0 && count < words.size()) {
    if (!IsWordChar(line[i - 1])) {
      --i;
      continue;
    }
    const std::size_t end = i;
    while (i > 0 && IsWordChar(line[i - 1])) {
      --i;
    }
    words[count] = ScanWord(line, i, end);
    if (words[count++].marked != kNone) {
      break;
    }
  }
  std::size_t stressed = kNone;
  std::size_t stressedWord = kNone;  // index into words, 0 the last word
  if (count > 0 && words[count - 1].marked != kNone) {
    stressedWord = count - 1;
    stressed = words[stressedWord].marked;
  }
  // Unmarked words after the last mark: a ё is stressed, and so may be a last word of one syllable.
  for (std::size_t w = 0; w < count && w != stressedWord; ++w) {
    if (words[w].yo != kNone) {
      stressed = words[w].yo;
      stressedWord = w;
      break;
    }
  }
  std::size_t last = 0;
  while (last < count && words[last].vowels == 0) {
    ++last;
  }
  if (monosyllablesMarked == 0 && last < count && (stressedWord == kNone || stressedWord > last) &&
      words[last].vowels == 1 && !IsCliticSpan(line, words[last])) {
    stressed = words[last].vowel;
    stressedWord = last;
  }
  if (stressed == kNone) {
    return ending;
  }
  const unsigned char letter = static_cast<unsigned char>(line[stressed]);
  const bool printedE = letter == 0xE5 || letter == 0xC5;  // е, Е
  const bool readYo = printedE && yo != nullptr && ReadsAsYo(line, words[stressedWord], stressed, *yo);

  CSounds sounds;
  for (std::size_t w = stressedWord + 1; w-- > 0;) {
    AppendWord(line, words[w], stressed, sounds);
  }

  // Voicing, from the end: an obstruent takes the voice of the obstruent after
  // it and loses it at the end of a word.
  for (std::size_t k = sounds.Size(); k-- > 0;) {
    CSound& s = sounds[k];
    if (!IsObstruent(s.code)) {
      continue;
    }
    const char next = k + 1 < sounds.Size() ? sounds[k + 1].code : '\0';
    if (next != '\0' && VoicesBefore(next)) {
      s.code = Voiced(s.code);
    } else if (next == '\0' || IsVoiceless(next) || s.wordEnd) {
      s.code = Devoiced(s.code);
    }
  }
  // A doubled consonant sounds once.
  std::size_t size = 0;
  for (std::size_t k = 0; k < sounds.Size(); ++k) {
    const CSound s = sounds[k];
    if (size > 0 && sounds[size - 1].code == s.code && !IsVowelCode(s.code)) {
      sounds[size - 1].wordEnd = s.wordEnd;
      sounds[size - 1].soft = s.soft;
      continue;
    }
    sounds[size++] = s;
  }
  sounds.Resize(size);

  std::size_t s = 0;
  while (s < size && !sounds[s].stressed) {
    ++s;
  }
  if (s == size) {
    return ending;
  }
  if (s > 0 && !IsVowelCode(sounds[s - 1].code) && !sounds[s - 1].wordEnd) {
    ending.m_support = sounds[s - 1].code;
  }
  ending.m_maybeYo = printedE && !readYo;
  ending.m_sounds.reserve(size - s);
  ending.m_sounds += readYo ? 'o' : sounds[s].code;
  for (std::size_t k = s + 1; k < size; ++k) {
    char code = sounds[k].code;
    switch (code) {
      case 'a':
      case 'o':
        code = 'A';
        break;
      case 'e':
      case 'i':
        code = 'I';
        break;
      case 'u':
        code = 'U';
        break;
      default:
        break;
    }
    ending.m_sounds += code;
    if (sounds[k].soft) {
      ending.m_sounds += '\'';
    }
  }
  return ending;
}

namespace {

// What each difference between two endings costs, in half points. Two
// endings rhyme approximately up to kLooseRhyme; a stanza that rhymes exactly
// somewhere keeps only the approximate rhymes up to kCloseRhyme.
constexpr int kVoicing = 3;           // a consonant group voiced against voiceless: мольба : толпа
constexpr int kNearConsonant = 6;     // м : н, к : х, л : р, ч : щ
constexpr int kOtherConsonant = 8;    // any other two consonants
constexpr int kMissingConsonant = 6;  // one consonant of a group missing: сердце : деться
constexpr int kMasculineConsonant = 5;  // the same in the final group of a closed masculine ending: мох : занемог
constexpr int kUnstressedVowel = 2;  // тонет : гонят
constexpr int kFinalConsonant = 2;  // after the last unstressed vowel, one more, one less or another: плачет : удачи
constexpr int kSoftness = 3;   // a final consonant soft against hard: сталь : устал
constexpr int kTruncated = 4;  // an open ending against one closed by a consonant: весна : знал
constexpr int kYo = 2;         // a stressed е that may be ё printed without its dots, against о
constexpr int kFarApart = 1;   // an approximate rhyme of lines three or more apart
constexpr int kLooseRhyme = 6;
constexpr int kCloseRhyme = 4;

int ConsonantCost(char a, char b) {
  if (a == b) {
    return 0;
  }
  if (IsObstruent(a) && IsObstruent(b) && Devoiced(a) == Devoiced(b)) {
    return kVoicing;
  }
  static constexpr const char* kNear[] = {"mn", "kh", "lr", "CQ"};
  for (const char* near : kNear) {
    if ((a == near[0] && b == near[1]) || (a == near[1] && b == near[0])) {
      return kNearConsonant;
    }
  }
  return kOtherConsonant;
}

// How far apart two consonant groups sound: the cheapest way from one to the
// other by replacing consonants and adding or dropping them at the given cost.
// A group that differs only in voice costs kVoicing however long it is.
int GroupCost(const std::string& a, const std::string& b, int missing, int near) {
  if (a == b) {
    return 0;
  }
  if (a.size() == b.size() &&
      std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Devoiced(x) == Devoiced(y); })) {
    return kVoicing;
  }
  if (a.size() > 4 || b.size() > 4) {
    return kOtherConsonant * 2;
  }
  const auto Missing = [missing](char c) { return c == '\'' ? kSoftness : missing; };
  const auto Replaced = [near](char x, char y) {
    const int cost = ConsonantCost(x, y);
    return cost == kNearConsonant ? near : cost;
  };
  // Edit distance over at most five by five cells.
  std::array<std::array<int, 5>, 5> d{};
  for (std::size_t i = 0; i <= a.size(); ++i) {
    for (std::size_t j = 0; j <= b.size(); ++j) {
      if (i == 0 || j == 0) {
        d[i][j] = i > 0 ? d[i - 1][0] + Missing(a[i - 1]) : j > 0 ? d[0][j - 1] + Missing(b[j - 1]) : 0;
        continue;
      }
      d[i][j] = std::min({d[i - 1][j - 1] + Replaced(a[i - 1], b[j - 1]), d[i - 1][j] + Missing(a[i - 1]),
                          d[i][j - 1] + Missing(b[j - 1])});
    }
  }
  return d[a.size()][b.size()];
}

// The sounds after the stressed vowel as consonant groups between vowels:
// groups[0] vowels[0] groups[1] ... vowels[n-1] groups[n].
struct CSplitEnding {
  std::array<std::string, 8> groups;
  std::string vowels;
};

bool Split(const std::string& sounds, CSplitEnding& split) {
  std::size_t group = 0;
  for (std::size_t i = 1; i < sounds.size(); ++i) {
    if (!IsVowelCode(sounds[i])) {
      split.groups[group] += sounds[i];
      continue;
    }
    if (++group == split.groups.size()) {
      return false;
    }
    split.vowels += sounds[i];
  }
  return true;
}

// The consonants before two open endings: the same, or a voiced and a voiceless one.
int SupportCost(char a, char b) {
  if (a == b) {
    return 0;
  }
  if (a == 0 || b == 0) {
    return kOtherConsonant;
  }
  const int cost = ConsonantCost(a, b);
  return cost == kVoicing || (a == 'C' && b == 'Q') || (a == 'Q' && b == 'C') ? kVoicing : kOtherConsonant;
}

int StressedVowelCost(const CRhymeEnding& a, const CRhymeEnding& b) {
  const char x = a.m_sounds[0];
  const char y = b.m_sounds[0];
  if (x == y) {
    return 0;
  }
  if ((x == 'e' && a.m_maybeYo && y == 'o') || (y == 'e' && b.m_maybeYo && x == 'o')) {
    return kYo;
  }
  return -1;
}

// The cost of the differences between two endings; -1 or above kLooseRhyme when they do not rhyme.
int RhymeCost(const CRhymeEnding& a, const CRhymeEnding& b) {
  int cost = StressedVowelCost(a, b);
  if (cost < 0) {
    return -1;
  }
  CSplitEnding x;
  CSplitEnding y;
  if (!Split(a.m_sounds, x) || !Split(b.m_sounds, y) || x.vowels.size() != y.vowels.size()) {
    return -1;
  }
  const std::size_t last = x.vowels.size();
  if (last == 0) {
    // Masculine: an open ending leans on the consonant before its vowel.
    const std::string& p = x.groups[0];
    const std::string& q = y.groups[0];
    if (p.empty() && q.empty()) {
      return cost + SupportCost(a.m_support, b.m_support);
    }
    if (p.empty() || q.empty()) {
      const std::string& closed = p.empty() ? q : p;
      const bool single = closed.size() == 1 || (closed.size() == 2 && closed[1] == '\'');
      return single ? cost + kTruncated + SupportCost(a.m_support, b.m_support) : -1;
    }
    return cost + GroupCost(p, q, kMasculineConsonant, kMasculineConsonant);
  }
  for (std::size_t k = 0; k < last; ++k) {
    cost += GroupCost(x.groups[k], y.groups[k], kMissingConsonant, kNearConsonant);
    cost += x.vowels[k] != y.vowels[k] ? kUnstressedVowel : 0;
  }
  const std::string& p = x.groups[last];
  const std::string& q = y.groups[last];
  if (p != q) {
    cost += p.size() <= 1 && q.size() <= 1 ? kFinalConsonant : GroupCost(p, q, kFinalConsonant, kNearConsonant);
  }
  return cost;
}

}  // namespace

int CompareRhymes(const CRhymeEnding& a, const CRhymeEnding& b) {
  if (a.IsValid() == 0 || b.IsValid() == 0) {
    return -1;
  }
  const int cost = RhymeCost(a, b);
  return cost <= kLooseRhyme ? cost : -1;
}

namespace {

int Root(std::vector<int>& parent, int i) {
  while (parent[static_cast<std::size_t>(i)] != i) {
    int& p = parent[static_cast<std::size_t>(i)];
    p = parent[static_cast<std::size_t>(p)];
    i = p;
  }
  return i;
}

// A choice of pairs among lines: more pairs first, then the lower cost, then the nearer lines.
struct CChoice {
  int pairs = 0;
  int cost = 0;
  int distance = 0;
  bool Better(const CChoice& other) const {
    return std::tie(other.pairs, cost, distance) < std::tie(pairs, other.cost, other.distance);
  }
};

// The best set of disjoint pairs among up to kMaxMatched lines, by search over
// the lines still free; rhymes[i][j] is the cost of lines i and j, -1 for none.
constexpr std::size_t kMaxMatched = 14;

class CMatcher {
 public:
  CMatcher(const std::vector<int>& lines, const std::vector<std::vector<int>>& costs)
      : m_lines(lines), m_costs(costs), m_memo(std::size_t{1} << lines.size()), m_known(m_memo.size(), false) {}

  std::vector<std::pair<int, int>> Pairs() {
    std::vector<std::pair<int, int>> pairs;
    unsigned mask = 0;
    const unsigned full = (1u << m_lines.size()) - 1;
    while (mask != full) {
      Best(mask);
      const std::size_t i = FirstFree(mask);
      const int j = m_partner[mask];
      mask |= 1u << i;
      if (j >= 0) {
        mask |= 1u << static_cast<unsigned>(j);
        pairs.emplace_back(m_lines[i], m_lines[static_cast<std::size_t>(j)]);
      }
    }
    return pairs;
  }

 private:
  static std::size_t FirstFree(unsigned mask) {
    std::size_t i = 0;
    while ((mask >> i) & 1u) {
      ++i;
    }
    return i;
  }

  CChoice Best(unsigned mask) {
    if (m_known[mask]) {
      return m_memo[mask];
    }
    if (m_partner.empty()) {
      m_partner.assign(m_memo.size(), -1);
    }
    CChoice best;
    int partner = -1;
    if (mask + 1 != (1u << m_lines.size())) {
      const std::size_t i = FirstFree(mask);
      const unsigned rest = mask | (1u << i);
      best = Best(rest);
      for (std::size_t j = i + 1; j < m_lines.size(); ++j) {
        const int cost = m_costs[i][j];
        if (cost < 0 || ((rest >> j) & 1u)) {
          continue;
        }
        CChoice choice = Best(rest | (1u << j));
        ++choice.pairs;
        choice.cost += cost;
        choice.distance += m_lines[j] - m_lines[i];
        if (choice.Better(best)) {
          best = choice;
          partner = static_cast<int>(j);
        }
      }
    }
    m_known[mask] = true;
    m_memo[mask] = best;
    m_partner[mask] = partner;
    return best;
  }

  const std::vector<int>& m_lines;
  const std::vector<std::vector<int>>& m_costs;
  std::vector<CChoice> m_memo;
  std::vector<bool> m_known;
  std::vector<int> m_partner;
};

}  // namespace

CRhymes FindRhymes(const std::vector<CRhymeEnding>& endings, const std::vector<int>& stanzas) {
  const int n = static_cast<int>(endings.size());
  const auto stanzaOf = [&stanzas](int i) {
    return static_cast<std::size_t>(i) < stanzas.size() ? stanzas[static_cast<std::size_t>(i)] : 0;
  };
  // The first line and the length of each line's stanza.
  std::vector<int> stanzaStart(static_cast<std::size_t>(n), 0);
  std::vector<int> stanzaSize(static_cast<std::size_t>(n), 0);
  for (int i = 0; i < n;) {
    int j = i;
    while (j < n && stanzaOf(j) == stanzaOf(i)) {
      ++j;
    }
    std::fill(stanzaStart.begin() + i, stanzaStart.begin() + j, i);
    std::fill(stanzaSize.begin() + i, stanzaSize.begin() + j, j - i);
    i = j;
  }

  CRhymes rhymes;
  std::vector<CRhymePair>& pairs = rhymes.m_pairs;
  for (int i = 0; i < n; ++i) {
    const int reach = stanzaSize[static_cast<std::size_t>(i)] <= kWholeStanza ? n : kRhymeReach;
    for (int j = i + 1; j < n && j - i <= reach && stanzaOf(j) == stanzaOf(i); ++j) {
      int cost = CompareRhymes(endings[static_cast<std::size_t>(i)], endings[static_cast<std::size_t>(j)]);
      // The ear keeps a rhyme less over three lines and more.
      if (cost > 0 && j - i >= 3) {
        cost = cost + kFarApart <= kLooseRhyme ? cost + kFarApart : -1;
      }
      if (cost >= 0) {
        pairs.push_back({i, j, cost});
      }
    }
  }

  // A stanza that rhymes exactly somewhere keeps only the closer approximate rhymes.
  std::vector<bool> exactIn(static_cast<std::size_t>(n), false);
  for (const CRhymePair& p : pairs) {
    if (p.m_cost == 0) {
      exactIn[static_cast<std::size_t>(stanzaStart[static_cast<std::size_t>(p.m_first)])] = true;
    }
  }
  std::erase_if(pairs, [&](const CRhymePair& p) {
    return p.m_cost > kCloseRhyme &&
           exactIn[static_cast<std::size_t>(stanzaStart[static_cast<std::size_t>(p.m_first)])];
  });

  std::vector<int> parent(static_cast<std::size_t>(n));
  std::iota(parent.begin(), parent.end(), 0);
  std::vector<int> size(static_cast<std::size_t>(n), 1);
  const auto join = [&](int i, int j) {
    const int a = Root(parent, i);
    const int b = Root(parent, j);
    if (a == b) {
      return;
    }
    parent[static_cast<std::size_t>(b)] = a;
    size[static_cast<std::size_t>(a)] += size[static_cast<std::size_t>(b)];
  };
  const auto alone = [&](int i) { return size[static_cast<std::size_t>(Root(parent, i))] == 1; };

  // Exact rhymes join their groups.
  for (const CRhymePair& p : pairs) {
    if (p.m_cost == 0) {
      join(p.m_first, p.m_second);
    }
  }

  // Approximate rhymes pair the lines that rhyme with nothing yet, each stanza
  // choosing the most pairs, then the closest sounds: in a stanza where the
  // 1st line rhymes with both the 2nd and the 3rd, the 2nd and the 4th decide.
  std::vector<std::vector<int>> loneOf;  // per stanza, its lone lines with an approximate rhyme
  std::vector<int> slot(static_cast<std::size_t>(n), -1);
  for (const CRhymePair& p : pairs) {
    if (p.m_cost == 0 || !alone(p.m_first) || !alone(p.m_second)) {
      continue;
    }
    for (const int line : {p.m_first, p.m_second}) {
      if (slot[static_cast<std::size_t>(line)] >= 0) {
        continue;
      }
      if (loneOf.empty() ||
          stanzaStart[static_cast<std::size_t>(loneOf.back().front())] != stanzaStart[static_cast<std::size_t>(line)]) {
        loneOf.emplace_back();
      }
      slot[static_cast<std::size_t>(line)] = static_cast<int>(loneOf.back().size());
      loneOf.back().push_back(line);
    }
  }
  for (std::vector<int>& lines : loneOf) {
    std::sort(lines.begin(), lines.end());
    for (std::size_t k = 0; k < lines.size(); ++k) {
      slot[static_cast<std::size_t>(lines[k])] = static_cast<int>(k);
    }
    // The approximate pairs of this stanza's lone lines.
    const int first = stanzaStart[static_cast<std::size_t>(lines.front())];
    const auto begin = std::lower_bound(pairs.begin(), pairs.end(), first,
                                        [](const CRhymePair& p, int line) { return p.m_first < line; });
    std::vector<CRhymePair> candidates;
    for (auto p = begin; p != pairs.end() && stanzaStart[static_cast<std::size_t>(p->m_first)] == first; ++p) {
      if (p->m_cost > 0 && alone(p->m_first) && alone(p->m_second)) {
        candidates.push_back(*p);
      }
    }
    std::vector<std::pair<int, int>> chosen;
    if (lines.size() <= kMaxMatched) {
      std::vector<std::vector<int>> costs(lines.size(), std::vector<int>(lines.size(), -1));
      for (const CRhymePair& p : candidates) {
        const auto i = static_cast<std::size_t>(slot[static_cast<std::size_t>(p.m_first)]);
        const auto j = static_cast<std::size_t>(slot[static_cast<std::size_t>(p.m_second)]);
        costs[i][j] = p.m_cost;
        costs[j][i] = p.m_cost;
      }
      chosen = CMatcher(lines, costs).Pairs();
    } else {
      // A long stanza: the closest sounds first, then the nearest lines.
      std::stable_sort(candidates.begin(), candidates.end(), [](const CRhymePair& p, const CRhymePair& q) {
        return std::tuple(p.m_cost, p.m_second - p.m_first) < std::tuple(q.m_cost, q.m_second - q.m_first);
      });
      std::vector<bool> used(lines.size(), false);
      for (const CRhymePair& p : candidates) {
        const auto i = static_cast<std::size_t>(slot[static_cast<std::size_t>(p.m_first)]);
        const auto j = static_cast<std::size_t>(slot[static_cast<std::size_t>(p.m_second)]);
        if (!used[i] && !used[j]) {
          used[i] = true;
          used[j] = true;
          chosen.emplace_back(p.m_first, p.m_second);
        }
      }
    }
    for (const auto& [i, j] : chosen) {
      join(i, j);
    }
  }

  // A line still alone joins the group it rhymes with most closely.
  std::vector<CRhymePair> rest;
  for (const CRhymePair& p : pairs) {
    if (p.m_cost > 0 && alone(p.m_first) != alone(p.m_second)) {
      rest.push_back(p);
    }
  }
  std::stable_sort(rest.begin(), rest.end(), [](const CRhymePair& p, const CRhymePair& q) {
    return std::tuple(p.m_cost, p.m_second - p.m_first) < std::tuple(q.m_cost, q.m_second - q.m_first);
  });
  for (const CRhymePair& p : rest) {
    if (alone(p.m_first) != alone(p.m_second)) {
      join(p.m_first, p.m_second);
    }
  }

  // The pairs that rhyme within a group.
  std::erase_if(pairs, [&](const CRhymePair& p) { return Root(parent, p.m_first) != Root(parent, p.m_second); });

  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  constexpr int kLetterCount = sizeof(kLetters) - 1;
  rhymes.m_scheme.assign(static_cast<std::size_t>(n), '-');
  std::vector<int> letterOf(static_cast<std::size_t>(n), -1);
  int next = 0;
  for (int i = 0; i < n; ++i) {
    const int root = Root(parent, i);
    if (size[static_cast<std::size_t>(root)] < 2) {
      continue;
    }
    int& letter = letterOf[static_cast<std::size_t>(root)];
    if (letter < 0) {
      letter = next++ % kLetterCount;
    }
    rhymes.m_scheme[static_cast<std::size_t>(i)] = kLetters[letter];
  }
  return rhymes;
}

std::string FindRhymeScheme(const std::vector<CRhymeEnding>& endings, const std::vector<int>& stanzas) {
  return FindRhymes(endings, stanzas).m_scheme;
}
