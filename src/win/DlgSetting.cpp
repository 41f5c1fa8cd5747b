/*
 * Copies the options into check boxes on opening and back into m_options on OK; Cancel does not
 * reach that copy.
 */
#include "win/DlgSetting.h"

#include "win/resource.h"

namespace {

// The check boxes of the resource script, top to bottom.
constexpr int kRowBoxes[] = {IDC_SYLLMAKE, IDC_STRESS, IDC_SCHEME, IDC_CHECKSIZE, IDC_ERROR, IDC_STRDLG, IDC_RHYME};

}  // namespace

CDlgSetting::CDlgSetting() : CWinDialog(IDD_SETTINGS) {}

BOOL CDlgSetting::OnInitDialog() {
  for (const COptionField& field : CSettings::Fields()) {
    // field.row indexes kRowBoxes, so a new option needs a box there at its row.
    CheckDlgButton(m_hWnd, kRowBoxes[field.row], m_options.IsOn(field) ? BST_CHECKED : BST_UNCHECKED);
  }
  return TRUE;
}

void CDlgSetting::OnOK() {
  for (const COptionField& field : CSettings::Fields()) {
    m_options.SetOn(field, IsDlgButtonChecked(m_hWnd, kRowBoxes[field.row]) == BST_CHECKED);
  }
  CWinDialog::OnOK();
}
