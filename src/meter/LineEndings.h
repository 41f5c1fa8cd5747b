#pragma once

#include <string>
#include <vector>

#include "meter/Rhyme.h"

class CPoem;
class CPoemAnalysis;

// What a poet checks beside the metre: the rhyme letter and the clausula of
// every verse line, and the stress profile of every stanza position.
class CLineEndings {
 public:
  // One character per verse line, in order: "-" or the letter of its rhyme group.
  std::string m_rhymeScheme;
  // The pairs of verse lines of one rhyme group that rhyme, by verse line index.
  std::vector<CRhymePair> m_rhymePairs;
  // Per verse line (GetClausula of its scheme).
  std::vector<int> m_clausulae;
  // Per stanza position (GetStressProfile of its pattern over its lines).
  std::vector<std::vector<int>> m_profiles;
};

// Of a poem read by ReadText and its metre analysis (the line results and the
// stanza positions). Lines separated by lines that are not verse are stanzas
// of their own. yo, when given, reads ё as GetRhymeEnding does.
CLineEndings AnalyseEndings(const CPoem& poem, const CPoemAnalysis& analysis, const CYoReading* yo = nullptr);

// Of lines as typed (cp1251), without the metre analysis and without a
// message for a misplaced mark (such a line rhymes with nothing): rhyme
// letters and clausulae only. verse receives, per line, 1 for a verse line;
// yo, when given, reads ё as GetRhymeEnding does.
CLineEndings FindLineEndings(const std::vector<std::string>& lines, std::vector<int>& verse,
                             const CYoReading* yo = nullptr);
