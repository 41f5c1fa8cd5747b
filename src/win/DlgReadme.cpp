/*
 * Fills the text field from m_text, which must be set beforehand.
 */
#include "win/DlgReadme.h"

#include "win/WinText.h"
#include "win/resource.h"

CDlgReadme::CDlgReadme() : CWinDialog(IDD_README) {}

BOOL CDlgReadme::OnInitDialog() {
  SetDlgItemTextW(m_hWnd, IDC_README_TEXT, WideFromCp1251(m_text).c_str());
  return TRUE;
}
