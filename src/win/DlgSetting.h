#pragma once

#include "common/Settings.h"
#include "win/WinDialog.h"

// "Установки": one check box per option of the table, in its row.
class CDlgSetting : public CWinDialog {
 public:
  CDlgSetting();
  CSettings m_options;  // shown when the dialog opens, the choice after OK

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
};
