#include "verse/Poem.h"

#include <algorithm>

#include "common/Cp1251.h"
#include "common/Letters.h"
#include "common/LineBuffer.h"
#include "common/LineSource.h"
#include "common/MessageSink.h"
#include "common/TextFile.h"

namespace {

void ShowTooFewLines() {
  static const std::string caption = Cp1251FromUtf8("Ошибка");
  static const std::string text = Cp1251FromUtf8("В тексте должно быть не менее четырех строк");
  ShowMessage(caption, text);
}

// A line longer than the buffer, cut between a stress mark and its vowel: the
// mark is not the user's fault, the length is.
bool IsMarkCutFromItsVowel(const CLineSource& edit, int index, int copied) {
  if (copied != g_LineBufferSize) {
    return false;
  }
  const std::string cut(g_LineBuffer, static_cast<std::size_t>(copied));
  if (HasVowel(cut) == 0 || FindMisplacedMark(cut) != cut.size() - 1) {
    return false;
  }
  char longer[g_LineBufferSize + 1];
  return edit.GetLine(index, longer, g_LineBufferSize + 1) > g_LineBufferSize && IsVowel(longer[g_LineBufferSize]) != 0;
}

void ShowLineTooLong(int index) {
  static const std::string caption = Cp1251FromUtf8("Слишком длинная строка");
  ShowMessage(caption, Cp1251FromUtf8("Строка ") + IntToString(index + 1) + Cp1251FromUtf8(" длиннее ") +
                           IntToString(g_LineBufferSize) + Cp1251FromUtf8(" знаков: читаются только первые ") +
                           IntToString(g_LineBufferSize) +
                           Cp1251FromUtf8(", и они кончаются знаком \"*\", а его гласная отрезана. "
                                          "Разбейте строку на две."));
}

}  // namespace

CPoem::~CPoem() { Clear(); }

int CPoem::ReadText(const CLineSource& edit) {
  Clear();
  m_lineCount = edit.GetLineCount();
  m_verseCount = 0;
  m_errorLine = -1;
  if (m_lineCount < 4) {
    ShowTooFewLines();
    Clear();
    return 0;
  }
  for (int i = 0; i < m_lineCount; ++i) {
    auto line = std::make_unique<CObjLine>();
    const int copied = std::clamp(edit.GetLine(i, g_LineBuffer, g_LineBufferSize), 0, g_LineBufferSize);
    g_LineBuffer[copied] = '\0';
    if (IsMarkCutFromItsVowel(edit, i, copied)) {
      ShowLineTooLong(i);
      m_errorLine = i;
      Clear();
      return 0;
    }
    if (line->Parse(std::string(g_LineBuffer, static_cast<std::size_t>(copied))) == 0) {
      m_errorLine = i;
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
