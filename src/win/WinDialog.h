#pragma once

#include <windows.h>

// A dialog built from a template of the resource script. Run modally with
// DoModal; the derived class handles its messages in OnMessage.
class CWinDialog {
 public:
  explicit CWinDialog(int templateId) : m_templateId(templateId) {}
  virtual ~CWinDialog() = default;
  CWinDialog(const CWinDialog&) = delete;
  CWinDialog& operator=(const CWinDialog&) = delete;

  // Shows the dialog over owner until it ends; its result (IDOK, IDCANCEL, ...).
  INT_PTR DoModal(HWND owner);
  HWND GetHwnd() const { return m_hWnd; }

 protected:
  virtual BOOL OnInitDialog() { return TRUE; }
  // A message other than WM_INITDIALOG; TRUE when handled.
  virtual INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // The default OK and Cancel: end the dialog with IDOK or IDCANCEL.
  virtual void OnOK() { EndDialog(m_hWnd, IDOK); }
  virtual void OnCancel() { EndDialog(m_hWnd, IDCANCEL); }
  HWND Item(int id) const { return GetDlgItem(m_hWnd, id); }
  // Creates the dialog without running it (the main window's own loop).
  HWND Create(HWND owner);

  HWND m_hWnd = nullptr;

 private:
  static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  int m_templateId;
};
