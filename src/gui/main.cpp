#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/Messages.h"
#include "app/UserFiles.h"
#include "common/TextFile.h"
#include "common/Version.h"
#include "gui/PaintedIcon.h"
#include "gui/QtLanguage.h"
#include "gui/RitmovidDlg.h"
#include "gui/UserFolder.h"

namespace {

constexpr char kUsage[] =
    "Usage: ritmovid [--user-folder] [Qt options]\n"
    "       ritmovid --version | --help\n"
    "\n"
    "Opens the window that checks the rhythm of Russian verse. It keeps\n"
    "StressData.txt, Settings.dat and Result.htm in the current folder, or with\n"
    "--user-folder in the per-user folder $XDG_DATA_HOME/ritmovid (by default\n"
    "~/.local/share/ritmovid), created when missing; the menu entry starts it so.\n"
    "Exit status: 0 the window was closed, 1 no display, no per-user folder or\n"
    "an output that cannot be written, 2 an unknown option.\n";

// --help or --version anywhere on the line: they need no display.
bool HasOption(int argc, char* argv[], const char* option) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], option) == 0) {
      return true;
    }
  }
  return false;
}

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

// Whether what was printed reached standard output; says why not.
bool FlushedStandardOutput() {
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
    return true;
  }
  std::fprintf(stderr, "ritmovid: cannot write standard output: %s\n", std::strerror(errno));
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (HasOption(argc, argv, "--help") || HasOption(argc, argv, "-h")) {
    std::fputs(kUsage, stdout);
    return FlushedStandardOutput() ? 0 : 1;
  }
  if (HasOption(argc, argv, "--version")) {
    std::printf("ritmovid %s\n", kRitmovidVersion);
    return FlushedStandardOutput() ? 0 : 1;
  }
  if (!HasDisplay(argc, argv)) {
    std::fputs(
        "ritmovid: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are not set).\n"
        "Check a poem without a window: ritmovid-cli check POEM (see ritmovid-cli --help).\n",
        stderr);
    return 1;
  }
  // Ctrl+C in the terminal during a save leaves no temporary file behind.
  RemoveTemporaryFilesOnInterrupt();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ritmovid"));
  QApplication::setWindowIcon(CPaintedIcon::Make(CPaintedIcon::kApplication));
  // Qt's own texts in the user's language; the program's texts are Russian as they stand.
  InstallQtTranslations(QLocale::system());

  // Qt has taken its own options out; what is left is ours.
  bool userFolder = false;
  const QStringList arguments = QApplication::arguments();
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == QLatin1String("--user-folder")) {
      userFolder = true;
    } else {
      std::fprintf(stderr, "ritmovid: unknown option %s\n%s", qPrintable(arguments[i]), kUsage);
      return 2;
    }
  }
  // Started from the menu: the files live in the per-user folder, not wherever the desktop started us.
  std::filesystem::path folder;
  if (userFolder) {
    folder = MakeUserFolder();
    if (folder.empty()) {
      const QString shown = QDir::toNativeSeparators(UserDataFolderPath());
      std::fprintf(stderr, "ritmovid: cannot create the folder %s\n", qPrintable(shown));
      QMessageBox::critical(nullptr, QString::fromUtf8(kErrorCaption.data(), kErrorCaption.size()),
                            QString::fromStdString(FolderFailedMessage(shown.toStdString())));
      return 1;
    }
  }

  // The main window's modal run is the program's only loop; closing it ends the program.
  CRitmovidDlg dlg(nullptr, nullptr, folder);
  dlg.exec();
  return 0;
}
