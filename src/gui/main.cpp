#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gui/PaintedIcon.h"
#include "gui/QtLanguage.h"
#include "gui/RitmovidDlg.h"

namespace {

// True when Qt has somewhere to show a window.
bool HasDisplay(int argc, char* argv[]) {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0) {
      return true;
    }
  }
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
#else
  (void)argc;
  (void)argv;
  return true;
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!HasDisplay(argc, argv)) {
    std::fputs(
        "ritmovid: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are not set).\n"
        "Check a poem without a window: ritmovid-cli check POEM (see ritmovid-cli --help).\n",
        stderr);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ritmovid"));
  QApplication::setWindowIcon(CPaintedIcon::Make(CPaintedIcon::kApplication));
  // Qt's own texts in the user's language; the program's texts are Russian as they stand.
  InstallQtTranslations(QLocale::system());

  // The main window's modal run is the program's only loop; closing it ends the program.
  CRitmovidDlg dlg;
  dlg.exec();
  return 0;
}
