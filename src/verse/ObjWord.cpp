/*
 * Cuts a token into syllables in one pass over its bytes. A span grows from the last cut; a second
 * vowel, or a consonant right before a vowel or mark, closes it, and CObjSyllable turns it into
 * symbols. Create appends to m_syllables, except that an empty token clears them.
 */
#include "verse/ObjWord.h"

#include <algorithm>

#include "common/Letters.h"

namespace {

constexpr unsigned char kSoftSign = 0xFC;
constexpr unsigned char kHardSign = 0xFA;

bool IsSign(char c) {
  // Bytes from 0x80 up are negative where char is signed and would never equal the constants
  // without the cast.
  const auto lower = static_cast<unsigned char>(CharToLower(c));
  return lower == kSoftSign || lower == kHardSign;
}

}  // namespace

void CObjWord::Create(std::string_view token) {
  const std::size_t length = token.size();
  if (length == 0) {
    Clear();
    return;
  }
  if (std::none_of(token.begin(), token.end(), [](char c) { return IsVowel(c) != 0; })) {
    // With no vowel to cut at, the whole token is one syllable, its marks kept as symbols.
    m_syllables.emplace_back().Create(token, token.find(kStressMark) != std::string_view::npos ? 1 : 0);
    return;
  }

  m_syllables.reserve(m_syllables.size() + static_cast<std::size_t>(std::count_if(
                                               token.begin(), token.end(), [](char c) { return IsVowel(c) != 0; })));
  // The syllable being read: the token from from on, its stress marks left
  // out; added counts its other characters.
  std::size_t from = 0;
  std::size_t added = 0;
  // Closes the syllable at the token's byte upto.
  const auto close = [&](std::size_t upto, int stressed) {
    m_syllables.emplace_back().Create(token.substr(from, upto - from), stressed, true);
    from = upto;
    added = 0;
  };
  bool bufferHasVowel = false;
  int stressed = 0;
  for (std::size_t j = 0; j < length; ++j) {
    const char c = token[j];
    const bool last = j + 1 == length;
    if (c == kStressMark) {
      if (!bufferHasVowel) {
        stressed = 1;
      }
      continue;
    }
    if (IsVowel(c) != 0) {
      if (bufferHasVowel) {
        close(j, stressed);
        // In "по*эт" the mark comes while "по" is still open, so it is looked up again here for
        // "э".
        stressed = (j > 0 && token[j - 1] == kStressMark) ? 1 : 0;
      }
      ++added;
      bufferHasVowel = true;
      if (last) {
        close(j + 1, stressed);
      }
      continue;
    }
    if (last) {
      ++added;
      close(j + 1, stressed);
      continue;
    }
    if (!bufferHasVowel) {
      ++added;
      stressed = 0;
      continue;
    }
    // A sign stays with the syllable before it: "семья" gives "семь" and "я".
    if (IsSign(c)) {
      ++added;
      continue;
    }
    const char next = token[j + 1];
    // "молок*о" is cut before "л" and before "к": "мо", "ло" and a stressed "ко".
    if (IsVowel(next) != 0 || next == kStressMark) {
      close(j, stressed);
      ++added;
      bufferHasVowel = false;
      stressed = 0;
      continue;
    }
    ++added;
  }
  // Only a token ending in a stray mark leaves text behind; keep it.
  if (added > 0) {
    close(length, stressed);
  }
}

int CObjWord::GetCount() const { return static_cast<int>(m_syllables.size()); }

void CObjWord::Clear() { m_syllables.clear(); }
