/*
 * Moves stress marks from before a vowel to after it in one pass, copying other bytes unchanged,
 * so text that is not valid UTF-8 passes through as well.
 */
#include "common/Accents.h"

#include <array>

namespace {

// The Russian vowels, capitals first, as UTF-8.
constexpr std::array<std::string_view, 20> kVowels = {
    "\xD0\x90", "\xD0\x95", "\xD0\x81", "\xD0\x98", "\xD0\x9E", "\xD0\xA3", "\xD0\xAB",
    "\xD0\xAD", "\xD0\xAE", "\xD0\xAF", "\xD0\xB0", "\xD0\xB5", "\xD1\x91", "\xD0\xB8",
    "\xD0\xBE", "\xD1\x83", "\xD1\x8B", "\xD1\x8D", "\xD1\x8E", "\xD1\x8F",
};

constexpr std::string_view kAcute = "\xCC\x81";

// pos may equal text.size(), for a "*" at the end: substr then yields an empty view and nothing
// matches.
bool VowelAt(std::string_view text, std::size_t pos) {
  for (const std::string_view vowel : kVowels) {
    if (text.substr(pos, vowel.size()) == vowel) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string AcutesFromStars(std::string_view utf8) {
  std::string result;
  result.reserve(utf8.size() + utf8.size() / 8);
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] == '*' && VowelAt(utf8, i + 1)) {
      result += utf8.substr(i + 1, 2);
      result += kAcute;
      // With the loop's own step this passes three bytes, the star and the two-byte vowel.
      ++i;
      ++i;
      continue;
    }
    result += utf8[i];
  }
  return result;
}
