#include "win/DlgSetting.h"

#include "win/resource.h"

namespace {

struct CBox {
  int id;
  int CDlgSetting::*member;
};

constexpr CBox kBoxes[] = {
    {IDC_SYLLMAKE, &CDlgSetting::m_syllmake}, {IDC_STRESS, &CDlgSetting::m_stress},
    {IDC_SCHEME, &CDlgSetting::m_scheme},     {IDC_CHECKSIZE, &CDlgSetting::m_checksize},
    {IDC_ERROR, &CDlgSetting::m_error},       {IDC_STRDLG, &CDlgSetting::m_strdlg},
    {IDC_RHYME, &CDlgSetting::m_rhyme},
};

}  // namespace

CDlgSetting::CDlgSetting() : CWinDialog(IDD_SETTINGS) {}

BOOL CDlgSetting::OnInitDialog() {
  for (const CBox& box : kBoxes) {
    CheckDlgButton(m_hWnd, box.id, this->*box.member != 0 ? BST_CHECKED : BST_UNCHECKED);
  }
  return TRUE;
}

void CDlgSetting::OnOK() {
  for (const CBox& box : kBoxes) {
    this->*box.member = IsDlgButtonChecked(m_hWnd, box.id) == BST_CHECKED ? 1 : 0;
  }
  CWinDialog::OnOK();
}
