/*
 * Converts the core's cp1251 caption and text for the error box.
 */
#include "win/WinMessageSink.h"

#include "win/WinText.h"

void CWinMessageSink::ShowMessage(const std::string& caption, const std::string& text) {
  ShowError(m_owner, WideFromCp1251(caption), WideFromCp1251(text));
}
