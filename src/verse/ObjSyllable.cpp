#include "verse/ObjSyllable.h"

#include "common/Letters.h"

void CObjSyllable::Create(const std::string& letters, int stressed) {
  m_symbols.reserve(m_symbols.size() + letters.size());
  for (const char c : letters) {
    CObjSymbol& symbol = m_symbols.emplace_back();
    symbol.m_char = c;
    symbol.m_vowel = IsVowel(c);
    symbol.m_stressed = symbol.m_vowel == 1 ? stressed : 0;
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
