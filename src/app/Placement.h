#pragma once

#include <string>
#include <vector>

#include "common/StressDoubt.h"
#include "stress/PlacementContext.h"

class CEditorText;
class CLineSource;
class CStressDatabase;

// What the placement command gives the front end.
struct CPlacement {
  std::vector<std::string> lines;                 // the placed lines (cp1251)
  std::vector<std::vector<std::string>> guessed;  // per line, its words whose stress is in doubt
  std::vector<std::vector<EStressDoubt>> doubts;  // per line, the reason of each of those words
  bool saved = true;                              // the dictionary was written (or not asked to be)
  // The dictionary could not be written, for a reason not already said when it
  // was loaded; its GetFileProblem says which. The words learnt stay in memory.
  bool dictionaryProblem = false;
};

// What writing the dictionary came to.
struct CDictionarySave {
  bool saved = true;
  // It failed for a reason not already said when the dictionary was loaded;
  // GetFileProblem says which. The words learnt stay in memory.
  bool problem = false;
};
CDictionarySave SaveDictionary(CStressDatabase& dictionary);

// Places the stress marks in the lines with the context's dictionary, lexicon,
// options and questions; with save the dictionary is written at the end.
CPlacement PlaceStresses(const CLineSource& lines, CPlacementContext& context, bool save);

// The lines of the text without any stress mark.
std::vector<std::string> StripStresses(const CEditorText& text);
