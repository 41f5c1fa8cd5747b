/*
 * Paints a column of rhyme labels into the left margin of an edit control. The constructor
 * measures and reserves the margin and subclasses the field; Recompute turns the field's text into
 * one label per entry of m_labels and asks for a repaint. EditProc lets the field handle a message
 * first and then has Paint draw the column from the stored labels. Recompute has to be called
 * after a change of text, as painting does not refresh the labels.
 */
#include "win/RhymeMargin.h"

#include <commctrl.h>

#include "app/EditorText.h"
#include "app/RhymeReading.h"
#include "common/Cp1251.h"
#include "common/WinError.h"
#include "win/WinText.h"

namespace {

constexpr UINT_PTR kSubclass = 1;

int TextWidth(HDC dc, const std::wstring& text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

}  // namespace

// The field must already have its font: the width is measured once here, from a sample label plus
// one average character for padding.
CRhymeMargin::CRhymeMargin(HWND edit) : m_edit(edit) {
  HDC dc = GetDC(edit);
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  m_width = TextWidth(dc, L"W гд") + metrics.tmAveCharWidth;
  SelectObject(dc, old);
  ReleaseDC(edit, dc);
  // EC_LEFTMARGIN makes the field take only the low word, so its right margin stays as it was.
  SendMessageW(edit, EM_SETMARGINS, EC_LEFTMARGIN, MAKELPARAM(m_width, 0));
  SetWindowSubclass(edit, &CRhymeMargin::EditProc, kSubclass, reinterpret_cast<DWORD_PTR>(this));
  Recompute();
}

// The subclass holds a bare pointer to this object and must not outlive it.
CRhymeMargin::~CRhymeMargin() { RemoveWindowSubclass(m_edit, &CRhymeMargin::EditProc, kSubclass); }

std::wstring CRhymeMargin::GetLabel(int line) const {
  // Paint asks by the field's own line numbers, which may run past m_labels when the text has
  // changed since Recompute; such lines get an empty label.
  return line >= 0 && line < static_cast<int>(m_labels.size()) ? m_labels[static_cast<std::size_t>(line)]
                                                               : std::wstring();
}

void CRhymeMargin::Recompute() {
  const CEditorText edit(Utf8FromWide(GetText(m_edit)));
  const std::vector<std::string>& lines = edit.Lines();
  m_labels.clear();
  m_labels.reserve(lines.size());
  for (const std::string& label : RhymeMarginLabels(lines)) {
    m_labels.push_back(WideFromUtf8(label));
  }
  InvalidateRect(m_edit, nullptr, FALSE);
}

void CRhymeMargin::Paint(HDC dc) const {
  RECT client{};
  GetClientRect(m_edit, &client);
  // Two pixels stay free before the text. With m_width 40 the fill covers columns 0 to 37, and the
  // separator is drawn in column 37, its last.
  const RECT margin{0, 0, m_width - 2, client.bottom};
  FillRect(dc, &margin, GetSysColorBrush(COLOR_BTNFACE));
  HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  const HGDIOBJ oldPen = SelectObject(dc, pen);
  MoveToEx(dc, m_width - 3, 0, nullptr);
  LineTo(dc, m_width - 3, client.bottom);
  SelectObject(dc, oldPen);
  DeleteObject(pen);

  const HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(m_edit, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const int pad = metrics.tmAveCharWidth / 2;
  SetBkMode(dc, TRANSPARENT);
  const auto first = static_cast<int>(SendMessageW(m_edit, EM_GETFIRSTVISIBLELINE, 0, 0));
  const auto count = static_cast<int>(SendMessageW(m_edit, EM_GETLINECOUNT, 0, 0));
  // The field's line number serves directly as the label's index, so a display line has to be a
  // whole line of the text, without wrapping.
  for (int line = first; line < count; ++line) {
    const LRESULT start = SendMessageW(m_edit, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
    const LRESULT position = SendMessageW(m_edit, EM_POSFROMCHAR, static_cast<WPARAM>(start), 0);
    const int top = static_cast<short>(HIWORD(position));
    // Lines run downwards, so the first one without a position or below the field ends the loop.
    if (position == -1 || top > client.bottom) {
      break;
    }
    const std::wstring label = GetLabel(line);
    if (label.empty()) {
      continue;
    }
    RECT cell{pad, top, m_width - 2 - pad, top + metrics.tmHeight};
    // The first character of a label is the rhyme letter, drawn at the left; a "-" there is
    // greyed.
    SetTextColor(dc, label[0] == L'-' ? GetSysColor(COLOR_GRAYTEXT) : RGB(0, 0, 139));
    DrawTextW(dc, label.c_str(), 1, &cell, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    // The ending's name starts at index 2, behind a separator that is not drawn: of a label of 4
    // characters, the last 2 go to the right edge. A label of one character has no such part.
    if (label.size() > 2) {
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      DrawTextW(dc, label.c_str() + 2, static_cast<int>(label.size() - 2), &cell,
                DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
    }
  }
  SelectObject(dc, oldFont);
}

LRESULT CALLBACK CRhymeMargin::EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                                        DWORD_PTR data) {
  // The field has to paint first, or it would cover the column. Paint fills the whole column anew,
  // so repeated calls do not build up.
  const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
  // Everything that may move the lines repaints the column after the field.
  if (message == WM_PAINT || message == WM_VSCROLL || message == WM_MOUSEWHEEL || message == WM_KEYDOWN ||
      message == WM_CHAR || message == WM_SIZE || message == EM_LINESCROLL || message == EM_SCROLLCARET ||
      message == WM_SETTEXT || message == EM_REPLACESEL) {
    HDC dc = GetDC(edit);
    reinterpret_cast<const CRhymeMargin*>(data)->Paint(dc);
    ReleaseDC(edit, dc);
  }
  return result;
}
