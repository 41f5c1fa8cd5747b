/*
 * Puts the core's stress questions to the user as modal dialogs. SetWordPlace stores the line and
 * the word's place in it for a later AskLetter, so it has to come first.
 */
#include "win/WinStressAsker.h"

#include "win/DlgAskStr.h"
#include "win/DlgAskTrueStress.h"

int CWinStressAsker::AskLetter(const std::string& word, int preset) {
  CDlgAskStr dlg;
  dlg.m_position = 0;
  dlg.m_preset = preset;
  dlg.m_word = word;
  dlg.m_line = m_line;
  dlg.m_wordBegin = m_wordBegin;
  dlg.m_wordLength = m_wordLength;
  if (dlg.DoModal(m_owner) != IDOK) {
    // An ending other than OK gives -1, whatever position the dialog holds.
    return -1;
  }
  return dlg.m_position;
}

int CWinStressAsker::AskTrueStress(const std::string& stored, const std::string& newForm) {
  CDlgAskTrueStress dlg;
  dlg.m_stored = stored;
  dlg.m_new = newForm;
  // Stays the answer unless the dialog changes it, as DoModal's own result is not used.
  dlg.m_result = 3;
  dlg.DoModal(m_owner);
  return dlg.m_result;
}

void CWinStressAsker::SetWordPlace(const std::string& line, std::size_t begin, std::size_t length) {
  m_line = line;
  m_wordBegin = begin;
  m_wordLength = length;
}
