/*
 * Routes a dialog's window messages to virtual methods of the object that opened it. DoModal and
 * Create pass this along, DialogProc stores it in DWLP_USER at WM_INITDIALOG and reads it back for
 * later messages. m_hWnd is set before OnInitDialog runs, so Item works there, and the object must
 * outlive its window.
 */
#include "win/WinDialog.h"

#include <algorithm>

namespace {

// A dialog over its owner stands in the middle of it, inside the owner's screen.
void CentreOnOwner(HWND dialog) {
  HWND owner = GetWindow(dialog, GW_OWNER);
  if (owner == nullptr || IsIconic(owner) != 0) {
    return;
  }
  RECT outer{};
  RECT own{};
  GetWindowRect(owner, &outer);
  GetWindowRect(dialog, &own);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  const LONG width = own.right - own.left;
  const LONG height = own.bottom - own.top;
  LONG left = outer.left + (outer.right - outer.left - width) / 2;
  LONG top = outer.top + (outer.bottom - outer.top - height) / 2;
  // The maximum comes last, so a dialog larger than the work area keeps its top left corner
  // visible. With a work area of 0 to 1920, a width of 400 and a wanted left of 1700, the result
  // is 1520.
  left = std::max(work.left, std::min(left, work.right - width));
  top = std::max(work.top, std::min(top, work.bottom - height));
  SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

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
    const BOOL focus = self->OnInitDialog();
    // Runs after OnInitDialog, so a size changed there is counted.
    CentreOnOwner(hwnd);
    return focus;
  }
  auto* self = reinterpret_cast<CWinDialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
  // Messages such as WM_SETFONT arrive before WM_INITDIALOG, while DWLP_USER is still zero.
  if (self == nullptr) {
    return FALSE;
  }
  const INT_PTR handled = self->OnMessage(message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    self->m_hWnd = nullptr;
  }
  return handled;
}
