#pragma once

#include <string>

#include "win/WinDialog.h"

// "Как правильно ставить ударение?": the stored and the new form of a word
// (cp1251); m_result 1 the stored, 2 the new, 3 both, kTrueStressStop stop
// asking. Esc leaves the preset.
class CDlgAskTrueStress : public CWinDialog {
 public:
  CDlgAskTrueStress();
  int m_result = 3;
  std::string m_stored;
  std::string m_new;

 protected:
  BOOL OnInitDialog() override;
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Answer(int result);
};
