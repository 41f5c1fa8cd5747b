// clang-format off
#include <windows.h>  // before the headers that need it
// clang-format on
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>

#include "cli/Console.h"
#include "common/WinError.h"

namespace {

bool IsConsole(DWORD which) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(which), &mode) != 0;
}

// The console's code pages as the tool found them, given back when it ends so
// that the programs run after it print as before (0: not changed).
UINT g_outputCodePage = 0;
UINT g_inputCodePage = 0;

void RestoreCodePages() {
  if (g_outputCodePage != 0) {
    SetConsoleOutputCP(g_outputCodePage);
  }
  if (g_inputCodePage != 0) {
    SetConsoleCP(g_inputCodePage);
  }
}

BOOL WINAPI OnConsoleBreak(DWORD /*event*/) {
  RestoreCodePages();
  return FALSE;  // and end as the system ends a program on Ctrl+C
}

}  // namespace

std::vector<std::string> Utf8Arguments(int /*argc*/, char** /*argv*/) {
  // The narrow arguments are in the ANSI code page; the wide ones are whole.
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) {
    args.push_back(Utf8FromWide(wide[i]));
  }
  LocalFree(wide);
  return args;
}

void PrepareStandardStreams() {
  // No conversion of line ends: the files and the JSON keep their bytes.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  const UINT output = GetConsoleOutputCP();
  const UINT input = GetConsoleCP();
  if (output == 0 && input == 0) {
    return;  // no console
  }
  if (output != CP_UTF8 && SetConsoleOutputCP(CP_UTF8) != 0) {
    g_outputCodePage = output;
  }
  if (input != CP_UTF8 && SetConsoleCP(CP_UTF8) != 0) {
    g_inputCodePage = input;
  }
  if (g_outputCodePage != 0 || g_inputCodePage != 0) {
    std::atexit(RestoreCodePages);
    SetConsoleCtrlHandler(OnConsoleBreak, TRUE);
  }
}

bool StandardErrorIsTerminal() { return IsConsole(STD_ERROR_HANDLE); }

bool StandardOutputIsTerminal() { return IsConsole(STD_OUTPUT_HANDLE); }

bool StandardStreamsAreTerminal() { return IsConsole(STD_INPUT_HANDLE) && IsConsole(STD_OUTPUT_HANDLE); }
