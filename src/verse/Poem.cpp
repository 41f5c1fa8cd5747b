/*
 * Reads a text line by line through the shared g_LineBuffer into parsed lines, or returns a
 * refusal that says what stopped it. ReadText checks the line count first, then for each line the
 * cut mark, the running size and the parse, and last the number of verse lines. The helpers above
 * it build the refusals, with messages in cp1251.
 */
#include "verse/Poem.h"

#include <algorithm>

#include "common/Cp1251.h"
#include "common/Letters.h"
#include "common/LineBuffer.h"
#include "common/LineSource.h"
#include "common/TextFile.h"
#include "verse/PoemLimits.h"

namespace {

CTextRefusal TooFewLines() {
  CTextRefusal refusal;
  refusal.kind = CTextRefusal::EKind::TooFewLines;
  refusal.caption = Cp1251FromUtf8("Ошибка");
  refusal.text = Cp1251FromUtf8("В тексте должно быть не менее четырех строк");
  return refusal;
}

// A line longer than the buffer, cut between a stress mark and its vowel: the
// mark is not the user's fault, the length is.
bool IsMarkCutFromItsVowel(const CLineSource& edit, int index, int copied) {
  // Only a full buffer can have lost the rest of its line.
  if (copied != g_LineBufferSize) {
    return false;
  }
  const std::string cut(g_LineBuffer, static_cast<std::size_t>(copied));
  // The fault must be the very last byte kept; a mark misplaced elsewhere is left to Parse.
  if (HasVowel(cut) == 0 || FindMisplacedMark(cut) != cut.size() - 1) {
    return false;
  }
  char longer[g_LineBufferSize + 1];
  // One byte more than the buffer takes is read, so that longer[g_LineBufferSize] is the first
  // character cut off.
  return edit.GetLine(index, longer, g_LineBufferSize + 1) > g_LineBufferSize && IsVowel(longer[g_LineBufferSize]) != 0;
}

CTextRefusal LineTooLong(int index) {
  CTextRefusal refusal;
  refusal.kind = CTextRefusal::EKind::LineTooLong;
  refusal.line = index;
  // The mark is the last byte that fitted. The line is 0-based here, while the message counts from
  // 1.
  refusal.column = g_LineBufferSize - 1;
  refusal.caption = Cp1251FromUtf8("Слишком длинная строка");
  refusal.text = Cp1251FromUtf8("Строка ") + IntToString(index + 1) + Cp1251FromUtf8(" длиннее ") +
                 IntToString(g_LineBufferSize) + Cp1251FromUtf8(" знаков: читаются только первые ") +
                 IntToString(g_LineBufferSize) +
                 Cp1251FromUtf8(
                     ", и они кончаются знаком \"*\", а его гласная отрезана. "
                     "Разбейте строку на две.");
  return refusal;
}

CTextRefusal MisplacedMark(int index, const std::string& line) {
  CTextRefusal refusal;
  refusal.kind = CTextRefusal::EKind::MisplacedMark;
  refusal.line = index;
  refusal.column = static_cast<int>(FindMisplacedMark(line));
  refusal.caption = Cp1251FromUtf8("Неправильно поставлено ударение");
  refusal.text = line;
  return refusal;
}

}  // namespace

CTextRefusal CPoem::ReadText(const CLineSource& edit) {
  Clear();
  m_lineCount = edit.GetLineCount();
  m_verseCount = 0;
  // Blank lines count here; the verse count after the loop is the stricter test.
  if (m_lineCount < 4) {
    Clear();
    return TooFewLines();
  }
  // The empty line after a last line break is no line of the poem (looked
  // at only when it matters, so that the intake reads the lines in order).
  char last[1];
  // With the limit at 20000, a count of 20001 whose last line is empty passes as 20000.
  const int lines = m_lineCount - (m_lineCount > kMaxPoemLines && edit.GetLine(m_lineCount - 1, last, 1) == 0 ? 1 : 0);
  if (CTextRefusal tooLong = CheckPoemSize(lines, 0); tooLong.IsRefused()) {
    return tooLong;
  }
  std::size_t bytes = 0;
  for (int i = 0; i < m_lineCount; ++i) {
    auto line = std::make_unique<CObjLine>();
    // The result serves as an index and a length below, so it is held within 0 and the buffer
    // size.
    const int copied = std::clamp(edit.GetLine(i, g_LineBuffer, g_LineBufferSize), 0, g_LineBufferSize);
    g_LineBuffer[copied] = '\0';
    // This comes before Parse, so that a mark parted from its vowel is reported as a long line and
    // not as a misplaced mark.
    if (IsMarkCutFromItsVowel(edit, i, copied)) {
      Clear();
      return LineTooLong(i);
    }
    bytes += static_cast<std::size_t>(copied);
    // The line count has already passed, so only the bytes can refuse here, and reading stops at
    // the line that goes over.
    if (CTextRefusal tooLong = CheckPoemSize(lines, bytes); tooLong.IsRefused()) {
      Clear();
      return tooLong;
    }
    std::string text(g_LineBuffer, static_cast<std::size_t>(copied));
    // A full buffer may be an exact fit: only a line at least one byte longer sets m_cut.
    if (copied == g_LineBufferSize) {
      char longer[g_LineBufferSize + 1];
      line->m_cut = edit.GetLine(i, longer, g_LineBufferSize + 1) > g_LineBufferSize;
    }
    if (line->Parse(text) == 0) {
      Clear();
      return MisplacedMark(i, text);
    }
    // Lines that are not verse are stored too; they just do not count towards the four.
    if (line->IsVerse() == 1) {
      ++m_verseCount;
    }
    m_lines.push_back(std::move(line));
  }
  if (m_verseCount < 4) {
    // Enough lines, too few of them verse: say that only lines with a vowel count.
    CTextRefusal refusal = TooFewLines();
    refusal.hint = m_verseCount == 0
                       ? Cp1251FromUtf8("Ни в одной строке нет русской гласной: считаются только строки с ними.")
                       : Cp1251FromUtf8("Строк с русскими гласными — ") + IntToString(m_verseCount) +
                             Cp1251FromUtf8(": считаются только они.");
    Clear();
    return refusal;
  }
  return {};
}

// Empties the lines only: m_lineCount and m_verseCount keep their values until the next ReadText.
void CPoem::Clear() { m_lines.clear(); }

int CPoem::GetMaxSyllableCount() const {
  int most = 0;
  for (const auto& line : m_lines) {
    most = std::max(most, line->GetSyllableCount());
  }
  return most;
}
