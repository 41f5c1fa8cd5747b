#pragma once

#include <cstddef>
#include <string>

#include "win/WinDialog.h"

// "Поставьте ударение": the word (cp1251, no marks) letter by letter with a
// check box over every vowel; a click on a box or on a vowel's cell ends the
// dialog with that letter in m_position (from 1). Enter takes m_preset, the
// program's guess, shown ticked; Esc ends it with Cancel. The line of the
// word, when known, is shown under the letters with the word in bold.
class CDlgAskStr : public CWinDialog {
 public:
  static constexpr int kCells = 64;

  CDlgAskStr();
  int m_position = 0;
  int m_preset = 0;
  std::string m_word;
  std::string m_line;
  std::size_t m_wordBegin = 0;
  std::size_t m_wordLength = 0;

 protected:
  BOOL OnInitDialog() override;
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  void ChooseLetter(int k);
  void DrawLine(const DRAWITEMSTRUCT& item) const;
  static LRESULT CALLBACK CellProc(HWND cell, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data);
};
