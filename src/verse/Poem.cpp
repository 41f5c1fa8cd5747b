#include "verse/Poem.h"

#include <algorithm>

#include "common/Cp1251.h"
#include "common/LineBuffer.h"
#include "common/LineSource.h"
#include "common/MessageSink.h"

namespace {

void ShowTooFewLines() {
  static const std::string caption = Cp1251FromUtf8("Ошибка");
  static const std::string text = Cp1251FromUtf8("В тексте должно быть не менее четырех строк");
  ShowMessage(caption, text);
}

}  // namespace

CPoem::~CPoem() { Clear(); }

int CPoem::ReadText(const CLineSource& edit) {
  Clear();
  m_lineCount = edit.GetLineCount();
  m_verseCount = 0;
  if (m_lineCount < 4) {
    ShowTooFewLines();
    Clear();
    return 0;
  }
  for (int i = 0; i < m_lineCount; ++i) {
    auto line = std::make_unique<CObjLine>();
    const int copied = std::clamp(edit.GetLine(i, g_LineBuffer, g_LineBufferSize), 0, g_LineBufferSize);
    g_LineBuffer[copied] = '\0';
    if (line->Parse(std::string(g_LineBuffer, static_cast<std::size_t>(copied))) == 0) {
      Clear();
      return 0;
    }
    if (line->IsVerse() == 1) {
      ++m_verseCount;
    }
    m_lines.push_back(std::move(line));
  }
  if (m_verseCount < 4) {
    ShowTooFewLines();
    Clear();
    return 0;
  }
  return 1;
}

void CPoem::Clear() {
  m_lines.clear();
  if (!m_stanzaSizes.empty()) {
    m_stanzaSizes.clear();
    m_stanzaLength = 0;
  }
}
