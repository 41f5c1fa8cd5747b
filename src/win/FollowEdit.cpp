#include "win/FollowEdit.h"

#include <algorithm>

#include "common/Cp1251.h"
#include "common/Letters.h"
#include "common/WinError.h"

namespace {

// A character that belongs to a word as the core cuts a line, or an accent.
bool IsWordCharacter(wchar_t c) {
  if (c == 0x0301) {
    return true;
  }
  const std::string byte = Cp1251FromUtf8(Utf8FromWide(std::wstring_view(&c, 1)));
  return byte.size() == 1 && IsWordChar(byte[0]);
}

// The word's text stands at start of text with no letter joined to it.
bool StandsAlone(std::wstring_view text, int start, const CPickedSpan& word) {
  const auto begin = static_cast<std::size_t>(start);
  const std::size_t end = begin + static_cast<std::size_t>(word.length);
  return end <= text.size() && text.substr(begin, end - begin) == word.text &&
         (begin == 0 || !IsWordCharacter(text[begin - 1])) && (end == text.size() || !IsWordCharacter(text[end]));
}

}  // namespace

void FollowEdit(std::vector<CPickedSpan>& words, std::wstring_view before, std::wstring_view after) {
  // The change is what lies between the common start and the common end.
  std::size_t prefix = 0;
  const std::size_t shorter = std::min(before.size(), after.size());
  while (prefix < shorter && before[prefix] == after[prefix]) {
    ++prefix;
  }
  std::size_t suffix = 0;
  while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
    ++suffix;
  }
  if (prefix == before.size() && prefix == after.size()) {
    return;
  }
  const auto from = static_cast<int>(prefix);
  const auto removedEnd = static_cast<int>(before.size() - suffix);
  const int shift = static_cast<int>(after.size()) - static_cast<int>(before.size());
  std::vector<CPickedSpan> kept;
  kept.reserve(words.size());
  for (CPickedSpan& word : words) {
    const int end = word.start + word.length;
    if (end < from) {
      kept.push_back(std::move(word));
    } else if (word.start > removedEnd) {
      word.start += shift;
      kept.push_back(std::move(word));
    } else if (end == from || word.start == removedEnd) {
      // Text typed right beside the word: kept unless the word grew.
      const int start = end == from ? word.start : word.start + shift;
      if (StandsAlone(after, start, word)) {
        word.start = start;
        kept.push_back(std::move(word));
      }
    }
  }
  words = std::move(kept);
}
