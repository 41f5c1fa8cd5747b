/*
 * Keeps a syllable as one symbol per character, each flagged as vowel and as stressed, and works
 * out the text and the stress from these symbols on each call.
 */
#include "verse/ObjSyllable.h"

#include "common/Letters.h"

// Appends to the symbols already there. Only vowels take the stress, so letters without a vowel
// add none.
void CObjSyllable::Create(std::string_view letters, int stressed, bool skipMarks) {
  m_symbols.reserve(m_symbols.size() + letters.size());
  for (const char c : letters) {
    if (skipMarks && c == kStressMark) {
      continue;
    }
    CObjSymbol& symbol = m_symbols.emplace_back();
    symbol.m_char = c;
    symbol.m_vowel = static_cast<std::int8_t>(IsVowel(c));
    symbol.m_stressed = static_cast<std::int8_t>(symbol.m_vowel == 1 && stressed != 0 ? 1 : 0);
  }
}

std::string CObjSyllable::GetText() const {
  std::string text;
  text.reserve(m_symbols.size());
  for (const auto& symbol : m_symbols) {
    text += symbol.m_char;
  }
  return text;
}

int CObjSyllable::IsStressed() const {
  for (const auto& symbol : m_symbols) {
    if (symbol.m_stressed != 0) {
      return 1;
    }
  }
  return 0;
}

void CObjSyllable::Clear() { m_symbols.clear(); }
