#pragma once

#include <string>
#include <vector>

// The metre and the stanza as readers of prosody write them: Я4, Х5, Д3,
// Аф3, Ан2, Дк4; a rhyme scheme such as AbAb (capital for a feminine ending,
// a prime for a dactylic one, x for a line without rhyme) and the endings
// (м, ж, д, гд). All text is cp1251.

// One stanza position: its foot index and its number of feet.
struct CFootFeet {
  int foot = 0;
  int feet = 0;
};

// "Я4" and the like; empty for an unknown foot.
std::string FootFormula(int foot, int feet);

// One formula for a stanza: "Я4" when every position has it, "Я6-5" when the
// positions share the foot and alternate in feet (the shortest repeating run),
// else the positions' formulas joined by "-".
std::string StanzaFormula(const std::vector<CFootFeet>& positions);

struct CStanzaRhymes {
  std::string scheme;
  std::string endings;
};

// The scheme and endings of the poem's typical stanza, from the rhyme scheme
// and the clausulae of its verse lines. blockStarts holds the verse-line
// indices where a stanza set off by an empty line begins (0 first). With two
// stanzas or more the most frequent one is taken (the first of equals); a
// poem of one block of up to 14 lines is one stanza, a longer one is cut
// into runs of period lines, made at least 4 long.
CStanzaRhymes TypicalStanzaRhymes(const std::string& rhymeScheme, const std::vector<int>& clausulae,
                                  const std::vector<int>& blockStarts, int period);

// "Я4 · AbAb · жмжм": the parts that are not empty, joined.
std::string SummaryFormula(const std::string& metre, const CStanzaRhymes& rhymes);

class CPoem;
class CPoemAnalysis;

// A poem's formula: its metre as a reader names it (Я4, Я4-6 вольный,
// Я4 / Х5, Тк3; without the lines' metres, the stanza's metre when the rhythm
// was recognised) and the rhymes of its typical stanza, the stanzas being set
// off by lines that are not verse.
struct CPoemFormula {
  std::string metre;
  CStanzaRhymes rhymes;
};
CPoemFormula FormulaOf(const CPoem& poem, const CPoemAnalysis& analysis);
