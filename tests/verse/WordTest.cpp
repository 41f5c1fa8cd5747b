/*
 * Checks how a marked cp1251 token becomes syllables, first for one syllable built directly and
 * then for whole words. The tables are written in UTF-8, converted on the way in and back on the
 * way out, and two helpers flatten a word into strings so that a failed case shows its whole split
 * and stress pattern.
 */
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "verse/ObjSyllable.h"
#include "verse/ObjWord.h"

namespace {

// Syllable texts of a word joined with "|", and its scheme.
std::string Syllables(const CObjWord& word) {
  std::string out;
  for (const auto& s : word.m_syllables) {
    // An empty first syllable would add no separator and vanish here; the scheme still shows it,
    // with one character per syllable.
    if (!out.empty()) {
      out += '|';
    }
    out += U(s.GetText());
  }
  return out;
}

std::string Scheme(const CObjWord& word) {
  std::string out;
  for (const auto& s : word.m_syllables) {
    out += s.IsStressed() != 0 ? '/' : '-';
  }
  return out;
}

TEST(Syllable, CreateKeepsTextAndStressesVowelsOnly) {
  struct Case {
    const char* letters;
    int stressed;
    const char* vowels;    // m_vowel per symbol
    const char* stresses;  // m_stressed per symbol
    int isStressed;
  };
  // A stress request reaches vowels only: "вдр" with 1 stays "000" and reports unstressed, while
  // "оа" with 1 has both vowels stressed.
  const Case cases[] = {
      {"мо", 1, "01", "01", 1}, {"ре", 0, "01", "00", 0}, {"в", 0, "0", "0", 0}, {"вдр", 1, "000", "000", 0},
      {"МО", 1, "01", "01", 1}, {"оа", 1, "11", "11", 1}, {"", 1, "", "", 0},
  };
  for (const Case& c : cases) {
    CObjSyllable syllable;
    syllable.Create(W(c.letters), c.stressed);
    EXPECT_EQ(U(syllable.GetText()), c.letters);
    std::string vowels;
    std::string stresses;
    for (const auto& symbol : syllable.m_symbols) {
      vowels += static_cast<char>('0' + symbol.m_vowel);
      stresses += static_cast<char>('0' + symbol.m_stressed);
    }
    EXPECT_EQ(vowels, c.vowels) << c.letters;
    EXPECT_EQ(stresses, c.stresses) << c.letters;
    EXPECT_EQ(syllable.IsStressed(), c.isStressed) << c.letters;
  }
}

TEST(Word, SplitsTokensIntoSyllables) {
  struct Case {
    const char* token;
    const char* syllables;
    const char* scheme;
  };
  // The asterisk stands before the stressed vowel and is dropped from the text. An unmarked ё
  // stays unstressed here ("всё" gives "-"), and a token without vowels still makes one syllable.
  const Case cases[] = {
      {"м*оре", "мо|ре", "/-"},
      {"молок*о", "мо|ло|ко", "--/"},
      {"по*эт", "по|эт", "-/"},
      {"а*эроплан", "а|э|роп|лан", "-/--"},
      {"объ*ём", "объ|ём", "-/"},
      {"семья", "семь|я", "--"},
      {"стихотворенье", "сти|хот|во|рень|е", "-----"},
      {"Сестра", "Сест|ра", "--"},
      {"вдр*уг", "вдруг", "/"},
      {"всё", "всё", "-"},
      {"из-за", "из-|за", "--"},
      {"по-английски", "по|-анг|лийс|ки", "----"},
      {"Шум*ит ", "Шу|мит ", "-/"},
      {"в лес*у", "в ле|су", "-/"},
      {"в", "в", "-"},
      // Edge cases.
      {"*он", "он", "/"},
      {"в, -", "в, -", "-"},
      {"м*ол*око", "мо|ло|ко", "//-"},
      {"ОБЪ*ЁМ", "ОБЪ|ЁМ", "-/"},
      {"СЕМЬ*Я", "СЕМЬ|Я", "-/"},
      {"мо, ", "мо, ", "-"},
      {"сл*ово, - ", "сло|во, - ", "/-"},
      {"ау*и", "а|у|и", "--/"},
      {"«Нет», — ", "«Нет», — ", "-"},
  };
  for (const Case& c : cases) {
    CObjWord word;
    word.Create(W(c.token));
    EXPECT_EQ(Syllables(word), c.syllables) << c.token;
    EXPECT_EQ(Scheme(word), c.scheme) << c.token;
    // The scheme is ASCII, so its byte length is the syllable count: "--/" means 3.
    EXPECT_EQ(word.GetCount(), static_cast<int>(std::string(c.scheme).size())) << c.token;
  }
}

TEST(Word, EmptyTokenHasNoSyllables) {
  CObjWord word;
  // Unlike "в", which has no vowel yet gives one syllable, an empty token gives none.
  word.Create("");
  EXPECT_EQ(word.GetCount(), 0);
}

TEST(Word, StrayMarkLosesNoText) {
  // Never passed by the line, but the text must survive.
  CObjWord word;
  word.Create(W("мо*"));
  EXPECT_EQ(Syllables(word), "мо");
}

}  // namespace
