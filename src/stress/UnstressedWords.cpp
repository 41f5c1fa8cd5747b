/*
 * Tells whether a word is one of a fixed list by comparing CP1251 bytes exactly, so a capital
 * letter or a "*" prevents a match.
 */
#include "stress/UnstressedWords.h"

#include <algorithm>
#include <array>

#include "common/Cp1251.h"

bool IsUnstressedWord(const std::string& lower) {
  // Static, so the conversion runs only once.
  static const std::array<std::string, 13> words = {
      Cp1251FromUtf8("но"), Cp1251FromUtf8("на"),  Cp1251FromUtf8("не"), Cp1251FromUtf8("ни"), Cp1251FromUtf8("до"),
      Cp1251FromUtf8("по"), Cp1251FromUtf8("под"), Cp1251FromUtf8("за"), Cp1251FromUtf8("из"), Cp1251FromUtf8("со"),
      Cp1251FromUtf8("ли"), Cp1251FromUtf8("же"),  Cp1251FromUtf8("от")};
  return std::find(words.begin(), words.end(), lower) != words.end();
}
