#pragma once

#include "win/WinDialog.h"

// "Установки": one check box per option; the members hold 0 or 1.
class CDlgSetting : public CWinDialog {
 public:
  CDlgSetting();
  int m_checksize = 0;
  int m_error = 0;
  int m_scheme = 0;
  int m_syllmake = 0;
  int m_stress = 0;
  int m_strdlg = 0;
  int m_rhyme = 0;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
};
