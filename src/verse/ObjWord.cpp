#include "verse/ObjWord.h"

#include <algorithm>

#include "common/Letters.h"

namespace {

constexpr unsigned char kSoftSign = 0xFC;
constexpr unsigned char kHardSign = 0xFA;

bool IsSign(char c) {
  const auto lower = static_cast<unsigned char>(CharToLower(c));
  return lower == kSoftSign || lower == kHardSign;
}

}  // namespace

void CObjWord::Create(const std::string& token) {
  const std::size_t length = token.size();
  if (length == 0) {
    Clear();
    return;
  }
  const auto close = [this](std::string& buffer, int stressed) {
    m_syllables.emplace_back().Create(buffer, stressed);
    buffer.clear();
  };
  if (HasVowel(token) == 0) {
    std::string whole = token;
    close(whole, HasStressMark(token));
    return;
  }

  m_syllables.reserve(m_syllables.size() + static_cast<std::size_t>(std::count_if(
                                               token.begin(), token.end(), [](char c) { return IsVowel(c) != 0; })));
  std::string buffer;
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
        close(buffer, stressed);
        stressed = (j > 0 && token[j - 1] == kStressMark) ? 1 : 0;
      }
      buffer += c;
      bufferHasVowel = true;
      if (last) {
        close(buffer, stressed);
      }
      continue;
    }
    if (last) {
      buffer += c;
      close(buffer, stressed);
      continue;
    }
    if (!bufferHasVowel) {
      buffer += c;
      stressed = 0;
      continue;
    }
    if (IsSign(c)) {
      buffer += c;
      continue;
    }
    const char next = token[j + 1];
    if (IsVowel(next) != 0 || next == kStressMark) {
      close(buffer, stressed);
      buffer = c;
      bufferHasVowel = false;
      stressed = 0;
      continue;
    }
    buffer += c;
  }
  // Only a token ending in a stray mark leaves text behind; keep it.
  if (!buffer.empty()) {
    close(buffer, stressed);
  }
}

int CObjWord::GetCount() const { return static_cast<int>(m_syllables.size()); }

void CObjWord::Clear() { m_syllables.clear(); }
