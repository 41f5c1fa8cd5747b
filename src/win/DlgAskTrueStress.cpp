/*
 * Shows two forms of a word and turns the clicked button into a number in m_result. OnMessage maps
 * the buttons to Answer, which closes the dialog; other messages go to the base class.
 */
#include "win/DlgAskTrueStress.h"

#include "common/StressAsker.h"
#include "win/WinText.h"
#include "win/resource.h"

CDlgAskTrueStress::CDlgAskTrueStress() : CWinDialog(IDD_ASKTRUESTRESS) {}

BOOL CDlgAskTrueStress::OnInitDialog() {
  SetDlgItemTextW(m_hWnd, IDC_STORED, WideFromCp1251(m_stored).c_str());
  SetDlgItemTextW(m_hWnd, IDC_NEW, WideFromCp1251(m_new).c_str());
  return TRUE;
}

INT_PTR CDlgAskTrueStress::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case IDC_ONLY_STORED:
        Answer(1);
        return TRUE;
      case IDC_ONLY_NEW:
        Answer(2);
        return TRUE;
      case IDC_BOTH:
        Answer(3);
        return TRUE;
      case IDC_STOP_ASKING:
        Answer(kTrueStressStop);
        return TRUE;
      default:
        break;
    }
  }
  return CWinDialog::OnMessage(message, wParam, lParam);
}

// Ends with IDOK for every button, "stop asking" included, so the caller must look at m_result to
// tell them apart.
void CDlgAskTrueStress::Answer(int result) {
  m_result = result;
  EndDialog(m_hWnd, IDOK);
}
