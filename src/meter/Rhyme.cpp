#include "meter/Rhyme.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <tuple>

#include "common/Cp1251.h"
#include "common/Letters.h"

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

bool IsWordChar(char c) { return Info(c).code != 0 || c == '-' || c == kStressMark; }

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

// Words of one syllable that lean on their neighbour and take no stress.
bool IsClitic(const std::string& line, const CWordSpan& word) {
  static const std::vector<std::string> clitics = [] {
    std::vector<std::string> words;
    for (const char* w :
         {"ли", "ль", "же", "бы", "ка", "де",  "и",   "а",   "но",  "не",  "ни",  "на", "по", "за", "из",
          "от", "до", "о",  "об", "у",  "под", "над", "при", "про", "для", "без", "со", "во", "ко"}) {
      words.push_back(Cp1251FromUtf8(w));
    }
    return words;
  }();
  const std::size_t length = word.end - word.begin;
  for (const std::string& clitic : clitics) {
    if (clitic.size() != length) {
      continue;
    }
    std::size_t k = 0;
    while (k < length && CharToLower(line[word.begin + k]) == clitic[k]) {
      ++k;
    }
    if (k == length) {
      return true;
    }
  }
  return false;
}

struct CSound {
  char code;
  bool stressed;
  bool wordEnd;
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
      continue;
    }
    if (info.vowel) {
      const bool yot =
          info.iotated ? (first || previousVowel || previousSign) : (info.i && (previousVowel || previousSign));
      if (yot) {
        sounds.Push({'j', false, false});
      }
      sounds.Push({info.code, i == stressed, false});
      previousVowel = true;
    } else {
      char code = info.code;
      // г of a stressed final -ого, -его sounds as в: его, ничего, дорогого.
      const std::size_t lastLetter = letters[count - 1];
      if (code == 'g' && k + 2 == count && k >= 1 && lastLetter == stressed && Info(line[lastLetter]).code == 'o' &&
          !Info(line[lastLetter]).yo &&
          (Info(line[letters[k - 1]]).code == 'o' || Info(line[letters[k - 1]]).code == 'e')) {
        code = 'v';
      }
      sounds.Push({code, false, false});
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
      sounds[out++] = {'c', false, false};
      if (next == 's') {
        ++i;
      }
      continue;
    }
    if ((c == 's' || c == 'z' || c == 'Z') && next == 'C') {
      sounds[out++] = {'Q', false, false};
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

CRhymeEnding GetRhymeEnding(const std::string& line, int monosyllablesMarked) {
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
      words[last].vowels == 1 && !IsClitic(line, words[last])) {
    stressed = words[last].vowel;
    stressedWord = last;
  }
  if (stressed == kNone) {
    return ending;
  }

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
  ending.m_sounds.reserve(size - s);
  ending.m_sounds += sounds[s].code;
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
  }
  return ending;
}

namespace {

// The sounds after the stressed vowel as consonant groups between vowels:
// groups[0] vowels[0] groups[1] ... vowels[n-1] groups[n].
struct CSplitEnding {
  std::vector<std::string> groups;
  std::string vowels;
};

CSplitEnding Split(const std::string& sounds) {
  CSplitEnding split;
  split.groups.emplace_back();
  for (std::size_t i = 1; i < sounds.size(); ++i) {
    if (IsVowelCode(sounds[i])) {
      split.vowels += sounds[i];
      split.groups.emplace_back();
    } else {
      split.groups.back() += sounds[i];
    }
  }
  return split;
}

// Two consonant groups that differ in one consonant of a cluster, or, at the
// end after an unstressed vowel, in a final й.
bool NearGroups(const std::string& a, const std::string& b, bool finalAfterVowel) {
  const std::string& longer = a.size() >= b.size() ? a : b;
  const std::string& shorter = a.size() >= b.size() ? b : a;
  if (finalAfterVowel && longer.size() == shorter.size() + 1 && longer.back() == 'j' &&
      longer.compare(0, shorter.size(), shorter) == 0) {
    return true;
  }
  if (longer.size() == shorter.size() + 1 && longer.size() >= 2) {
    for (std::size_t k = 0; k < longer.size(); ++k) {
      if (longer.substr(0, k) + longer.substr(k + 1) == shorter) {
        return true;
      }
    }
    return false;
  }
  if (longer.size() == shorter.size() && longer.size() >= 2) {
    int differences = 0;
    for (std::size_t k = 0; k < longer.size(); ++k) {
      differences += longer[k] != shorter[k] ? 1 : 0;
    }
    return differences == 1;
  }
  return false;
}

}  // namespace

int CompareRhymes(const CRhymeEnding& a, const CRhymeEnding& b) {
  if (a.IsValid() == 0 || b.IsValid() == 0 || a.m_sounds[0] != b.m_sounds[0]) {
    return -1;
  }
  const bool openA = a.m_sounds.size() == 1;
  const bool openB = b.m_sounds.size() == 1;
  if (openA || openB) {
    return openA && openB && a.m_support == b.m_support ? 0 : -1;
  }
  if (a.m_sounds == b.m_sounds) {
    return 0;
  }
  const CSplitEnding x = Split(a.m_sounds);
  const CSplitEnding y = Split(b.m_sounds);
  if (x.vowels.size() != y.vowels.size()) {
    return -1;
  }
  int cost = 0;
  for (std::size_t k = 0; k < x.vowels.size(); ++k) {
    cost += x.vowels[k] != y.vowels[k] ? 1 : 0;
  }
  bool edited = false;
  for (std::size_t k = 0; k < x.groups.size(); ++k) {
    if (x.groups[k] == y.groups[k]) {
      continue;
    }
    const bool final = k + 1 == x.groups.size() && k > 0;
    if (edited || !NearGroups(x.groups[k], y.groups[k], final)) {
      return -1;
    }
    edited = true;
    cost += 2;
  }
  return cost;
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

}  // namespace

std::string FindRhymeScheme(const std::vector<CRhymeEnding>& endings, const std::vector<int>& stanzas) {
  const int n = static_cast<int>(endings.size());
  const auto stanzaOf = [&stanzas](int i) {
    return static_cast<std::size_t>(i) < stanzas.size() ? stanzas[static_cast<std::size_t>(i)] : 0;
  };
  // The length of each line's stanza.
  std::vector<int> stanzaSize(static_cast<std::size_t>(n), 0);
  for (int i = 0; i < n;) {
    int j = i;
    while (j < n && stanzaOf(j) == stanzaOf(i)) {
      ++j;
    }
    std::fill(stanzaSize.begin() + i, stanzaSize.begin() + j, j - i);
    i = j;
  }

  struct CPair {
    int cost;
    int distance;
    int first;
    int second;
  };
  std::vector<CPair> pairs;
  for (int i = 0; i < n; ++i) {
    const int reach = stanzaSize[static_cast<std::size_t>(i)] <= kWholeStanza ? n : kRhymeReach;
    for (int j = i + 1; j < n && j - i <= reach && stanzaOf(j) == stanzaOf(i); ++j) {
      const int cost = CompareRhymes(endings[static_cast<std::size_t>(i)], endings[static_cast<std::size_t>(j)]);
      if (cost >= 0) {
        pairs.push_back({cost, j - i, i, j});
      }
    }
  }
  std::stable_sort(pairs.begin(), pairs.end(), [](const CPair& p, const CPair& q) {
    return std::tie(p.cost, p.distance, p.first) < std::tie(q.cost, q.distance, q.first);
  });

  // Exact rhymes join their groups; an approximate one first pairs two lines
  // that rhyme with nothing else yet, and only then adds a lone line to a group.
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
  for (const CPair& p : pairs) {
    if (p.cost == 0) {
      join(p.first, p.second);
    }
  }
  for (const CPair& p : pairs) {
    if (p.cost > 0 && alone(p.first) && alone(p.second)) {
      join(p.first, p.second);
    }
  }
  for (const CPair& p : pairs) {
    if (p.cost > 0 && (alone(p.first) || alone(p.second))) {
      join(p.first, p.second);
    }
  }

  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  constexpr int kLetterCount = sizeof(kLetters) - 1;
  std::string scheme(static_cast<std::size_t>(n), '-');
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
    scheme[static_cast<std::size_t>(i)] = kLetters[letter];
  }
  return scheme;
}
