// ritmovid.exe: the window that checks the rhythm of Russian verse.
// clang-format off
#include <windows.h>  // before the headers that need it
// clang-format on
#include <commctrl.h>
#include <shellapi.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Messages.h"
#include "app/UserFiles.h"
#include "common/Version.h"
#include "common/WinError.h"
#include "win/RitmovidDlg.h"
#include "win/UserFolder.h"
#include "win/WinText.h"

namespace {

constexpr char kUsage[] =
    "Usage: ritmovid [--user-folder] [POEM]\n"
    "       ritmovid --version | --help\n"
    "\n"
    "Opens the window that checks the rhythm of Russian verse, with the poem of\n"
    "the file POEM when one is named. Started from a console, it keeps\n"
    "StressData.txt, Settings.dat and Result.htm in the current folder; with\n"
    "--user-folder, or started otherwise (the Start menu, Explorer, a poem\n"
    "dropped on it), in the per-user folder %APPDATA%\\Ritmovid, created when\n"
    "missing.\n"
    "Exit status: 0 the window was closed, 1 no per-user folder, 2 an unknown\n"
    "option.\n";

// Writes to the console or file the program was started from, if any.
void Print(DWORD which, const std::string& text) {
  HANDLE out = GetStdHandle(which);
  if (out == nullptr || out == INVALID_HANDLE_VALUE) {
    AttachConsole(ATTACH_PARENT_PROCESS);
    out = GetStdHandle(which);
  }
  DWORD written = 0;
  if (out != nullptr && out != INVALID_HANDLE_VALUE) {
    WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  }
}

// Whether the program was started from a console (cmd, PowerShell) rather
// than from Explorer, the Start menu or a shortcut.
bool StartedFromConsole() {
  if (AttachConsole(ATTACH_PARENT_PROCESS) != 0) {
    FreeConsole();
    return true;
  }
  return GetLastError() == ERROR_ACCESS_DENIED;  // attached to one already
}

std::vector<std::wstring> Arguments() {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::wstring> args(wide + 1, wide + count);
  LocalFree(wide);
  return args;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/) {
  bool userFolder = false;
  std::filesystem::path poem;
  for (const std::wstring& arg : Arguments()) {
    if (arg == L"--help" || arg == L"-h") {
      Print(STD_OUTPUT_HANDLE, kUsage);
      return 0;
    }
    if (arg == L"--version") {
      Print(STD_OUTPUT_HANDLE, std::string("ritmovid ") + kRitmovidVersion + "\n");
      return 0;
    }
    if (arg == L"--user-folder") {
      userFolder = true;
    } else if (!arg.empty() && arg[0] != L'-') {
      // Explorer's "Open with" and a file dropped on the program: the first
      // of several files dropped at once.
      if (poem.empty()) {
        std::error_code error;
        poem = std::filesystem::absolute(arg, error);
      }
    } else {
      Print(STD_ERROR_HANDLE, "ritmovid: unknown option " + Utf8FromWide(arg) + "\n" + kUsage);
      return 2;
    }
  }
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  // The description dialog's rich-text field.
  LoadLibraryW(L"Riched20.dll");

  // The kept poem lives in the per-user folder whichever way the window starts;
  // started from the Start menu, the other files live there too.
  const std::filesystem::path folder = UserDataFolder();
  const bool inUserFolder = userFolder || !StartedFromConsole();
  if (inUserFolder && folder.empty()) {
    ShowError(nullptr, WideFromUtf8(kErrorCaption), WideFromUtf8(FolderFailedMessage("%APPDATA%\\Ritmovid")));
    return 1;
  }
  // The installer and the uninstaller wait while a window holds it.
  HANDLE running = CreateMutexW(nullptr, FALSE, L"Ritmovid.Running");
  // The main window's run is the program's only loop; closing it ends the program.
  CRitmovidDlg dlg(inUserFolder ? folder : std::filesystem::path(),
                   folder.empty() ? std::filesystem::path() : folder / kKeptPoemFileName, poem);
  const int status = dlg.Run();
  if (running != nullptr) {
    CloseHandle(running);
  }
  return status;
}
