#include "gui/EditLines.h"

#include <algorithm>
#include <cstring>

CEditLines::CEditLines(const QString& text) {
  // Paragraph and line separators of the text edit and plain "\n" all end a
  // line; an empty text is one empty line.
  QString line;
  for (const QChar c : text) {
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QLatin1Char('\n')) {
      m_lines.push_back(Cp1251FromUtf8Lossless(line.toStdString()));
      line.clear();
    } else {
      line += c;
    }
  }
  m_lines.push_back(Cp1251FromUtf8Lossless(line.toStdString()));
}

int CEditLines::GetLineCount() const { return static_cast<int>(m_lines.size()); }

int CEditLines::GetLine(int index, char* buffer, int maxChars) const {
  if (index < 0 || index >= GetLineCount() || maxChars <= 0) {
    return 0;
  }
  const std::string& line = m_lines[static_cast<std::size_t>(index)].text;
  const std::size_t n = std::min(line.size(), static_cast<std::size_t>(maxChars));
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

QString CEditLines::Restore(const std::vector<std::string>& lines) const {
  static const std::vector<CUnmappedChar> kNone;
  QString text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      text += QLatin1Char('\n');
    }
    // A line the core added has nothing to put back.
    const std::vector<CUnmappedChar>& unmapped = i < m_lines.size() ? m_lines[i].unmapped : kNone;
    text += QString::fromStdString(Utf8FromCp1251Lossless(lines[i], unmapped));
  }
  return text;
}
