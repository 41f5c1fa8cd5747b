#pragma once

#include <memory>
#include <string>
#include <vector>

#include "verse/ObjSymbol.h"

// An ordered run of symbols holding at most one vowel.
class CObjSyllable {
 public:
  virtual ~CObjSyllable();

  // Appends one symbol per character; the stress lands on vowels only.
  void Create(const std::string& letters, int stressed);
  std::string GetText() const;
  int IsStressed() const;
  void Clear();

  std::vector<std::unique_ptr<CObjSymbol>> m_symbols;
};
