/*
 * Tests a text's size against both limits, which are themselves allowed, and words the refusal.
 */
#include "verse/PoemLimits.h"

#include "common/Cp1251.h"
#include "common/TextFile.h"

CTextRefusal CheckPoemSize(int lines, std::size_t bytes) {
  CTextRefusal refusal;
  if (lines <= kMaxPoemLines && bytes <= kMaxPoemBytes) {
    return refusal;
  }
  refusal.kind = CTextRefusal::EKind::TooLong;
  refusal.caption = Cp1251FromUtf8("Слишком длинный текст");
  // Lines are named first when both limits are exceeded. For characters only the limit is given,
  // as a caller may stop counting once past it.
  const std::string size = lines > kMaxPoemLines
                               ? Cp1251FromUtf8("Строк в тексте: ") + IntToString(lines)
                               : Cp1251FromUtf8("Знаков в тексте больше ") + std::to_string(kMaxPoemBytes);
  refusal.text = size + Cp1251FromUtf8(". Программа берёт стихотворения не длиннее ") + IntToString(kMaxPoemLines) +
                 Cp1251FromUtf8(" строк и ") + std::to_string(kMaxPoemBytes) +
                 Cp1251FromUtf8(" знаков: разделите текст на части.");
  return refusal;
}
