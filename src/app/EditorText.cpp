/*
 * Keeps a poem both as cp1251 lines for the core and as what is needed to turn such lines back
 * into the text they came from. Construction splits the converted text into lines and line ends;
 * Restore and Encode later pair the core's lines with those ends by index. The free functions take
 * a cp1251 offset of a mark to its column in the editor.
 */
#include "app/EditorText.h"

#include <algorithm>

#include "common/Letters.h"
#include "common/LineBuffer.h"

namespace {

// The line end after each line of text but the last, as CTextLines splits it.
std::vector<std::string> LineEnds(std::string_view text) {
  std::vector<std::string> ends;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ends.emplace_back("\r\n");
      ++i;
    } else if (text[i] == '\r' || text[i] == '\n') {
      ends.emplace_back(1, text[i]);
    }
  }
  return ends;
}

}  // namespace

// Members are initialised in declaration order, so m_text already holds the text when m_lines and
// m_ends are built from it.
CEditorText::CEditorText(CLosslessText text, bool utf8, bool byteOrderMark)
    : m_text(std::move(text)),
      m_lines(m_text.text),
      m_ends(LineEnds(m_text.text)),
      m_utf8(utf8),
      m_byteOrderMark(byteOrderMark) {}

CEditorText::CEditorText(std::string_view utf8) : CEditorText(Cp1251FromUtf8Lossless(utf8), true, false) {}

CEditorText CEditorText::FromFile(std::string_view bytes, CTextEncoding encoding) {
  if (!ReadsAsUtf8(bytes, encoding)) {
    return {CLosslessText{std::string(bytes), {}}, false, false};
  }
  // Moves bytes past the mark, so it has to run before the conversion.
  const bool byteOrderMark = SkipByteOrderMark(bytes);
  return {Cp1251FromUtf8Lossless(bytes), true, byteOrderMark};
}

int CEditorText::GetLineCount() const { return m_lines.GetLineCount(); }

int CEditorText::GetLine(int index, char* buffer, int maxChars) const {
  return m_lines.GetLine(index, buffer, maxChars);
}

std::string CEditorText::Join(const std::vector<std::string>& lines) const {
  std::string text;
  text.reserve(m_text.text.size() + m_text.text.size() / 4);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += lines[i];
    if (i < m_ends.size()) {
      text += m_ends[i];
    }
  }
  return text;
}

std::string CEditorText::Restore(const std::vector<std::string>& lines) const {
  // The remembered characters belong to the whole text, so the lines are joined first.
  return Utf8FromCp1251Lossless(Join(lines), m_text.unmapped);
}

std::string CEditorText::Encode(const std::vector<std::string>& lines) const {
  if (!m_utf8) {
    return Join(lines);
  }
  return std::string(m_byteOrderMark ? kUtf8ByteOrderMark : "") + Restore(lines);
}

int MarkColumn(std::string_view utf8Line, std::size_t offset) {
  int column = 0;
  for (std::size_t i = 0; i < utf8Line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8Line[i]);
    // The part before each "*" is measured in cp1251: in "Сн*ег" it is 4 bytes of UTF-8 but 2 of
    // cp1251, so offset 2 gives column 2.
    if (byte == '*' && Cp1251FromUtf8Lossless(utf8Line.substr(0, i)).text.size() == offset) {
      return column;
    }
    // A lead byte starts a character: four bytes make two code units.
    if ((byte & 0xC0U) != 0x80U) {
      column += byte >= 0xF0 ? 2 : 1;
    }
  }
  return -1;
}

int MisplacedMarkColumn(const CEditorText& text, std::string_view utf8Line, int index) {
  if (index < 0 || index >= text.GetLineCount()) {
    return -1;
  }
  std::string cut = text.Lines()[static_cast<std::size_t>(index)];
  // Only the end is cut, so an offset found here also holds in the full line.
  cut.resize(std::min<std::size_t>(cut.size(), g_LineBufferSize));
  const std::size_t offset = FindMisplacedMark(cut);
  return offset == std::string::npos ? -1 : MarkColumn(utf8Line, offset);
}
