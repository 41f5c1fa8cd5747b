#include "common/StopAsking.h"

#include "common/StressAsker.h"

int g_StopAsking = 0;

namespace {
constexpr std::size_t kMaxAskedWord = 64;
}

void AskStress(std::string& word, int preset) {
  if (word.size() > kMaxAskedWord || g_StopAsking != 0) {
    return;
  }
  CStressAsker* const asker = GetStressAsker();
  if (asker == nullptr) {
    return;
  }
  const int position = asker->AskLetter(word, preset);
  if (position < 0) {
    g_StopAsking = 1;
    return;
  }
  if (position >= 1 && static_cast<std::size_t>(position) <= word.size()) {
    word.insert(static_cast<std::size_t>(position) - 1, 1, '*');
  }
}
