#pragma once

#include <string>
#include <vector>

#include "common/LineSource.h"
#include "common/StressAsker.h"
#include "stress/PlacementContext.h"
#include "stress/StressDatabase.h"
#include "stress/StressOptions.h"

// A test's own placement state, as the window keeps it: a dictionary, the
// asker when the test answers questions, and whether the questions were
// stopped. Each call places with a context over them.
class CPlacementRun {
 public:
  // Questions go to asker from now on.
  void Use(CStressAsker& asker) { m_questions.asker = &asker; }
  // The run's questions when options ask, else nullptr.
  CStressQuestions* Questions(const CStressOptions& options) { return options.ask ? &m_questions : nullptr; }

  // A placement run over a text, then the dictionary saved as the window
  // saves it after every run (m_saved says whether that worked).
  std::vector<std::string> PlaceText(const CLineSource& edit, const CStressOptions& options,
                                     std::vector<std::vector<std::string>>* guessed = nullptr);
  void PlaceWord(std::string& word, const CStressOptions& options);
  void PlaceLine(std::string& line, const CStressOptions& options);
  void PlaceLines(std::vector<std::string>& lines, const CStressOptions& options,
                  std::vector<std::vector<std::string>>* guessed = nullptr);

  CStressDatabase m_dictionary;
  CStressQuestions m_questions;
  bool m_saved = true;
};
