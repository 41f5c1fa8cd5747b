#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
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

// What FindLineEndings reads from each line's text, kept from one call to the
// next so that an edit costs only the lines it changed (the editor's margin).
// One cache serves one yo reading.
class CLineEndingsCache {
 public:
  struct CLineFacts {
    bool parsed = false;  // no misplaced mark
    int clausula = -1;
    bool marksMonosyllable = false;
    // GetRhymeEnding with monosyllablesMarked 0 and 1, once asked for.
    std::array<std::optional<CRhymeEnding>, 2> rhymes;
  };
  std::unordered_map<std::string, CLineFacts> m_lines;
};

// The same, through the cache: the lines of the last call are kept, the rest dropped.
CLineEndings FindLineEndings(const std::vector<std::string>& lines, std::vector<int>& verse, const CYoReading* yo,
                             CLineEndingsCache& cache);
