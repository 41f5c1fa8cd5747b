#pragma once

#include <QString>
#include <string>
#include <vector>

#include "common/Cp1251.h"
#include "common/LineSource.h"

// The text of the edit field as the core reads it: one cp1251 line per line
// of the field. Characters cp1251 cannot hold are remembered per line, so
// lines that come back with stress marks added or removed convert back to
// exactly what the user typed.
class CEditLines : public CLineSource {
 public:
  // text as the text edit holds it (QTextDocument::toRawText: no character replaced).
  explicit CEditLines(const QString& text);

  int GetLineCount() const override;
  int GetLine(int index, char* buffer, int maxChars) const override;

  const std::vector<CLosslessText>& GetLines() const { return m_lines; }
  // The whole text in cp1251, lines joined by CR LF.
  std::string GetText() const;
  // Converts lines back (one per line of this text, in order) and joins them.
  QString Restore(const std::vector<std::string>& lines) const;

 private:
  std::vector<CLosslessText> m_lines;
};
