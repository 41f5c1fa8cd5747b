#pragma once

#include <string>

#include "win/WinDialog.h"

// The description dialog: m_text (cp1251) in a read-only rich-text field.
class CDlgReadme : public CWinDialog {
 public:
  CDlgReadme();
  std::string m_text;

 protected:
  BOOL OnInitDialog() override;
};
