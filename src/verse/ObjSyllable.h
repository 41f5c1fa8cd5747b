#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/InlineVector.h"
#include "verse/ObjSymbol.h"

// An ordered run of symbols holding at most one vowel.
class CObjSyllable {
 public:
  // Appends one symbol per character, but for the stress marks when
  // skipMarks; the stress lands on vowels only.
  void Create(std::string_view letters, int stressed, bool skipMarks = false);
  std::string GetText() const;
  int IsStressed() const;
  void Clear();

  // Most syllables are short: their symbols need no allocation.
  CInlineVector<CObjSymbol, 12> m_symbols;
};
