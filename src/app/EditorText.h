#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/Cp1251.h"
#include "common/LineSource.h"
#include "common/TextEncoding.h"

// A poem as the core reads it, one cp1251 line per line, from the editor's
// text or from a file's bytes. Characters that cp1251 lacks stand as "?" for
// the core and are remembered, together with each line's own line end, so
// that lines that come back with stress marks added or removed turn back into
// exactly the text they came from.
class CEditorText : public CLineSource {
 public:
  // The editor's text in UTF-8: CR LF, LF and CR end a line; an empty text
  // is one empty line.
  explicit CEditorText(std::string_view utf8);
  // A poem file's bytes: UTF-8 (a byte-order mark skipped) when ReadsAsUtf8,
  // cp1251 otherwise. Encode writes it back the same way.
  static CEditorText FromFile(std::string_view bytes, CTextEncoding encoding);

  int GetLineCount() const override;
  int GetLine(int index, char* buffer, int maxChars) const override;

  // The lines in cp1251, without their line ends.
  const std::vector<std::string>& Lines() const { return m_lines.Lines(); }
  // The whole text in cp1251 with its own line ends.
  const std::string& Cp1251() const { return m_text.text; }

  // Lines that came from these (one per line, in order, marks added or
  // removed) joined by this text's line ends, in UTF-8.
  std::string Restore(const std::vector<std::string>& lines) const;
  // The same in the encoding the text was read in, a byte-order mark kept.
  std::string Encode(const std::vector<std::string>& lines) const;

 private:
  CEditorText(CLosslessText text, bool utf8, bool byteOrderMark);
  std::string Join(const std::vector<std::string>& lines) const;

  CLosslessText m_text;
  CTextLines m_lines;
  std::vector<std::string> m_ends;  // the line end after each line but the last
  bool m_utf8 = true;
  bool m_byteOrderMark = false;
};

// The column, in UTF-16 code units, of the "*" in an editor's line (UTF-8)
// that stands at byte offset of the line as the core reads it (cp1251); -1
// when no "*" stands there.
int MarkColumn(std::string_view utf8Line, std::size_t offset);

// The column, in UTF-16 code units, of the misplaced "*" that the check
// refused in line index of the text (utf8Line: that line as the editor holds
// it), as the line buffer cuts the line; -1 when there is none.
int MisplacedMarkColumn(const CEditorText& text, std::string_view utf8Line, int index);
