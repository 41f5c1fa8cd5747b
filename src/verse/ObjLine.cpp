#include "verse/ObjLine.h"

#include "common/Letters.h"

namespace {

constexpr unsigned char kLowerBe = 0xE1;
constexpr unsigned char kOpeningGuillemet = 0xAB;

int IsWordLetter(char c) { return IsLetter(c, 0, 1); }

}  // namespace

std::vector<std::string> TokenizeLine(const std::string& line) {
  std::vector<std::string> tokens;
  std::string token;
  bool inside = true;
  const std::size_t length = line.size();
  for (std::size_t i = 0; i < length; ++i) {
    const char c = line[i];
    const bool letter = IsWordLetter(c) != 0;
    if (inside) {
      token += c;
      if (!letter) {
        inside = false;
      }
      continue;
    }
    if (letter) {
      // The rules in their order; the first and the third have the same effect.
      // NOLINTNEXTLINE(bugprone-branch-clone)
      if (HasVowel(token) == 0) {
        token += c;
        inside = true;
      } else if (IsWordChar(token.back())) {
        token += c;
      } else if (static_cast<unsigned char>(CharToLower(c)) == kLowerBe && i + 1 < length &&
                 IsWordLetter(line[i + 1]) == 0) {
        token += c;
        inside = true;
      } else {
        tokens.push_back(std::move(token));
        token.assign(1, c);
        inside = true;
      }
      continue;
    }
    if (static_cast<unsigned char>(c) == kOpeningGuillemet) {
      tokens.push_back(std::move(token));
      token.assign(1, c);
      inside = true;
      continue;
    }
    token += c;
  }
  tokens.push_back(std::move(token));
  return tokens;
}

CObjLine::~CObjLine() { Clear(); }

int CObjLine::Parse(const std::string& line) {
  m_verse = 0;
  m_text = line;
  if (line.empty() || HasVowel(line) == 0) {
    Clear();
    return 1;
  }
  if (FindMisplacedMark(line) != std::string::npos) {
    return 0;
  }
  const std::vector<std::string> tokens = TokenizeLine(line);
  m_words.reserve(tokens.size());
  for (const std::string& token : tokens) {
    m_words.emplace_back().Create(token);
  }
  m_verse = 1;
  return 1;
}

int CObjLine::GetSyllableCount() const {
  if (m_verse == 0) {
    return 0;
  }
  int count = 0;
  for (const auto& word : m_words) {
    count += word.GetCount();
  }
  return count;
}

std::string CObjLine::GetScheme() const {
  std::string scheme;
  if (m_verse == 0) {
    return scheme;
  }
  for (const auto& word : m_words) {
    for (const auto& syllable : word.m_syllables) {
      scheme += syllable.IsStressed() != 0 ? '/' : '-';
    }
  }
  return scheme;
}

std::string CObjLine::GetSyllable(int index) const {
  if (m_verse == 0) {
    return {};
  }
  if (index >= 0) {
    int k = 0;
    for (const auto& word : m_words) {
      for (const auto& syllable : word.m_syllables) {
        if (k == index) {
          return syllable.GetText();
        }
        ++k;
      }
    }
  }
  return " ";
}

std::string CObjLine::GetText() const {
  if (m_verse == 0) {
    return m_text;
  }
  std::string text;
  text.reserve(m_text.size());
  for (const auto& word : m_words) {
    for (const auto& syllable : word.m_syllables) {
      text += syllable.GetText();
    }
  }
  return text;
}

void CObjLine::Clear() { m_words.clear(); }
