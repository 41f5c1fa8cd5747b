#pragma once

#include <string>
#include <string_view>
#include <vector>

// The lines of the edit field as the text intake reads them: a line count and
// a copy of one line, without its line break, cut to at most maxChars bytes.
class CLineSource {
 public:
  virtual ~CLineSource() = default;
  virtual int GetLineCount() const = 0;
  // Copies at most maxChars bytes of line index into buffer; returns the number copied.
  virtual int GetLine(int index, char* buffer, int maxChars) const = 0;
};

// A cp1251 text split into lines as the edit field splits it: CR LF, LF and a
// lone CR each end a line; an empty text is one empty line, and a text that
// ends with a line break has an empty last line.
class CTextLines : public CLineSource {
 public:
  explicit CTextLines(std::string_view text);
  int GetLineCount() const override;
  int GetLine(int index, char* buffer, int maxChars) const override;
  const std::vector<std::string>& Lines() const { return m_lines; }

 private:
  std::vector<std::string> m_lines;
};

// Splits a text into lines by the rules of CTextLines.
std::vector<std::string> SplitLines(std::string_view text);
