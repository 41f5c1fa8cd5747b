#pragma once

#include <string>
#include <vector>

class CYoReading;

// How the end of a verse line sounds, from its last stressed vowel on.
//
// Sounds are one ASCII code each: the stressed vowel in lower case (a o u e i:
// я sounds as а, ё as о, ю as у, э as е, ы as и), the vowels after it reduced
// to three in upper case (A for а о я ё, I for е и ы э, U for у ю), the
// consonants in lower case or as C ч, S ш, Z ж, Q щ, a ' after a consonant
// that ь softens at the end of a word (not ж ш ч щ: рожь, ночь). ь and ъ
// are otherwise silent; й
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
  // The stressed vowel is written е: print often leaves out the dots of ё.
  bool m_maybeYo = false;
};

// The ending of one line (cp1251, "*" before stressed vowels). The stress is
// the last marked vowel; an unmarked ё after it wins, and so does the vowel of
// an unmarked last word of one syllable when monosyllablesMarked is 0 (the
// text marks words of one syllable nowhere) and the word is no particle like
// "ли" or "же". yo, when given, tells which stressed е is a ё printed without
// its dots: such an е sounds as ё.
CRhymeEnding GetRhymeEnding(const std::string& line, int monosyllablesMarked = 1, const CYoReading* yo = nullptr);

// 1 when some word of one vowel carries a stress mark in the text.
int HasMarkedMonosyllable(const std::string& line);

// How two endings rhyme: -1 not at all, 0 exactly, 1 to 6 approximately (the
// greater, the further apart). Both need the same stressed vowel (a printed е
// may stand for ё) and as many syllables after it; each difference then costs,
// in half points: a final consonant after the last unstressed vowel added,
// dropped or replaced 2, another unstressed vowel 2, a consonant group voiced
// against voiceless 3, a final consonant soft against hard 3, one consonant
// of a group missing 6 (5 at the end of a closed masculine ending), two close
// consonants (м н, к х, л р, ч щ) 6 (5 there), other consonants 8. An open
// masculine ending (the stressed vowel last) leans on the consonant before its
// vowel: it rhymes with another open one through the same consonant (3 for a
// voiced against a voiceless one), and with one closed by a single consonant
// ("truncated") at 4 more.
int CompareRhymes(const CRhymeEnding& a, const CRhymeEnding& b);

// Two verse lines that rhyme, by their index, and how far apart they sound: 0
// for an exact rhyme, above 0 for an approximate one.
struct CRhymePair {
  int m_first;
  int m_second;
  int m_cost;
};

// The rhymes of verse lines: the scheme (see FindRhymes) and every pair
// of lines of one group whose endings rhyme, in the order of their lines.
struct CRhymes {
  std::string m_scheme;
  std::vector<CRhymePair> m_pairs;
};

// The rhymes of verse lines. The scheme has one character per line, "-" for
// a line that rhymes with no other, else its group's letter, the groups
// lettered A..Z, a..z (then again from A) in the order of their first line.
// stanzas holds each line's stanza number: lines rhyme only within their
// stanza, and in a stanza of more than kWholeStanza lines only with lines at
// most kRhymeReach apart. Exact rhymes join their groups first; approximate
// ones (half a point more for lines three or more apart; at most 4 in a
// stanza that rhymes exactly somewhere) then pair the lines still alone, as
// many pairs as the stanza allows with the closest sounds; last, a line still
// alone joins the group of its closest rhyme. Two groups never merge through
// an approximate rhyme.
CRhymes FindRhymes(const std::vector<CRhymeEnding>& endings, const std::vector<int>& stanzas);
std::string FindRhymeScheme(const std::vector<CRhymeEnding>& endings, const std::vector<int>& stanzas);

constexpr int kWholeStanza = 8;
constexpr int kRhymeReach = 3;
