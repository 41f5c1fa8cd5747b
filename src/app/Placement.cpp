/*
 * Runs the placement over the lines, brings its results to one entry per line and, when asked,
 * saves the dictionary. Whether the save succeeded and whether its failure is news for the user
 * are reported separately. Stripping marks works on the editor's lines alone and needs no
 * dictionary.
 */
#include "app/Placement.h"

#include "app/EditorText.h"
#include "common/Letters.h"
#include "stress/PlacementContext.h"
#include "stress/StressDatabase.h"
#include "stress/StressPlacement.h"

CDictionarySave SaveDictionary(CStressDatabase& dictionary) {
  CDictionarySave result;
  result.saved = dictionary.Save();
  // A file that could not be read at the start was said then, and is left alone.
  const CStressDatabase::EFileProblem problem = dictionary.GetFileProblem();
  // Busy gives saved false and problem true; Unreadable gives false for both.
  result.problem = !result.saved && problem != CStressDatabase::EFileProblem::NotRegular &&
                   problem != CStressDatabase::EFileProblem::Unreadable;
  return result;
}

CPlacement PlaceStresses(const CLineSource& lines, CPlacementContext& context, bool save) {
  CPlacement placement;
  placement.lines = PlaceStressesInText(lines, context, &placement.guessed, &placement.doubts);
  // Lists missing at the end are added empty, so guessed and doubts can be indexed by any line
  // number.
  placement.guessed.resize(placement.lines.size());
  placement.doubts.resize(placement.lines.size());
  if (!save) {
    // Here saved keeps its default, true.
    return placement;
  }
  const CDictionarySave saving = SaveDictionary(context.dictionary);
  placement.saved = saving.saved;
  placement.dictionaryProblem = saving.problem;
  return placement;
}

std::vector<std::string> StripStresses(const CEditorText& text) {
  std::vector<std::string> lines;
  lines.reserve(text.Lines().size());
  for (const std::string& line : text.Lines()) {
    lines.push_back(RemoveMarks(line));
  }
  return lines;
}
