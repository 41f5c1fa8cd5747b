/*
 * Finds the words of an editor line that deserve attention, and moves a stress mark to the vowel
 * the user points at. Each UTF-8 line is first cut into words that carry their UTF-16 position,
 * their UTF-8 byte range and their cp1251 text, so a result in one measure can be applied in
 * another. Vowels are numbered from 0 with marks ignored; MoveMark produces such a number, and
 * WithMarkOn and SameWordMarks take it, which lets one choice be repeated on other copies of the
 * word.
 */
#include "app/GuessedWords.h"

#include <algorithm>
#include <cstddef>

#include "common/Cp1251.h"
#include "common/Letters.h"
#include "common/StressAsker.h"
#include "stress/StressDatabase.h"

namespace {

constexpr char32_t kCombiningAcute = 0x0301;
constexpr char kAcuteUnit = '\0';  // stands for a combining acute among a word's characters

// A word of a line as the editor shows it.
struct CShownWord {
  int start = 0;          // UTF-16 code units
  std::string units;      // cp1251, one byte per code unit; kAcuteUnit for an accent
  // With an accent, units and text differ in order: "за́мок" has the accent after "а" in units,
  // but its text is "з*амок".
  std::string text;       // cp1251 as the core reads it, an accent made "*"
  std::size_t begin = 0;  // bytes of the UTF-8 line
  std::size_t end = 0;
};

// Words are letters, "-" and "*", as the core cuts a line.
std::vector<CShownWord> ShownWords(std::string_view utf8) {
  std::vector<CShownWord> words;
  bool inWord = false;
  bool afterVowel = false;
  int unit = 0;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t cp = 0;
    bool ok = false;
    const std::size_t length = DecodeUtf8(utf8, pos, cp, ok);
    char byte = 0;
    // afterVowel is set only when a vowel has just been added to the last word, so words.back()
    // exists and its text ends in that vowel.
    if (ok && cp == kCombiningAcute && afterVowel) {
      // The mark of the vowel before it, unless the vowel is marked already.
      CShownWord& word = words.back();
      const std::size_t vowelAt = word.text.size() - 1;
      if (vowelAt == 0 || word.text[vowelAt - 1] != kStressMark) {
        word.text.insert(vowelAt, 1, kStressMark);
      }
      word.units += kAcuteUnit;
      word.end = pos + length;
      afterVowel = false;
    } else if (ok && UnicodeToCp1251(cp, byte) && IsWordChar(byte)) {
      if (!inWord) {
        words.push_back({unit, {}, {}, pos, pos});
        inWord = true;
      }
      CShownWord& word = words.back();
      word.units += byte;
      word.text += byte;
      word.end = pos + length;
      afterVowel = IsVowel(byte) != 0;
    } else {
      inWord = false;
      afterVowel = false;
    }
    // The editor counts a character above U+FFFF as two code units; an undecodable one is counted
    // as one.
    unit += ok && cp >= 0x10000 ? 2 : 1;
    pos += length;
  }
  return words;
}

// B8 is the small "ё" in cp1251; lowering the letter first covers the capital as well.
bool IsYo(char c) { return CharToLower(c) == '\xB8'; }

// A word without its marks, in lower case: the same word wherever it stands.
std::string PlainWord(std::string_view word) { return StringToLower(RemoveMarks(word)); }

// The user's form wins over the stored one.
class CUserFormWins : public CStressAsker {
 public:
  // Declines the letter question.
  int AskLetter(const std::string&, int) override { return -1; }
  // Picks the second argument, the new form.
  int AskTrueStress(const std::string&, const std::string&) override { return 2; }
};

}  // namespace

// guessed is taken by value because it is used up: each match removes its entry, so a form listed
// once flags only the first word that equals it. The comparison is exact, in case and in the place
// of the mark; a marked word that is not listed gets no span.
std::vector<CWordSpan> GuessedWordSpans(std::string_view utf8Line, int line, std::vector<std::string> guessed,
                                        const std::vector<EStressDoubt>& doubts) {
  std::vector<CWordSpan> spans;
  std::vector<EStressDoubt> reasons = doubts;
  // Keeps reasons as long as guessed, since one index serves both; a short list is padded and a
  // long one cut.
  reasons.resize(guessed.size(), EStressDoubt::kNone);
  for (const CShownWord& word : ShownWords(utf8Line)) {
    const int length = static_cast<int>(word.units.size());
    if (HasStressMark(word.text) != 0) {
      const auto it = std::find(guessed.begin(), guessed.end(), word.text);
      if (it != guessed.end()) {
        const auto reason = reasons.begin() + (it - guessed.begin());
        spans.push_back({line, word.start, length, true, *reason});
        guessed.erase(it);
        reasons.erase(reason);
      }
    } else if (NeedsMark(word.text)) {
      spans.push_back({line, word.start, length, false});
    }
  }
  return spans;
}

// Lines are numbered from 0 and end at CR LF, LF or CR, so the numbers agree with the indices of
// guessed and doubts. A line beyond either list gets an empty one, and a text that ends in a line
// break has one more, empty line.
std::vector<CWordSpan> GuessedWordSpans(std::string_view utf8Text, const std::vector<std::vector<std::string>>& guessed,
                                        const std::vector<std::vector<EStressDoubt>>& doubts) {
  std::vector<CWordSpan> spans;
  std::size_t begin = 0;
  for (int line = 0;; ++line) {
    const std::size_t end = std::min(utf8Text.find_first_of("\r\n", begin), utf8Text.size());
    const auto index = static_cast<std::size_t>(line);
    std::vector<CWordSpan> found = GuessedWordSpans(
        utf8Text.substr(begin, end - begin), line, index < guessed.size() ? guessed[index] : std::vector<std::string>(),
        index < doubts.size() ? doubts[index] : std::vector<EStressDoubt>());
    spans.insert(spans.end(), found.begin(), found.end());
    if (end == utf8Text.size()) {
      break;
    }
    begin = end + (utf8Text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return spans;
}

// position counts UTF-16 units from the start of the line. Nothing is returned for a place outside
// the words, on a consonant or a mark, or in a word that needs no mark.
std::optional<CMovedMark> MoveMark(std::string_view utf8Line, int position) {
  for (const CShownWord& word : ShownWords(utf8Line)) {
    const int offset = position - word.start;
    if (offset < 0 || offset >= static_cast<int>(word.units.size())) {
      continue;
    }
    const char clicked = word.units[static_cast<std::size_t>(offset)];
    if (IsVowel(clicked) == 0 || !NeedsMark(word.text)) {
      return std::nullopt;
    }
    CMovedMark moved;
    moved.start = word.start;
    moved.length = static_cast<int>(word.units.size());
    // In "з*амок" a click on "о" has offset 4 with one vowel before it, so vowel is 1 and the word
    // becomes "зам*ок".
    moved.vowel = static_cast<int>(
        std::count_if(word.units.begin(), word.units.begin() + offset, [](char c) { return IsVowel(c) != 0; }));
    const std::string marked = WithMarkOn(word.text, moved.vowel);
    moved.word = Utf8FromCp1251(marked);
    // Only the word's own bytes are replaced, so characters that cp1251 lacks stay as they were
    // elsewhere in the line.
    moved.line = std::string(utf8Line.substr(0, word.begin)) + moved.word + std::string(utf8Line.substr(word.end));
    moved.learnt = StringToLower(marked);
    return moved;
  }
  return std::nullopt;
}

// Old marks go first, so the result has at most one; a vowel number outside the word leaves it
// unmarked.
std::string WithMarkOn(std::string_view word, int vowel) {
  std::string marked;
  marked.reserve(word.size() + 1);
  int seen = 0;
  for (const char c : RemoveMarks(word)) {
    if (IsVowel(c) != 0 && seen++ == vowel) {
      marked += kStressMark;
    }
    marked += c;
  }
  return marked;
}

void TeachWord(CStressDatabase& dictionary, const std::string& word) {
  // Asked which form is right, the user's own form answers.
  CUserFormWins asker;
  CStressQuestions questions{&asker};
  dictionary.AddWord(word, &questions);
}

// One vowel leaves no choice, and "ё" shows the stress itself: "замок" needs a mark, "снег" and
// "ёлка" do not. Marks already present are not looked at, so callers test for them separately.
bool NeedsMark(std::string_view word) {
  const auto vowels = std::count_if(word.begin(), word.end(), [](char c) { return IsVowel(c) != 0; });
  return vowels >= 2 && std::none_of(word.begin(), word.end(), IsYo);
}

std::vector<CMarkEdit> SameWordMarks(const std::vector<std::string>& words, std::string_view word, int vowel) {
  std::vector<CMarkEdit> edits;
  const std::string plain = PlainWord(Cp1251FromUtf8(word));
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string other = Cp1251FromUtf8(words[i]);
    if (PlainWord(other) == plain) {
      // The mark is put on the word as it stands, so its capitals survive: for vowel 1 "Замок"
      // becomes "Зам*ок".
      edits.push_back({i, Utf8FromCp1251(WithMarkOn(other, vowel))});
    }
  }
  return edits;
}

// For "зам*ок" plain is "замок", vowels is {1, 3} and stressed is 1, an index into vowels. The
// positions count characters, not bytes of the UTF-8 plain.
CWordShape ShapeOfWord(std::string_view utf8Word) {
  const std::string word = Cp1251FromUtf8(utf8Word);
  CWordShape shape;
  std::string plain;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] == kStressMark) {
      if (i + 1 < word.size() && IsVowel(word[i + 1]) != 0 && shape.stressed < 0) {
        // The marked vowel is not in the list yet, so the present size is the index it will get;
        // later marks are ignored.
        shape.stressed = static_cast<int>(shape.vowels.size());
      }
      continue;
    }
    if (IsVowel(word[i]) != 0) {
      shape.vowels.push_back(static_cast<int>(plain.size()));
    }
    plain += word[i];
  }
  shape.plain = Utf8FromCp1251(plain);
  shape.movable = NeedsMark(plain);
  return shape;
}
