/*
 * Ties a dialog window to its C++ object: both creation calls pass the object's address,
 * DialogProc stores it in the window at WM_INITDIALOG, and later messages go through it to the
 * virtual methods. The object must therefore outlive its window.
 */
#include "win/WinDialog.h"

INT_PTR CWinDialog::DoModal(HWND owner) {
  return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_templateId), owner, &CWinDialog::DialogProc,
                         reinterpret_cast<LPARAM>(this));
}

HWND CWinDialog::Create(HWND owner) {
  return CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_templateId), owner, &CWinDialog::DialogProc,
                            reinterpret_cast<LPARAM>(this));
}

INT_PTR CWinDialog::OnMessage(UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  if (message == WM_COMMAND) {
    switch (LOWORD(wParam)) {
      case IDOK:
        OnOK();
        return TRUE;
      case IDCANCEL:
        OnCancel();
        return TRUE;
      default:
        break;
    }
  }
  return FALSE;
}

INT_PTR CALLBACK CWinDialog::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<CWinDialog*>(lParam);
    SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
    self->m_hWnd = hwnd;
    return self->OnInitDialog();
  }
  auto* self = reinterpret_cast<CWinDialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
  // Some messages, such as WM_SETFONT, arrive before WM_INITDIALOG, when no object is stored yet.
  if (self == nullptr) {
    return FALSE;
  }
  const INT_PTR handled = self->OnMessage(message, wParam, lParam);
  // This is the window's last message, so the handle is cleared only after OnMessage could use it.
  if (message == WM_NCDESTROY) {
    self->m_hWnd = nullptr;
  }
  return handled;
}
