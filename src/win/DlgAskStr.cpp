/*
 * Lets the user pick the stressed letter of a word by clicking it or its box. OnInitDialog fits a
 * fixed row of cells and boxes to the word, narrows the dialog and ticks the offered letter.
 * Clicks on boxes arrive through OnMessage and clicks on letters through CellProc; both end in
 * ChooseLetter, while OnOK takes the preset. The caller fills the public fields before the dialog
 * opens, as they are read while it is set up and drawn.
 */
#include "win/DlgAskStr.h"

// clang-format off
#include <windows.h>  // before the headers that need it
// clang-format on
#include <commctrl.h>

#include <algorithm>

#include "app/Messages.h"
#include "common/Letters.h"
#include "common/WinError.h"
#include "win/WinText.h"
#include "win/resource.h"

namespace {

// Cell and box ids each go up in steps of two; OnMessage reverses the formula for boxes.
int CellId(int i) { return IDC_LETTER_FIRST + 2 * i; }
int BoxId(int i) { return IDC_BOX_FIRST + 2 * i; }

int TextWidth(HDC dc, const std::wstring& text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

// Cuts text to width, from the left (keeping its end) or from the right,
// marking the cut with an ellipsis.
std::wstring Elide(HDC dc, std::wstring text, int width, bool fromLeft) {
  if (TextWidth(dc, text) <= width) {
    return text;
  }
  // Drops one character at a time and measures again with the ellipsis. When not even the ellipsis
  // fits, the result is empty. Widths are those of the font selected in dc, so the caller selects
  // it first.
  while (!text.empty()) {
    if (fromLeft) {
      text.erase(0, 1);
    } else {
      text.pop_back();
    }
    std::wstring shown = fromLeft ? L"\u2026" + text : text + L"\u2026";
    if (TextWidth(dc, shown) <= width) {
      return shown;
    }
  }
  return text;
}

}  // namespace

CDlgAskStr::CDlgAskStr() : CWinDialog(IDD_ASKSTR) {}

BOOL CDlgAskStr::OnInitDialog() {
  // Letters past the 64th have no cell and are not shown.
  const int n = static_cast<int>(std::min<std::size_t>(m_word.size(), kCells));
  // End 20 pixels right of the cell after the word or of the Cancel button,
  // whichever lies farther right; never wider than the template.
  RECT dialog{};
  GetWindowRect(m_hWnd, &dialog);
  // A word that fills the whole row has no cell after it to measure from.
  if (n < kCells) {
    RECT cell{};
    RECT cancel{};
    GetWindowRect(Item(CellId(n)), &cell);
    GetWindowRect(Item(IDCANCEL), &cancel);
    // With the dialog's right edge at 600, the cell's at 400 and the button's at 300, d is 200 and
    // the edge moves to 420.
    const LONG d = std::min(dialog.right - cell.right, dialog.right - cancel.right);
    if (d > 20) {
      dialog.right -= d - 20;
      MoveWindow(m_hWnd, dialog.left, dialog.top, dialog.right - dialog.left, dialog.bottom - dialog.top, TRUE);
    }
  }
  ShowWindow(Item(IDCANCEL), SW_HIDE);
  ShowWindow(Item(IDOK), SW_HIDE);
  // The line and the keys stretch to the dialog's new width.
  RECT client{};
  GetClientRect(m_hWnd, &client);
  for (const int id : {IDC_WORD_LINE, IDC_KEYS}) {
    RECT rect{};
    GetWindowRect(Item(id), &rect);
    // A RECT is passed as two points, turning screen coordinates into client ones.
    MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
    // The right margin is made equal to the left: a client width of 400 and a left edge of 10 give
    // 380.
    SetWindowPos(Item(id), nullptr, 0, 0, client.right - 2 * rect.left, rect.bottom - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER);
  }
  // An offered letter stands ticked, and Enter accepts it.
  const bool offered = m_preset >= 1 && m_preset <= n && IsVowel(m_word[static_cast<std::size_t>(m_preset) - 1]) != 0;
  SetDlgItemTextW(m_hWnd, IDC_KEYS, WideFromUtf8(offered ? kAskKeysOffered : kAskKeys).c_str());
  HWND focus = nullptr;
  for (int i = 0; i < kCells; ++i) {
    HWND cell = Item(CellId(i));
    HWND box = Item(BoxId(i));
    SendMessageW(cell, EM_SETREADONLY, TRUE, 0);
    CheckDlgButton(m_hWnd, BoxId(i), BST_UNCHECKED);
    if (i < n) {
      const char letter = m_word[static_cast<std::size_t>(i)];
      SetWindowTextW(cell, WideFromCp1251(std::string(1, letter)).c_str());
      ShowWindow(cell, SW_SHOW);
      ShowWindow(box, IsVowel(letter) != 0 ? SW_SHOW : SW_HIDE);
      if (IsVowel(letter) != 0) {
        // The subclass id is the letter's number from 1, which CellProc passes to ChooseLetter.
        // The dialog object must outlive the cells, since they hold its pointer.
        SetWindowSubclass(cell, &CDlgAskStr::CellProc, static_cast<UINT_PTR>(i) + 1, reinterpret_cast<DWORD_PTR>(this));
      }
      if (offered && i + 1 == m_preset) {
        // Ticking a box from code sends no BN_CLICKED, so the offer is not taken for a choice.
        CheckDlgButton(m_hWnd, BoxId(i), BST_CHECKED);
        focus = box;
      }
    } else {
      ShowWindow(cell, SW_HIDE);
      ShowWindow(box, SW_HIDE);
    }
  }
  if (focus != nullptr) {
    SetFocus(focus);
    // FALSE tells the dialog manager that the focus is already set; TRUE would let it choose the
    // control.
    return FALSE;
  }
  return TRUE;
}

INT_PTR CDlgAskStr::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    const int id = LOWORD(wParam);
    // The box of the third letter has offset 4, and 4 / 2 + 1 gives 3. Odd offsets are not boxes
    // and go on to the base class.
    if (id >= IDC_BOX_FIRST && id < IDC_BOX_FIRST + 2 * kCells && (id - IDC_BOX_FIRST) % 2 == 0) {
      ChooseLetter((id - IDC_BOX_FIRST) / 2 + 1);
      return TRUE;
    }
  }
  if (message == WM_DRAWITEM && wParam == IDC_WORD_LINE) {
    DrawLine(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    return TRUE;
  }
  return CWinDialog::OnMessage(message, wParam, lParam);
}

void CDlgAskStr::OnOK() {
  // Enter: the offered letter, or no choice when none is offered.
  m_position = m_preset;
  CWinDialog::OnOK();
}

void CDlgAskStr::ChooseLetter(int k) {
  // Stored before the dialog ends, counted from 1, so 0 remains free to mean no choice.
  m_position = k;
  EndDialog(m_hWnd, IDOK);
}

LRESULT CALLBACK CDlgAskStr::CellProc(HWND cell, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR data) {
  // A click on a vowel's letter chooses it as its box does.
  if (message == WM_LBUTTONDOWN) {
    reinterpret_cast<CDlgAskStr*>(data)->ChooseLetter(static_cast<int>(id));
    // The click is not passed on, so the edit control does not act on it while the dialog is
    // ending.
    return 0;
  }
  if (message == WM_NCDESTROY) {
    // A subclass has to be removed before its window is gone; the message still goes down the
    // chain.
    RemoveWindowSubclass(cell, &CDlgAskStr::CellProc, id);
  }
  return DefSubclassProc(cell, message, wParam, lParam);
}

void CDlgAskStr::DrawLine(const DRAWITEMSTRUCT& item) const {
  HDC dc = item.hDC;
  const RECT& rect = item.rcItem;
  FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
  // Without the second test substr would throw for a start beyond the line. The background is
  // already painted by then.
  if (m_line.empty() || m_wordBegin > m_line.size()) {
    return;
  }
  const std::size_t end = std::min(m_line.size(), m_wordBegin + m_wordLength);
  // The line is split before conversion because the word's position counts cp1251 bytes.
  std::wstring before = WideFromCp1251(m_line.substr(0, m_wordBegin));
  const std::wstring word = WideFromCp1251(m_line.substr(m_wordBegin, end - m_wordBegin));
  std::wstring after = WideFromCp1251(m_line.substr(end));

  auto* font = reinterpret_cast<HFONT>(SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
  LOGFONTW bold{};
  GetObjectW(font, sizeof bold, &bold);
  bold.lfWeight = FW_BOLD;
  HFONT boldFont = CreateFontIndirectW(&bold);

  // The word is measured in bold, as it will be drawn; its neighbours are measured in the plain
  // font.
  const HGDIOBJ old = SelectObject(dc, boldFont);
  const int wordWidth = TextWidth(dc, word);
  SelectObject(dc, font);
  // Keep the word in sight: cut both sides, giving a short side's rest to the other.
  const int room = static_cast<int>(rect.right - rect.left) - wordWidth - 4;
  const int beforeWidth = TextWidth(dc, before);
  const int afterWidth = TextWidth(dc, after);
  if (beforeWidth + afterWidth > room) {
    // With room 200, 30 before and 300 after, the halves of 100 become 30 and 170. Both sides
    // cannot be short, as together they exceed the room.
    int left = room / 2;
    int right = room - left;
    if (beforeWidth < left) {
      right = room - beforeWidth;
      left = beforeWidth;
    } else if (afterWidth < right) {
      left = room - afterWidth;
      right = afterWidth;
    }
    // The room is negative when the word alone is too wide; a width of 0 then empties both sides.
    before = Elide(dc, before, std::max(left, 0), true);
    after = Elide(dc, after, std::max(right, 0), false);
  }
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  int x = rect.left;
  const auto draw = [&](const std::wstring& text) {
    TextOutW(dc, x, rect.top, text.c_str(), static_cast<int>(text.size()));
    // The step uses the font selected at that moment, so each font change must come before its
    // draw.
    x += TextWidth(dc, text);
  };
  draw(before);
  SelectObject(dc, boldFont);
  draw(word);
  SelectObject(dc, font);
  draw(after);
  // The bold font must be out of the device context before it is deleted. The plain one came from
  // the dialog and is not deleted here.
  SelectObject(dc, old);
  DeleteObject(boldFont);
}
