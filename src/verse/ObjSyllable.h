#pragma once

#include <string>
#include <vector>

#include "verse/ObjSymbol.h"

// An ordered run of symbols holding at most one vowel.
class CObjSyllable {
 public:
  // Appends one symbol per character; the stress lands on vowels only.
  void Create(const std::string& letters, int stressed);
  std::string GetText() const;
  int IsStressed() const;
  void Clear();

  std::vector<CObjSymbol> m_symbols;
};
