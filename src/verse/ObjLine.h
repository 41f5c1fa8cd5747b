#pragma once

#include <memory>
#include <string>
#include <vector>

#include "verse/ObjWord.h"

// One line of the poem: its stress marks checked, cut into words.
class CObjLine {
 public:
  virtual ~CObjLine();

  // 1 when the line is accepted (verse or not), 0 for a malformed stress mark.
  int Parse(const std::string& line);
  int IsVerse() const { return m_verse; }
  int GetSyllableCount() const;
  std::string GetScheme() const;
  std::string GetSyllable(int index) const;
  std::string GetText() const;
  void Clear();

  std::vector<CObjWord> m_words;
  std::string m_text;
  int m_verse = 0;
  bool m_cut = false;  // the line was longer than the line buffer and was cut
};

// Cuts a line into tokens: a word with what follows it up to the next word.
std::vector<std::string> TokenizeLine(const std::string& line);
