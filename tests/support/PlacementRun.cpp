/*
 * Runs each placement call through a context built for that call over the run's dictionary and
 * questions. Only PlaceText saves the dictionary afterwards; the other calls leave saving to the
 * test.
 */
#include "support/PlacementRun.h"

#include "stress/Lexicon.h"
#include "stress/MetreChoice.h"
#include "stress/StressPlacement.h"

namespace {

// Runs place with a context over the run's state and keeps its questions.
template <typename F>
void WithContext(CPlacementRun& run, const CStressOptions& options, F place) {
  CPlacementContext context{run.m_dictionary, CLexicon::Get(), options, run.m_questions};
  place(context);
  // Carries whatever the call changed in the context's questions into the run, so that the next
  // call starts from it.
  run.m_questions = context.questions;
}

}  // namespace

std::vector<std::string> CPlacementRun::PlaceText(const CLineSource& edit, const CStressOptions& options,
                                                  std::vector<std::vector<std::string>>* guessed) {
  std::vector<std::string> lines;
  WithContext(*this, options, [&](CPlacementContext& context) { lines = PlaceStressesInText(edit, context, guessed); });
  // Saved once placement has finished, so that words learnt on the way are included. A failed save
  // shows only in m_saved; the lines are returned either way.
  m_saved = m_dictionary.Save();
  return lines;
}

void CPlacementRun::PlaceWord(std::string& word, const CStressOptions& options) {
  WithContext(*this, options, [&](CPlacementContext& context) { PlaceStressInWord(word, context); });
}

void CPlacementRun::PlaceLine(std::string& line, const CStressOptions& options) {
  WithContext(*this, options, [&](CPlacementContext& context) { PlaceStressesInLine(line, context); });
}

void CPlacementRun::PlaceLines(std::vector<std::string>& lines, const CStressOptions& options,
                               std::vector<std::vector<std::string>>* guessed) {
  WithContext(*this, options, [&](CPlacementContext& context) { PlaceLinesWithLexicon(lines, context, guessed); });
}
