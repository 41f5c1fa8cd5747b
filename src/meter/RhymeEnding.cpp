// The sound of a line's ending, from its last stressed vowel on.
#include <algorithm>
#include <array>

#include "common/Cp1251.h"
#include "common/Letters.h"
#include "meter/Rhyme.h"
#include "meter/RhymeSounds.h"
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
