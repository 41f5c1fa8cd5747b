#pragma once

#include <string>
#include <vector>

class CObjLine;

// The families of Russian verse, classical feet first in the foot table's order.
enum class EMetreFamily {
  kIamb,
  kTrochee,
  kDactyl,
  kAmphibrach,
  kAnapaest,
  kDolnik,
  kTaktovik,
  kAccentual,
  kLogaoed,
  kHexameter,
  kPentameter,
  kNone,
};

// One syllable of a line as the metre reads it.
struct CMetreSyllable {
  bool stressed = false;
  bool wordStart = false;  // the first syllable of a word
  bool light = false;      // of a word of one syllable or a weak pronoun or conjunction: its stress may fall away
};

// The metre of one verse line as the corpus of Russian verse writes it: a
// family, its number of feet or ictuses and the clausula, and for a line that
// no classical foot measures the unstressed syllables around its ictuses.
class CLineMetre {
 public:
  // "Я4ж", "Дк3м", "Х5г" (cp1251); empty for a line without a stress.
  std::string GetNotation() const;
  // "1*2*1*1": before the first ictus, between ictuses, after the last; empty
  // for a classical line.
  std::string GetIntervals() const;
  bool IsClassical() const { return m_family <= EMetreFamily::kAnapaest; }

  EMetreFamily m_family = EMetreFamily::kNone;
  int m_feet = 0;
  int m_clausula = -1;
  std::vector<int> m_intervals;
  bool m_halves = false;  // two halves of a classical foot, their feet counted together
};

// The family's short name: "Я", "Дк", "Гек" (cp1251).
std::string MetreFamilyName(EMetreFamily family);

// The syllables of a verse line. A one-vowel word that ends the line is read
// as stressed, as every reader hears it, unless it leans on the word before.
std::vector<CMetreSyllable> MetreSyllables(const CObjLine& line);

// What a line costs in a classical foot (0 to 4 in the foot table): the
// stresses of words that are not light that fall on a weak place, or -1
// when its last stress is not on a strong place. feet receives the number of
// feet up to the last stress.
int ClassicalCost(const std::vector<CMetreSyllable>& syllables, int foot, int& feet);

// A ternary foot whose every strong place, three or more, carries a stress,
// with one or two stresses of longer words beside them: the extra stresses
// that ternary metres bear.
bool EveryStrongPlaceStressed(const std::vector<CMetreSyllable>& syllables, int foot);

// The feet of a line of two halves, each of which keeps the foot on its own
// (a caesura that drops or adds a syllable: /--/--/ /--/--/), the halves of two
// feet or more; 0 when it has none.
int HalvesFeet(const std::vector<CMetreSyllable>& syllables, int foot);

// The line measured by its ictuses alone: the stresses that carry the line
// (a light word's stress only where an ictus is wanted), the intervals
// between them and the family they make (dolnik, taktovik, accentual verse,
// hexameter, pentameter). Without omitted an interval of four is no ictus
// left bare but one of accentual verse.
CLineMetre NonClassicalMetre(const std::vector<CMetreSyllable>& syllables, bool omitted = true);

// The line in the given classical foot, whatever its cost; feet counted to
// its last stress or, where that is not on a strong place, to the nearest one.
CLineMetre ClassicalMetre(const std::vector<CMetreSyllable>& syllables, int foot);
