#pragma once

#include <windows.h>

#include <filesystem>

#include "app/KeptPoem.h"

// Keeps the poem of the edit field in a file, so that it is there again at
// the next start: written a moment after the last change and when the window
// closes, read when it opens.
class CPoemKeeper {
 public:
  static constexpr UINT_PTR kTimer = 1;

  // file empty: nothing is kept.
  CPoemKeeper(HWND window, HWND edit, std::filesystem::path file);
  // Puts the kept poem into the field.
  void Restore();
  // The field changed: write soon.
  void OnChanged();
  // The timer ran out, or the window closes: write now; report says a failure
  // once in a message box.
  bool Write(bool report);

 private:
  HWND m_window;
  HWND m_edit;
  CKeptPoem m_kept;
};
