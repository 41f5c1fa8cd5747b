/*
 * Delays saving the field's poem with a window timer; Write cancels the timer and saves the text
 * the field holds at that moment.
 */
#include "win/PoemKeeper.h"

#include "app/Messages.h"
#include "common/WinError.h"
#include "win/PoemFile.h"
#include "win/WinText.h"

CPoemKeeper::CPoemKeeper(HWND window, HWND edit, std::filesystem::path file)
    : m_window(window), m_edit(edit), m_kept(std::move(file)) {}

void CPoemKeeper::Restore() {
  std::string text;
  if (!m_kept.Read(text)) {
    return;
  }
  SetWindowTextW(m_edit, FieldText(text).c_str());
  m_kept.Shown();
  // Setting the text can reach OnChanged and start the timer; a poem just read needs no writing
  // back.
  KillTimer(m_window, kTimer);
}

void CPoemKeeper::OnChanged() {
  if (m_kept.Changed()) {
    // Setting a timer with the same id again restarts the wait.
    SetTimer(m_window, kTimer, CKeptPoem::kDelayMs, nullptr);
  }
}

bool CPoemKeeper::Write(bool report) {
  KillTimer(m_window, kTimer);
  const CKeptPoem::CWrite write = m_kept.Write(PoemForFile(GetText(m_edit)));
  if (write.tellUser && report) {
    ShowError(m_window, WideFromUtf8(kErrorCaption), WideFromUtf8(KeptPoemFailedMessage(ShownPath(m_kept.File()))));
  }
  return write.ok;
}
