#pragma once

// clang-format off
#include <windows.h>  // before the headers that need it
// clang-format on

#include <string>
#include <vector>

// The rhyme column at the left of the poem's edit field: beside each verse
// line its rhyme letter and the name of its ending, recomputed as the text
// changes. The field keeps a left margin for it and paints it over its own
// painting.
class CRhymeMargin {
 public:
  explicit CRhymeMargin(HWND edit);
  ~CRhymeMargin();
  CRhymeMargin(const CRhymeMargin&) = delete;
  CRhymeMargin& operator=(const CRhymeMargin&) = delete;

  // The field's text changed.
  void Recompute();
  // The label of line (0-based), empty for a line that is not verse.
  std::wstring GetLabel(int line) const;

 private:
  void Paint(HDC dc) const;
  static LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data);

  HWND m_edit;
  int m_width = 0;
  std::vector<std::wstring> m_labels;
};
