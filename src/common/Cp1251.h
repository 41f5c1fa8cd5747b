#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Conversion between cp1251 (the text of the core) and UTF-8 (everything outside).
//
// cp1251 -> UTF-8 uses the Windows-1251 table; byte 0x98 has no character and
// decodes as U+FFFD.
//
// UTF-8 -> cp1251 maps every character that has a code. A combining acute
// accent (U+0301) directly after a Russian vowel is the usual Unicode way to
// mark stress: it becomes "*" before that vowel. Every other character without
// a code, and every byte that is not valid UTF-8, becomes "?".

// Maps one code point to its cp1251 byte; returns false when it has none.
bool UnicodeToCp1251(char32_t cp, char& out);
// The code point of a cp1251 byte; U+FFFD for the unassigned byte 0x98.
char32_t Cp1251ToUnicode(unsigned char byte);

// Decodes one UTF-8 sequence at pos into cp. Returns its length (at least 1);
// an invalid sequence yields length 1, ok false and U+FFFD.
std::size_t DecodeUtf8(std::string_view s, std::size_t pos, char32_t& cp, bool& ok);

bool IsValidUtf8(std::string_view bytes);
std::string Utf8FromCp1251(std::string_view bytes);
std::string Cp1251FromUtf8(std::string_view utf8);

// A character the cp1251 text could not hold. ordinal counts the bytes of the
// cp1251 text before its "?" placeholder, stress marks not counted, so the
// character can be put back after marks were added or removed.
struct CUnmappedChar {
  std::size_t ordinal = 0;
  std::string utf8;  // the original bytes, also when they were not valid UTF-8
  bool operator==(const CUnmappedChar&) const = default;
};

struct CLosslessText {
  std::string text;  // cp1251, "?" where a character had no code
  std::vector<CUnmappedChar> unmapped;
};

CLosslessText Cp1251FromUtf8Lossless(std::string_view utf8);
// Converts text back to UTF-8, putting every unmapped character back in place.
// text may differ from the original by added or removed stress marks only.
std::string Utf8FromCp1251Lossless(std::string_view text, const std::vector<CUnmappedChar>& unmapped);
