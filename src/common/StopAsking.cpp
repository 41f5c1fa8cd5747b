/*
 * Turns the answer to one stress question into a mark in the word, or into a stop for the later
 * ones.
 */
#include "common/StopAsking.h"

namespace {
constexpr std::size_t kMaxAskedWord = 64;
}

void AskStress(std::string& word, CStressQuestions& questions, int preset) {
  if (word.size() > kMaxAskedWord || questions.stopped || questions.asker == nullptr) {
    return;
  }
  const int position = questions.asker->AskLetter(word, preset);
  if (position < 0) {
    questions.stopped = true;
    return;
  }
  // Letter 1 inserts at index 0; 0 or a position past the end leaves the word unmarked.
  if (position >= 1 && static_cast<std::size_t>(position) <= word.size()) {
    word.insert(static_cast<std::size_t>(position) - 1, 1, '*');
  }
}
