/*
 * Counts the lines stressed at each strong syllable of a pattern; bars are skipped without
 * advancing the syllable index.
 */
#include "meter/StressProfile.h"

std::vector<int> GetStressProfile(const std::string& pattern, const std::vector<const std::string*>& schemes) {
  std::vector<int> profile;
  const long long lines = static_cast<long long>(schemes.size());
  std::size_t syllable = 0;
  for (const char c : pattern) {
    if (c == '|') {
      continue;
    }
    if (c == '/') {
      long long hits = 0;
      for (const std::string* scheme : schemes) {
        // A scheme too short to reach this syllable counts as unstressed but stays in the divisor.
        hits += syllable < scheme->size() && (*scheme)[syllable] == '/' ? 1 : 0;
      }
      // 100 * hits / lines, halves up.
      profile.push_back(lines == 0 ? 0 : static_cast<int>((200 * hits + lines) / (2 * lines)));
    }
    ++syllable;
  }
  return profile;
}
