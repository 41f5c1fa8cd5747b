// Takes screenshots of the main window and of every dialog, for the README.
//   ritmovid_screenshots POEM OUTDIR
// Runs in the current directory (which receives "Result.htm") on whatever
// display Qt is given; scripts/screenshots.sh runs it under Xvfb.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "GuiTestSupport.h"
#include "common/Cp1251.h"
#include "common/Settings.h"
#include "gui/DialogStressAsker.h"
#include "gui/RitmovidDlg.h"

namespace {

QString g_outDir;

// Saves what the screen shows of a window.
void Grab(QWidget* window, const QString& name) {
  QTest::qWait(300);
  QScreen* screen = window->screen();
  const QPixmap shot = screen->grabWindow(window->winId());
  const QString path = QDir(g_outDir).filePath(name + QStringLiteral(".png"));
  if (!shot.save(path)) {
    std::fprintf(stderr, "could not save %s\n", qPrintable(path));
  }
  std::printf("%s\n", qPrintable(path));
}

CModalScript::CStep GrabAndClose(const char* name) {
  return [name](QWidget* modal) {
    Grab(modal, QLatin1String(name));
    modal->close();
  };
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fputs("usage: ritmovid_screenshots POEM OUTDIR\n", stderr);
    return 2;
  }
  QFile poem(QString::fromLocal8Bit(argv[1]));
  if (!poem.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 2;
  }
  g_outDir = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(g_outDir);

  CRecordingOpener opener;  // the script shows the report in a browser itself
  CRitmovidDlg window(nullptr, &opener);
  window.move(0, 0);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    std::fputs("the window was not shown\n", stderr);
    return 1;
  }
  auto* edit = window.findChild<QPlainTextEdit*>(QStringLiteral("m_edit"));
  edit->setPlainText(QString::fromUtf8(poem.readAll()));
  Grab(&window, QStringLiteral("window"));

  CModalScript script;
  // The report with the table of rhymes and line endings as "Rhymes.htm", then the plain one.
  g_Settings.m_showRhymes = 1;
  window.OnCheckRhythm();
  QFile::remove(QStringLiteral("Rhymes.htm"));
  QFile::rename(QStringLiteral("Result.htm"), QStringLiteral("Rhymes.htm"));
  g_Settings.m_showRhymes = 0;
  window.OnCheckRhythm();
  if (!opener.m_paths.empty()) {
    std::printf("%s\n", qPrintable(QDir::current().absoluteFilePath(QStringLiteral("Result.htm"))));
  }

  script.Add(GrabAndClose("settings"));
  window.OnSettings();
  script.Add(GrabAndClose("about"));
  window.OnAbout();
  script.Add(GrabAndClose("readme"));
  window.OnReadme();

  // A check of the poem without marks offers to place them first; declined,
  // it checks the bare poem, so the marked poem's report is kept aside.
  QFile::remove(QStringLiteral("Marked.htm"));
  QFile::rename(QStringLiteral("Result.htm"), QStringLiteral("Marked.htm"));
  window.OnRemoveStresses();
  script.Add(GrabAndClose("place-first"));
  window.OnCheckRhythm();
  QFile::remove(QStringLiteral("Result.htm"));
  QFile::rename(QStringLiteral("Marked.htm"), QStringLiteral("Result.htm"));

  // The stress questions: a word the lexicon lacks, asked about with the guess offered.
  edit->setPlainText(QStringLiteral("Кракозябра"));
  script.Add(GrabAndClose("ask-stress"));
  window.OnPlaceStresses();
  CDialogStressAsker asker(&window);
  script.Add(GrabAndClose("ask-true-stress"));
  asker.AskTrueStress(Cp1251FromUtf8("з*амок"), Cp1251FromUtf8("зам*ок"));

  // Words in doubt picked out after a placement without questions: a made-up word
  // and two whose lexicon stress the metre takes away.
  edit->setPlainText(QStringLiteral("Шмыгарка у дороги\nСидела над водой,\nИ мокли её ноги\nВ реке перед грозой."));
  const int ask = g_Settings.m_askStresses;
  g_Settings.m_askStresses = 0;
  window.OnPlaceStresses();
  g_Settings.m_askStresses = ask;
  Grab(&window, QStringLiteral("window-guessed"));

  // A misplaced mark: the message, then the window with the mark selected.
  edit->setPlainText(
      QStringLiteral("Т*иха р*ечка под гор*ою,\nСп*ит в тум*ане л*ес г*стой,\n"
                     "Б*елый м*есяц н*ад вод*ою\nСв*етит т*ихо н*ад троп*ой."));
  script.Add(GrabAndClose("error-mark"));
  window.OnCheckRhythm();
  Grab(&window, QStringLiteral("error-place"));

  window.OnExit();
  return script.AllDone() ? 0 : 1;
}
