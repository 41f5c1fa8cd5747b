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

const std::array<CLetterInfo, 256>& LetterTable() {
  static const std::array<CLetterInfo, 256> table = [] {
    std::array<CLetterInfo, 256> t{};
    const std::string letters = Cp1251FromUtf8("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    const std::string codes = "abvgdeoZzijklmnoprstufhcCSQ_i_eua";
    const std::string iotated = Cp1251FromUtf8("яеёю");
    for (std::size_t i = 0; i < letters.size() && i < codes.size(); ++i) {
      CLetterInfo& info = t[static_cast<unsigned char>(letters[i])];
      info.code = codes[i];
      info.vowel = IsVowel(letters[i]) != 0;
      info.iotated = iotated.find(letters[i]) != std::string::npos;
      info.yo = letters[i] == Cp1251FromUtf8("ё")[0];
      info.i = letters[i] == Cp1251FromUtf8("и")[0];
    }
    return t;
  }();
  return table;
}

const CLetterInfo& Info(char c) { return LetterTable()[static_cast<unsigned char>(CharToLower(c))]; }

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

// A word of the line: a run of letters, hyphens and stress marks.
struct CWordSpan {
  std::size_t begin;
  std::size_t end;
};

std::vector<CWordSpan> Words(const std::string& line) {
  std::vector<CWordSpan> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (IsLetter(line[i], 1, 1) == 0) {
      ++i;
      continue;
    }
    const std::size_t begin = i;
    while (i < line.size() && IsLetter(line[i], 1, 1) != 0) {
      ++i;
    }
    words.push_back({begin, i});
  }
  return words;
}

int VowelsIn(const std::string& line, const CWordSpan& word) {
  int count = 0;
  for (std::size_t i = word.begin; i < word.end; ++i) {
    count += Info(line[i]).vowel ? 1 : 0;
  }
  return count;
}

bool HasMark(const std::string& line, const CWordSpan& word) {
  return std::find(line.begin() + static_cast<std::ptrdiff_t>(word.begin),
                   line.begin() + static_cast<std::ptrdiff_t>(word.end),
                   kStressMark) != line.begin() + static_cast<std::ptrdiff_t>(word.end);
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
  std::string text;
  for (std::size_t i = word.begin; i < word.end; ++i) {
    if (line[i] != '-') {
      text += CharToLower(line[i]);
    }
  }
  return std::find(clitics.begin(), clitics.end(), text) != clitics.end();
}

struct CSound {
  char code;
  bool stressed = false;
  bool wordEnd = false;
};

// The sounds of one word, with the consonant groups simplified as they are spoken.
void AppendWord(const std::string& line, const CWordSpan& word, std::size_t stressed, std::vector<CSound>& sounds) {
  std::vector<CSound> out;
  bool previousVowel = false;
  bool previousSign = false;
  bool first = true;
  std::vector<std::size_t> letters;  // the word's letters, marks and hyphens left out
  for (std::size_t i = word.begin; i < word.end; ++i) {
    if (Info(line[i]).code != 0) {
      letters.push_back(i);
    }
  }
  for (std::size_t k = 0; k < letters.size(); ++k) {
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
        out.push_back({'j'});
      }
      out.push_back({info.code, i == stressed});
      previousVowel = true;
    } else {
      char code = info.code;
      // г of a stressed final -ого, -его sounds as в: его, ничего, дорогого.
      if (code == 'g' && k + 1 == letters.size() - 1 && k >= 1 && letters.back() == stressed &&
          Info(line[letters.back()]).code == 'o' && !Info(line[letters.back()]).yo &&
          (Info(line[letters[k - 1]]).code == 'o' || Info(line[letters[k - 1]]).code == 'e')) {
        code = 'v';
      }
      out.push_back({code});
      previousVowel = false;
    }
    previousSign = false;
    first = false;
  }

  // Consonant groups: тс, дс as ц; сч, зч, жч as щ; the silent consonant of
  // стн, здн, стл, рдц, нтц, лнц and вств.
  std::vector<CSound> simple;
  const auto at = [&out](std::size_t i) { return i < out.size() ? out[i].code : '\0'; };
  for (std::size_t i = 0; i < out.size(); ++i) {
    const char c = out[i].code;
    const char next = at(i + 1);
    const char before = simple.empty() ? '\0' : simple.back().code;
    if ((c == 't' || c == 'd') && (next == 's' || next == 'c')) {
      simple.push_back({'c'});
      if (next == 's') {
        ++i;
      }
      continue;
    }
    if ((c == 's' || c == 'z' || c == 'Z') && next == 'C') {
      simple.push_back({'Q'});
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
    simple.push_back(out[i]);
  }
  if (!simple.empty()) {
    simple.back().wordEnd = true;
  }
  sounds.insert(sounds.end(), simple.begin(), simple.end());
}

}  // namespace

int CRhymeEnding::GetSyllablesAfter() const {
  return static_cast<int>(std::count_if(m_sounds.begin() + (m_sounds.empty() ? 0 : 1), m_sounds.end(), IsVowelCode));
}

int HasMarkedMonosyllable(const std::string& line) {
  for (const CWordSpan& word : Words(line)) {
    if (VowelsIn(line, word) == 1 && HasMark(line, word)) {
      return 1;
    }
  }
  return 0;
}

CRhymeEnding GetRhymeEnding(const std::string& line, int monosyllablesMarked) {
  CRhymeEnding ending;
  const std::vector<CWordSpan> words = Words(line);
  constexpr std::size_t kNone = std::string::npos;
  std::size_t stressed = kNone;
  std::size_t stressedWord = 0;
  for (std::size_t w = 0; w < words.size(); ++w) {
    for (std::size_t i = words[w].begin; i + 1 < words[w].end; ++i) {
      if (line[i] == kStressMark && Info(line[i + 1]).vowel) {
        stressed = i + 1;
        stressedWord = w;
      }
    }
  }
  // Unmarked words after the last mark: a ё is stressed, and so may be a last word of one syllable.
  for (std::size_t w = stressed == kNone ? 0 : stressedWord + 1; w < words.size(); ++w) {
    if (HasMark(line, words[w])) {
      continue;
    }
    for (std::size_t i = words[w].begin; i < words[w].end; ++i) {
      if (Info(line[i]).yo) {
        stressed = i;
        stressedWord = w;
      }
    }
  }
  std::size_t last = words.size();
  while (last > 0 && VowelsIn(line, words[last - 1]) == 0) {
    --last;
  }
  if (monosyllablesMarked == 0 && last > 0 && (stressed == kNone || stressedWord < last - 1)) {
    const CWordSpan& word = words[last - 1];
    if (VowelsIn(line, word) == 1 && !IsClitic(line, word)) {
      for (std::size_t i = word.begin; i < word.end; ++i) {
        if (Info(line[i]).vowel) {
          stressed = i;
          stressedWord = last - 1;
        }
      }
    }
  }
  if (stressed == kNone) {
    return ending;
  }

  std::vector<CSound> sounds;
  for (std::size_t w = stressedWord; w < words.size(); ++w) {
    AppendWord(line, words[w], stressed, sounds);
  }

  // Voicing, from the end: an obstruent takes the voice of the obstruent after
  // it and loses it at the end of a word.
  for (std::size_t i = sounds.size(); i-- > 0;) {
    CSound& s = sounds[i];
    if (!IsObstruent(s.code)) {
      continue;
    }
    const char next = i + 1 < sounds.size() ? sounds[i + 1].code : '\0';
    if (next != '\0' && VoicesBefore(next)) {
      s.code = Voiced(s.code);
    } else if (next == '\0' || IsVoiceless(next) || s.wordEnd) {
      s.code = Devoiced(s.code);
    }
  }
  // A doubled consonant sounds once.
  std::vector<CSound> single;
  for (const CSound& s : sounds) {
    if (!single.empty() && single.back().code == s.code && !IsVowelCode(s.code)) {
      single.back().wordEnd = s.wordEnd;
      continue;
    }
    single.push_back(s);
  }

  std::size_t s = 0;
  while (s < single.size() && !single[s].stressed) {
    ++s;
  }
  if (s == single.size()) {
    return ending;
  }
  if (s > 0 && !IsVowelCode(single[s - 1].code) && !single[s - 1].wordEnd) {
    ending.m_support = single[s - 1].code;
  }
  ending.m_sounds += single[s].code;
  for (std::size_t i = s + 1; i < single.size(); ++i) {
    char code = single[i].code;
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
