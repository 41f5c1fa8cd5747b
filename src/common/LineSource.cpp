/*
 * Cuts a text into owned lines once, at construction, and then hands out bounded copies of them by
 * index.
 */
#include "common/LineSource.h"

#include <algorithm>
#include <cstring>

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      continue;
    }
    lines.emplace_back(text.substr(start, i - start));
    // Steps over the LF of a CR LF pair so it does not end a second, empty line: "a\r\nb" gives
    // two lines, "a\n\rb" three.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
    }
    start = i + 1;
  }
  lines.emplace_back(text.substr(start));
  return lines;
}

CTextLines::CTextLines(std::string_view text) : m_lines(SplitLines(text)) {}

int CTextLines::GetLineCount() const { return static_cast<int>(m_lines.size()); }

int CTextLines::GetLine(int index, char* buffer, int maxChars) const {
  // An index out of range yields 0, the same as an empty line.
  if (index < 0 || index >= GetLineCount() || maxChars <= 0) {
    return 0;
  }
  const std::string& line = m_lines[static_cast<std::size_t>(index)];
  // Cuts by bytes and adds no NUL, so the caller must terminate the buffer at the returned length.
  const std::size_t n = std::min(line.size(), static_cast<std::size_t>(maxChars));
  std::memcpy(buffer, line.data(), n);  // NOLINT(bugprone-not-null-terminated-result): the caller ends it
  return static_cast<int>(n);
}
