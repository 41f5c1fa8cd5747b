/*
 * Converts text between cp1251 and UTF-8 with one table for the upper 128 byte values. Towards
 * cp1251, Convert advances one DecodeUtf8 step at a time, looks the code point up with
 * UnicodeToCp1251 and notes what has no code; the plain and the lossless conversion differ only in
 * whether those notes are returned. Utf8FromCp1251Lossless repeats the counting done in Convert,
 * so both must leave the same bytes uncounted.
 */
#include "common/Cp1251.h"

#include <array>

#include "common/Letters.h"

namespace {

// Code points of the bytes 0x80 to 0xFF; 0 marks the unassigned 0x98.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 0xC0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 0xC8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 0xD0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 0xD8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // 0xE0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // 0xE8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // 0xF0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // 0xF8
};

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kCombiningAcute = 0x0301;

// The range of cp picks the sequence length, and each trailing byte carries six bits: U+0410 gives
// 0xC0 | 0x10 and 0x80 | 0x10, the bytes D0 90.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Shared walk of both UTF-8 -> cp1251 conversions.
CLosslessText Convert(std::string_view utf8) {
  CLosslessText result;
  std::string& out = result.text;
  out.reserve(utf8.size());
  std::size_t ordinal = 0;  // bytes of out that are not stress marks
  bool lastWasVowel = false;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t cp = 0;
    bool ok = false;
    const std::size_t len = DecodeUtf8(utf8, pos, cp, ok);
    const std::string_view original = utf8.substr(pos, len);
    pos += len;
    if (ok && cp == kCombiningAcute && lastWasVowel) {
      // Mark the vowel just written, unless the user marked it already.
      const std::size_t vowelAt = out.size() - 1;
      if (vowelAt == 0 || out[vowelAt - 1] != kStressMark) {
        out.insert(vowelAt, 1, kStressMark);
      }
      // A second accent on the same vowel is therefore not folded in; it has no code and ends up
      // as "?".
      lastWasVowel = false;
      continue;
    }
    char byte = 0;
    if (ok && UnicodeToCp1251(cp, byte)) {
      out += byte;
      lastWasVowel = IsVowel(byte) != 0;
      if (byte != kStressMark) {
        ++ordinal;
      }
      continue;
    }
    // Noted before ordinal moves past the "?". For "а", U+0301 and "é" the text is "*а?" and "é"
    // gets ordinal 1, since the mark does not count.
    result.unmapped.push_back({ordinal, std::string(original)});
    out += '?';
    ++ordinal;
    lastWasVowel = false;
  }
  return result;
}

}  // namespace

// The lead byte is read unchecked, so pos must be below s.size(). A failure consumes one byte, so
// the walk resumes at the next one and a broken sequence may take several steps.
std::size_t DecodeUtf8(std::string_view s, std::size_t pos, char32_t& cp, bool& ok) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  ok = false;
  cp = kReplacement;
  std::size_t len = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  if (b0 < 0x80) {
    cp = b0;
    ok = true;
    return 1;
  }
  // 0xC0 and 0xC1 could only start overlong forms, so they fail below together with stray
  // continuation bytes and bytes above 0xF4.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
    value = b0 & 0x1F;
    minimum = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    value = b0 & 0x0F;
    minimum = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    value = b0 & 0x07;
    minimum = 0x10000;
  } else {
    return 1;
  }
  if (pos + len > s.size()) {
    return 1;
  }
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[pos + k]);
    if ((b & 0xC0) != 0x80) {
      return 1;
    }
    value = (value << 6) | (b & 0x3F);
  }
  // Rejects overlong forms, surrogates and values beyond Unicode: E0 80 80 decodes to 0, below the
  // minimum of 0x800.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return 1;
  }
  cp = value;
  ok = true;
  return len;
}

bool UnicodeToCp1251(char32_t cp, char& out) {
  if (cp < 0x80) {
    out = static_cast<char>(cp);
    return true;
  }
  // The letters А to я run without gaps in both codes, so U+044F becomes 0xC0 + 0x3F = 0xFF
  // without a search.
  if (cp >= 0x0410 && cp <= 0x044F) {
    out = static_cast<char>(0xC0 + (cp - 0x0410));
    return true;
  }
  for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
    if (kHighHalf[i] != 0 && kHighHalf[i] == cp) {
      out = static_cast<char>(0x80 + i);
      return true;
    }
  }
  return false;
}

char32_t Cp1251ToUnicode(unsigned char byte) {
  if (byte < 0x80) {
    return byte;
  }
  const char32_t cp = kHighHalf[byte - 0x80];
  return cp == 0 ? kReplacement : cp;
}

bool IsValidUtf8(std::string_view bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    char32_t cp = 0;
    bool ok = false;
    pos += DecodeUtf8(bytes, pos, cp, ok);
    if (!ok) {
      return false;
    }
  }
  return true;
}

std::string Utf8FromCp1251(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    AppendUtf8(out, Cp1251ToUnicode(static_cast<unsigned char>(c)));
  }
  return out;
}

std::string Cp1251FromUtf8(std::string_view utf8) { return Convert(utf8).text; }

CLosslessText Cp1251FromUtf8Lossless(std::string_view utf8) { return Convert(utf8); }

// The list must be in ascending order of ordinal, as Convert builds it, because next only moves
// forward. Marks come out as "*", not as combining accents.
std::string Utf8FromCp1251Lossless(std::string_view text, const std::vector<CUnmappedChar>& unmapped) {
  std::string out;
  out.reserve(text.size() * 2);
  std::size_t ordinal = 0;
  std::size_t next = 0;
  for (const char c : text) {
    if (c == kStressMark) {
      out += c;
      continue;
    }
    // Drops entries whose place held another byte than "?", so that they do not block the later
    // ones.
    while (next < unmapped.size() && unmapped[next].ordinal < ordinal) {
      ++next;
    }
    if (c == '?' && next < unmapped.size() && unmapped[next].ordinal == ordinal) {
      out += unmapped[next].utf8;
      ++next;
    } else {
      AppendUtf8(out, Cp1251ToUnicode(static_cast<unsigned char>(c)));
    }
    ++ordinal;
  }
  return out;
}
