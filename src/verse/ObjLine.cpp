#include "verse/ObjLine.h"

#include "common/Letters.h"

namespace {

constexpr unsigned char kLowerBe = 0xE1;
constexpr unsigned char kOpeningGuillemet = 0xAB;

// A letter or the stress mark: IsLetter(c, 0, 1) by the table of word characters.
int IsWordLetter(char c) { return IsWordChar(c) && c != '-' ? 1 : 0; }

// Calls take(begin, end) for each token of the line in turn: the tokens are
// the pieces of the line from its start to its end.
template <typename Take>
void ForEachToken(const std::string& line, Take take) {
  std::size_t start = 0;
  bool vowel = false;  // the token so far has a vowel
  bool inside = true;
  const std::size_t length = line.size();
  for (std::size_t i = 0; i < length; ++i) {
    const char c = line[i];
    const bool letter = IsWordLetter(c) != 0;
    if (inside) {
      vowel = vowel || IsVowel(c) != 0;
      if (!letter) {
        inside = false;
      }
      continue;
    }
    if (letter) {
      // The rules in their order: a letter joins a token without a vowel, a
      // word going on, or a lone б after it; else it starts the next token.
      if (!vowel) {
        vowel = IsVowel(c) != 0;
        inside = true;
      } else if (IsWordChar(line[i - 1])) {
        // The word goes on after its own last character.
      } else if (static_cast<unsigned char>(CharToLower(c)) == kLowerBe && i + 1 < length &&
                 IsWordLetter(line[i + 1]) == 0) {
        inside = true;
      } else {
        take(start, i);
        start = i;
        vowel = IsVowel(c) != 0;
        inside = true;
      }
      continue;
    }
    if (static_cast<unsigned char>(c) == kOpeningGuillemet) {
      take(start, i);
      start = i;
      vowel = false;
      inside = true;
      continue;
    }
  }
  take(start, length);
}

}  // namespace

std::vector<std::string> TokenizeLine(const std::string& line) {
  std::vector<std::string> tokens;
  ForEachToken(line, [&](std::size_t begin, std::size_t end) { tokens.push_back(line.substr(begin, end - begin)); });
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
  std::size_t count = 0;
  ForEachToken(line, [&count](std::size_t, std::size_t) { ++count; });
  m_words.reserve(count);
  ForEachToken(line, [&](std::size_t begin, std::size_t end) {
    m_words.emplace_back().Create(std::string_view(line).substr(begin, end - begin));
  });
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
