#pragma once

#include <string>
#include <vector>

#include "common/Cp1251.h"
#include "common/LineSource.h"

// The text of the edit field as the core reads it: one cp1251 line per line
// of the field (CR LF, LF or CR end a line), with the characters that cp1251
// lacks kept aside so that Restore puts them back.
class CEditLines : public CLineSource {
 public:
  explicit CEditLines(const std::wstring& text);
  int GetLineCount() const override;
  int GetLine(int index, char* buffer, int maxChars) const override;
  // The lines joined by CR LF.
  std::string GetText() const;
  // The field's text of the changed lines, joined by CR LF.
  std::wstring Restore(const std::vector<std::string>& lines) const;
  const std::vector<CLosslessText>& GetLines() const { return m_lines; }
  // The field's own lines, as it shows them.
  const std::vector<std::wstring>& GetWideLines() const { return m_wide; }

 private:
  std::vector<CLosslessText> m_lines;
  std::vector<std::wstring> m_wide;
};
