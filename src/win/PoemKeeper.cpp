#include "win/PoemKeeper.h"

#include "win/PoemFile.h"
#include "win/WinText.h"

CPoemKeeper::CPoemKeeper(HWND window, HWND edit, std::filesystem::path file)
    : m_window(window), m_edit(edit), m_file(std::move(file)) {}

void CPoemKeeper::Restore() {
  std::wstring text;
  std::error_code error;
  if (m_file.empty() || !std::filesystem::exists(m_file, error) || !ReadPoemFile(m_file, text)) {
    return;
  }
  SetWindowTextW(m_edit, text.c_str());
  m_changed = false;
  KillTimer(m_window, kTimer);
}

void CPoemKeeper::OnChanged() {
  if (m_file.empty()) {
    return;
  }
  m_changed = true;
  SetTimer(m_window, kTimer, kDelayMs, nullptr);
}

bool CPoemKeeper::Write(bool report) {
  KillTimer(m_window, kTimer);
  if (!m_changed || m_file.empty()) {
    return true;
  }
  if (WritePoemFile(m_file, GetText(m_edit))) {
    m_changed = false;
    m_reported = false;
    return true;
  }
  if (report && !m_reported) {
    m_reported = true;
    ShowError(m_window, L"Ошибка",
              L"Не удалось сохранить стихотворение в файл \"" + m_file.wstring() +
                  L"\". Оно останется в окне, но после закрытия программы может пропасть.");
  }
  return false;
}
