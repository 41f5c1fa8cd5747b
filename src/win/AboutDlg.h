#pragma once

#include "win/WinDialog.h"

// "About Ritmovid": the icon, the version and one line of what the program does.
class CAboutDlg : public CWinDialog {
 public:
  CAboutDlg();
};
