/*
 * Splits the field's text into lines kept in two parallel lists, the wide original and its cp1251
 * form with the unmapped characters. The core reads the cp1251 lines through GetLine or GetText,
 * and Restore joins its changed lines with the kept characters by line index.
 */
#include "win/EditLines.h"

#include <algorithm>
#include <cstring>

#include "common/WinError.h"

CEditLines::CEditLines(const std::wstring& text) {
  std::wstring line;
  // Runs one step past the end to store the last line: empty text gives one empty line, "a\r\n"
  // gives "a" and an empty one.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == L'\n' || text[i] == L'\r') {
      m_wide.push_back(line);
      m_lines.push_back(Cp1251FromUtf8Lossless(Utf8FromWide(line)));
      line.clear();
      // Skips the LF of a CR LF pair, which would otherwise add an empty line.
      if (i + 1 < text.size() && text[i] == L'\r' && text[i + 1] == L'\n') {
        ++i;
      }
    } else {
      line += text[i];
    }
  }
}

int CEditLines::GetLineCount() const { return static_cast<int>(m_lines.size()); }

int CEditLines::GetLine(int index, char* buffer, int maxChars) const {
  if (index < 0 || index >= GetLineCount() || maxChars <= 0) {
    return 0;
  }
  const std::string& line = m_lines[static_cast<std::size_t>(index)].text;
  const std::size_t n = std::min(line.size(), static_cast<std::size_t>(maxChars));
  // Writes no terminating zero; the caller relies on the returned count.
  std::memcpy(buffer, line.data(), n);
  return static_cast<int>(n);
}

std::string CEditLines::GetText() const {
  std::string text;
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    if (i > 0) {
      text += "\r\n";
    }
    text += m_lines[i].text;
  }
  return text;
}

std::wstring CEditLines::Restore(const std::vector<std::string>& lines) const {
  static const std::vector<CUnmappedChar> kNone;
  std::wstring text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      text += L"\r\n";
    }
    // A line the core added has nothing to put back.
    const std::vector<CUnmappedChar>& unmapped = i < m_lines.size() ? m_lines[i].unmapped : kNone;
    text += WideFromUtf8(Utf8FromCp1251Lossless(lines[i], unmapped));
  }
  return text;
}
