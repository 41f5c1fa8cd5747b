/*
 * Passes each question to a modal dialog through its fields and reads the answer back from them.
 */
#include "gui/DialogStressAsker.h"

#include "gui/DlgAskStr.h"
#include "gui/DlgAskTrueStress.h"

int CDialogStressAsker::AskLetter(const std::string& word, int preset) {
  CDlgAskStr dlg(m_parent);
  dlg.m_position = 0;
  dlg.m_preset = preset;
  dlg.m_word = word;
  // The place comes from the latest SetWordPlace call and stays until the next, so set it before
  // each question.
  dlg.m_line = m_line;
  dlg.m_wordBegin = m_wordBegin;
  dlg.m_wordLength = m_wordLength;
  if (dlg.exec() != QDialog::Accepted) {
    return -1;
  }
  return dlg.m_position;
}

int CDialogStressAsker::AskTrueStress(const std::string& stored, const std::string& newForm) {
  CDlgAskTrueStress dlg(m_parent);
  dlg.m_stored = stored;
  dlg.m_new = newForm;
  // Unless the dialog sets another answer, closing it means 3, both forms.
  dlg.m_result = 3;
  dlg.exec();
  return dlg.m_result;
}

void CDialogStressAsker::SetWordPlace(const std::string& line, std::size_t begin, std::size_t length) {
  m_line = line;
  m_wordBegin = begin;
  m_wordLength = length;
}
