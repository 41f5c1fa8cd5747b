/*
 * Orders cp1251 words by the Russian alphabet through two 256-entry tables computed at compile
 * time. The plain table ranks lower-case letters only and serves AlphabetIndex; the folded one is
 * derived from it and lets CompareWords ignore case with one lookup per byte.
 */
#include "common/Alphabet.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<unsigned char, 256> MakeRanks() {
  std::array<unsigned char, 256> ranks{};
  // а to е, then ё, then ж to щ.
  for (int code = 0xE0; code <= 0xE5; ++code) {
    ranks[code] = static_cast<unsigned char>(code - 0xE0 + 1);
  }
  ranks[0xB8] = 7;
  // These codes run without a gap from ж at 0xE6, rank 8, to щ at 0xF9, rank 27. The next three
  // letters are set singly because their ranks do not follow the code order.
  for (int code = 0xE6; code <= 0xF9; ++code) {
    ranks[code] = static_cast<unsigned char>(code - 0xE6 + 8);
  }
  ranks[0xFB] = 28;  // ы
  ranks[0xFC] = 29;  // ь
  ranks[0xFA] = 30;  // ъ
  ranks[0xFD] = 31;  // э
  ranks[0xFE] = 32;  // ю
  ranks[0xFF] = 33;  // я
  return ranks;
}

constexpr std::array<unsigned char, 256> kRanks = MakeRanks();

// The rank of each byte after folding it to lower case as CharToLower does.
constexpr std::array<unsigned char, 256> MakeFoldedRanks() {
  std::array<unsigned char, 256> folded{};
  for (int code = 0; code < 256; ++code) {
    int lower = code;
    if (code >= 0xC0 && code <= 0xDF) {
      lower = code + 0x20;
    } else if (code == 0xA8) {
      lower = 0xB8;
    }
    folded[code] = kRanks[lower];
  }
  return folded;
}

constexpr std::array<unsigned char, 256> kFoldedRanks = MakeFoldedRanks();

}  // namespace

int AlphabetIndex(char c) { return kRanks[static_cast<unsigned char>(c)]; }

// The first differing rank decides: "Ель" against "ёж" compares 6 with 7 and gives -1. Length
// matters only when the shared part is equal.
int CompareWords(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int ra = kFoldedRanks[static_cast<unsigned char>(a[i])];
    const int rb = kFoldedRanks[static_cast<unsigned char>(b[i])];
    if (ra != rb) {
      return ra > rb ? 1 : -1;
    }
  }
  if (a.size() == b.size()) {
    return 0;
  }
  return a.size() > b.size() ? 1 : -1;
}
