#pragma once

#include "common/StressAsker.h"
#include "stress/StressOptions.h"

class CLexicon;
class CLexiconAnswers;
class CStressDatabase;

// What one placement run works with: the user's dictionary, the lexicon, the
// options and the run's questions. The caller owns all of them; two runs with
// contexts of their own may go on at once on two threads.
struct CPlacementContext {
  CStressDatabase& dictionary;
  const CLexicon& lexicon;
  CStressOptions options;
  CStressQuestions questions;
  // The lexicon's answers kept from earlier runs on this thread, or nullptr.
  CLexiconAnswers* answers = nullptr;

  // The questions when asking is on, else nullptr.
  CStressQuestions* Questions() { return options.ask ? &questions : nullptr; }
  // The asker, told where the next question's word stands; nullptr when none.
  CStressAsker* Asker() const { return questions.asker; }
};
