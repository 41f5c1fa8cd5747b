#include "gui/DialogStressAsker.h"

#include "gui/DlgAskStr.h"
#include "gui/DlgAskTrueStress.h"

int CDialogStressAsker::AskLetter(const std::string& word, int preset) {
  CDlgAskStr dlg(m_parent);
  dlg.m_position = 0;
  dlg.m_preset = preset;
  dlg.m_word = word;
  if (dlg.exec() != QDialog::Accepted) {
    return -1;
  }
  return dlg.m_position;
}

int CDialogStressAsker::AskTrueStress(const std::string& stored, const std::string& newForm) {
  CDlgAskTrueStress dlg(m_parent);
  dlg.m_stored = stored;
  dlg.m_new = newForm;
  dlg.m_result = 3;
  dlg.exec();
  return dlg.m_result;
}
