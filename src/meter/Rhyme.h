#pragma once

#include <string>
#include <vector>

// How the end of a verse line sounds, from its last stressed vowel on.
//
// Sounds are one ASCII code each: the stressed vowel in lower case (a o u e i:
// я sounds as а, ё as о, ю as у, э as е, ы as и), the vowels after it reduced
// to three in upper case (A for а о я ё, I for е и ы э, U for у ю), the
// consonants in lower case or as C ч, S ш, Z ж, Q щ. ь and ъ are silent; й
// and the й-sound of я е ё ю after a vowel, ь or ъ are j; obstruents are
// voiced or devoiced as their neighbours and the end of a word make them.
class CRhymeEnding {
 public:
  // 0 when the line has no stressed vowel: it rhymes with nothing.
  int IsValid() const { return m_sounds.empty() ? 0 : 1; }
  // Syllables after the stressed one.
  int GetSyllablesAfter() const;

  std::string m_sounds;
  // The consonant sound right before the stressed vowel, in its word; 0 when none.
  char m_support = 0;
};

// The ending of one line (cp1251, "*" before stressed vowels). The stress is
// the last marked vowel; an unmarked ё after it wins, and so does the vowel of
// an unmarked last word of one syllable when monosyllablesMarked is 0 (the
// text marks words of one syllable nowhere) and the word is no particle like
// "ли" or "же".
CRhymeEnding GetRhymeEnding(const std::string& line, int monosyllablesMarked = 1);

// 1 when some word of one vowel carries a stress mark in the text.
int HasMarkedMonosyllable(const std::string& line);

// How two endings rhyme: -1 not at all, 0 exactly, above 0 approximately (the
// greater, the further apart). Approximate endings differ only in unstressed
// vowels, a final й after an unstressed vowel, or one consonant of a cluster.
// An open masculine ending (the stressed vowel last) needs the same consonant
// before the vowel.
int CompareRhymes(const CRhymeEnding& a, const CRhymeEnding& b);

// The rhyme scheme of verse lines: one character per line, "-" for a line
// that rhymes with no other, else its group's letter, the groups lettered
// A..Z, a..z (then again from A) in the order of their first line. stanzas
// holds each line's stanza number: lines rhyme only within their stanza, and
// in a stanza of more than kWholeStanza lines only with lines at most
// kRhymeReach apart.
std::string FindRhymeScheme(const std::vector<CRhymeEnding>& endings, const std::vector<int>& stanzas);

constexpr int kWholeStanza = 8;
constexpr int kRhymeReach = 3;
