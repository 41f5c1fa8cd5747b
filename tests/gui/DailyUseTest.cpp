// The window in daily use: the poem kept between sessions, poem files, the
// keys, errors that point at their place, a report no viewer took, and Qt's
// own texts in Russian.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <QTranslator>
#include <memory>

#include "GuiTestSupport.h"
#include "common/Settings.h"
#include "common/StopAsking.h"
#include "gui/DesktopOpener.h"
#include "gui/PoemKeeper.h"
#include "gui/QtLanguage.h"
#include "gui/RitmovidDlg.h"
#include "stress/StressDatabase.h"

namespace {

// Four verse lines and an empty one.
const QString kPoem = QStringLiteral(
    "Мороз и с*олнце над рек*ой,\nи л*ёд блест*ит, как сталь,\n\n"
    "а в*етер т*ихий и прост*ой\nун*ёс печ*аль вдаль.");

// A step that picks a file in the file dialog of "Открыть…" or "Сохранить как…".
CModalScript::CStep ChooseFile(const QString& objectName, const QString& path) {
  return [objectName, path](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->objectName(), objectName);
    // As typed into the file name field, which selectFile leaves alone while it has the focus.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name != nullptr);
    name->setText(path);
    // Later, so that a question the dialog asks comes to the next step.
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  };
}

QString MenuTitle(QMenuBar* bar) { return bar->activeAction() == nullptr ? QString() : bar->activeAction()->text(); }

}  // namespace

class CDailyUseTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void PoemComesBackAfterARestart();
  void PoemThatCannotBeKeptIsReportedOnce();
  void OpenReadsBothEncodings_data();
  void OpenReadsBothEncodings();
  void SaveAsWritesUtf8();
  void CommandKeys();
  void MenuOpensWithAltAndF10();
  void ToolbarTakesTheFocus();
  void CaretOnTheMisplacedMark();
  void LineTooLongForTheBuffer();
  void QuestionShowsTheLine();
  void ReportNotOpened();
  void ViewerThatRefusesIsReported();
  void QtTextsInRussian();

 private:
  void Open();
  // Window keys need the window active again after a dialog or a menu.
  void Activate() {
    QApplication::setActiveWindow(m_window.get());
    QTRY_VERIFY(m_window->isActiveWindow());
  }
  QPlainTextEdit* Edit() { return Child<QPlainTextEdit>(m_window.get(), QStringLiteral("m_edit")); }
  QString Text() { return Edit()->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')); }

  std::unique_ptr<CTempWorkDir> m_dir;
  CRecordingOpener m_opener;
  std::unique_ptr<CRitmovidDlg> m_window;
};

void CDailyUseTest::init() {
  m_dir = std::make_unique<CTempWorkDir>();
  QVERIFY(m_dir->IsValid());
  g_Settings.m_findMetre = g_Settings.m_findFaults = g_Settings.m_drawScheme = 1;
  g_Settings.m_splitSyllables = g_Settings.m_countStresses = g_Settings.m_askStresses = 1;
  m_opener.m_paths.clear();
  m_opener.m_result = true;
}

void CDailyUseTest::cleanup() {
  m_window.reset();
  m_dir.reset();
}

void CDailyUseTest::Open() {
  m_window = std::make_unique<CRitmovidDlg>(nullptr, &m_opener);
  m_window->show();
  QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void CDailyUseTest::PoemComesBackAfterARestart() {
  const QString file = CPoemKeeper::DefaultFile();
  QVERIFY(file.startsWith(m_dir->FilePath(QStringLiteral("share"))));
  Open();
  QCOMPARE(Text(), QString());
  QVERIFY(!QFile::exists(file));

  // Typing is saved a moment later, as UTF-8, whole.
  Edit()->insertPlainText(QStringLiteral("Пр*ивет 😀"));
  QVERIFY(!QFile::exists(file));
  QTRY_COMPARE(ReadFileBytes(file), QStringLiteral("Пр*ивет 😀").toUtf8());

  // Closing saves at once what the delay has not yet written.
  Edit()->insertPlainText(QStringLiteral("\nвторая строка"));
  Child<QAction>(m_window.get(), QStringLiteral("menuExit"))->trigger();
  QCOMPARE(ReadFileBytes(file), QStringLiteral("Пр*ивет 😀\nвторая строка").toUtf8());

  // The next start shows it again, without an undo step.
  m_window.reset();
  Open();
  QCOMPARE(Text(), QStringLiteral("Пр*ивет 😀\nвторая строка"));
  QVERIFY(!Edit()->document()->isUndoAvailable());

  // A cleared field is kept cleared.
  Child<QAction>(m_window.get(), QStringLiteral("menuClear"))->trigger();
  QTRY_COMPARE(ReadFileBytes(file), QByteArray());
  m_window.reset();
  Open();
  QCOMPARE(Text(), QString());
}

void CDailyUseTest::PoemThatCannotBeKeptIsReportedOnce() {
  // A folder in the file's place cannot be written over.
  const QString file = CPoemKeeper::DefaultFile();
  QVERIFY(QDir().mkpath(file));
  Open();
  QCOMPARE(Text(), QString());
  CModalScript script;
  script.Add([&file](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box != nullptr);
    QVERIFY2(box->text().contains(QDir::toNativeSeparators(file)), qPrintable(box->text()));
    box->button(QMessageBox::Ok)->click();
  });
  Edit()->insertPlainText(QStringLiteral("М*оре"));
  QTRY_VERIFY(script.AllDone());
  // Typing on does not bring the box back; the text stays in the window.
  Edit()->insertPlainText(QStringLiteral(" и н*ебо"));
  QTest::qWait(CPoemKeeper::kDelayMs * 2);
  QCOMPARE(script.Unexpected(), 0);
  QCOMPARE(Text(), QStringLiteral("М*оре и н*ебо"));
  QVERIFY(QFileInfo(file).isDir());
}

void CDailyUseTest::OpenReadsBothEncodings_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("text");
  const QString poem = QStringLiteral("Л*ес и п*оле\nм*оре");
  QTest::newRow("UTF-8") << poem.toUtf8() << poem;
  QTest::newRow("UTF-8, byte-order mark, CR LF")
      << QByteArray("\xEF\xBB\xBF") + QStringLiteral("Л*ес и п*оле\r\nм*оре\r\n").toUtf8() << poem + QLatin1Char('\n');
  QTest::newRow("cp1251") << QByteArray::fromStdString(W(QStringLiteral("Л*ес и п*оле\r\nм*оре"))) << poem;
  QTest::newRow("cp1251, lone CR") << QByteArray::fromStdString(W(QStringLiteral("Л*ес и п*оле\rм*оре"))) << poem;
}

void CDailyUseTest::OpenReadsBothEncodings() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, text);
  const QString path = m_dir->FilePath(QStringLiteral("стих.txt"));
  WriteFileBytes(path, bytes);
  Open();
  Edit()->setPlainText(QStringLiteral("старый текст"));
  CModalScript script;
  script.Add(ChooseFile(QStringLiteral("openDialog"), path));
  QTest::keyClick(Edit(), Qt::Key_O, Qt::ControlModifier);
  QVERIFY(script.AllDone());
  QCOMPARE(script.Unexpected(), 0);
  QCOMPARE(Text(), text);
  // One undo step takes the old poem back.
  Edit()->undo();
  QCOMPARE(Text(), QStringLiteral("старый текст"));
}

void CDailyUseTest::SaveAsWritesUtf8() {
  Open();
  const QString text = QStringLiteral("Т*ихо в л*есу\n♪ и ёлка");
  Edit()->setPlainText(text);
  CModalScript script;
  // Without a suffix the file gets ".txt".
  script.Add(ChooseFile(QStringLiteral("saveDialog"), m_dir->FilePath(QStringLiteral("saved"))));
  Child<QAction>(m_window.get(), QStringLiteral("menuSaveAs"))->trigger();
  QVERIFY(script.AllDone());
  QCOMPARE(ReadFileBytes(m_dir->FilePath(QStringLiteral("saved.txt"))), text.toUtf8());

  // Saved, then opened again: the same text.
  Edit()->clear();
  script.Add(ChooseFile(QStringLiteral("openDialog"), m_dir->FilePath(QStringLiteral("saved.txt"))));
  Child<QAction>(m_window.get(), QStringLiteral("menuOpen"))->trigger();
  QVERIFY(script.AllDone());
  QCOMPARE(Text(), text);

  // A file that cannot be written (the device that is always full) is named in an error box.
  if (!QFileInfo::exists(QStringLiteral("/dev/full"))) {
    return;
  }
  script.Add(ChooseFile(QStringLiteral("saveDialog"), QStringLiteral("/dev/full")));
  script.Add([](QWidget* modal) {
    // The file dialog asks whether to replace it.
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box != nullptr);
    box->button(QMessageBox::Yes)->click();
  });
  script.Add([](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box != nullptr);
    QVERIFY2(box->text().contains(QStringLiteral("/dev/full")), qPrintable(box->text()));
    box->button(QMessageBox::Ok)->click();
  });
  Child<QAction>(m_window.get(), QStringLiteral("menuSaveAs"))->trigger();
  QCOMPARE(script.Unexpected(), 0);
}

void CDailyUseTest::CommandKeys() {
  Open();
  QPlainTextEdit* edit = Edit();
  edit->setPlainText(kPoem);
  edit->setFocus();
  CModalScript script;

  // F5: the check.
  QTest::keyClick(edit, Qt::Key_F5);
  QCOMPARE(m_opener.m_paths,
           std::vector<std::string>{QDir::current().absoluteFilePath(QStringLiteral("Result.htm")).toStdString()});
  QVERIFY(QFile::exists(QStringLiteral("Result.htm")));

  // F7 removes the marks, F6 places them (every word here is known by rule).
  edit->setPlainText(QStringLiteral("М*ой с*ад"));
  QTest::keyClick(edit, Qt::Key_F7);
  QCOMPARE(Text(), QStringLiteral("Мой сад"));
  QTest::keyClick(edit, Qt::Key_F6);
  QCOMPARE(Text(), QStringLiteral("М*ой с*ад"));

  // F8: the options.
  script.Add([](QWidget* modal) {
    QCOMPARE(modal->windowTitle(), QStringLiteral("Установки"));
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  QTest::keyClick(edit, Qt::Key_F8);
  QVERIFY(script.AllDone());

  // Ctrl+N clears, and undo takes it back.
  Activate();
  QTest::keyClick(edit, Qt::Key_N, Qt::ControlModifier);
  QCOMPARE(Text(), QString());
  edit->undo();
  QCOMPARE(Text(), QStringLiteral("М*ой с*ад"));

  // The keys stand in the menu and in the tooltips.
  const struct {
    const char* action;
    const char* button;
    const char* key;
  } keys[] = {{"menuCheckRhythm", "buttonCheckRhythm", "F5"},
              {"menuPlaceStresses", "buttonPlaceStresses", "F6"},
              {"menuRemoveStresses", "buttonRemoveStresses", "F7"},
              {"menuSettings", "buttonSettings", "F8"},
              {"menuClear", "buttonClear", "Ctrl+N"}};
  for (const auto& k : keys) {
    const QString key = QLatin1String(k.key);
    QCOMPARE(Child<QAction>(m_window.get(), QLatin1String(k.action))->shortcut().toString(), key);
    QVERIFY2(Child<QToolButton>(m_window.get(), QLatin1String(k.button))
                 ->toolTip()
                 .endsWith(QStringLiteral("(%1)").arg(key)),
             k.button);
  }
  QCOMPARE(script.Unexpected(), 0);
}

void CDailyUseTest::MenuOpensWithAltAndF10() {
  Open();
  auto* bar = Child<QMenuBar>(m_window.get(), QStringLiteral("menuBar"));
  auto* file = Child<QMenu>(m_window.get(), QStringLiteral("fileMenu"));
  Edit()->setFocus();

  QTest::keyClick(Edit(), Qt::Key_F10);
  QTRY_VERIFY(file->isVisible());
  QCOMPARE(MenuTitle(bar), QStringLiteral("&File"));
  QTest::keyClick(file, Qt::Key_Escape);
  QTRY_VERIFY(!file->isVisible());

  // Alt pressed and released alone.
  Edit()->setFocus();
  QTest::keyPress(Edit(), Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(Edit(), Qt::Key_Alt, Qt::NoModifier);
  QTRY_VERIFY(file->isVisible());
  QTest::keyClick(file, Qt::Key_Escape);
  QTRY_VERIFY(!file->isVisible());

  // Alt with another key is that key's affair; the text stays as it was.
  Edit()->setFocus();
  QTest::keyPress(Edit(), Qt::Key_Alt, Qt::AltModifier);
  QTest::keyClick(Edit(), Qt::Key_X, Qt::AltModifier);
  QTest::keyRelease(Edit(), Qt::Key_Alt, Qt::NoModifier);
  QTest::qWait(50);
  QVERIFY(!file->isVisible());
  QCOMPARE(Text(), QString());

  // Alt+F, the menu's own key.
  Activate();
  Edit()->setFocus();
  QTest::keyClick(Edit(), Qt::Key_F, Qt::AltModifier);
  QTRY_VERIFY(file->isVisible());
  QCOMPARE(Text(), QString());
  file->close();
}

void CDailyUseTest::ToolbarTakesTheFocus() {
  Open();
  Edit()->setPlainText(kPoem);
  Edit()->setFocus();
  // Tab types a tab; Ctrl+Tab goes on to the toolbar, whose button Space presses.
  QTest::keyClick(Edit(), Qt::Key_Tab, Qt::ControlModifier);
  QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("buttonCheckRhythm"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  QCOMPARE(m_opener.m_paths.size(), std::size_t{1});
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("buttonPlaceStresses"));
}

void CDailyUseTest::CaretOnTheMisplacedMark() {
  Open();
  // Characters cp1251 lacks and a combining accent before the mark still count as one place each.
  const QString bad = QStringLiteral("😀 до\u0301м и м*р, ♪ мол*чит");
  Edit()->setPlainText(QStringLiteral("М*оре ш*умит\n") + bad + QStringLiteral("\nв*олны б*егут\nп*есни п*оют"));
  Edit()->moveCursor(QTextCursor::End);
  CModalScript script;
  int caretWhileShown = -1;
  script.Add([&caretWhileShown, this](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box != nullptr);
    QCOMPARE(box->windowTitle(), QStringLiteral("Неправильно поставлено ударение"));
    // Wide enough for its caption.
    QFont bold = box->font();
    bold.setBold(true);
    QVERIFY(box->width() > QFontMetrics(bold).horizontalAdvance(box->windowTitle()));
    caretWhileShown = Edit()->textCursor().position();
    box->button(QMessageBox::Ok)->click();
  });
  QTest::keyClick(Edit(), Qt::Key_F5);
  QVERIFY(script.AllDone());
  // After the message, not before it: the caret on line 2, the mark selected.
  QCOMPARE(caretWhileShown, Edit()->document()->characterCount() - 1);
  const QTextCursor cursor = Edit()->textCursor();
  QCOMPARE(cursor.blockNumber(), 1);
  QCOMPARE(cursor.selectedText(), QStringLiteral("*"));
  QCOMPARE(cursor.selectionStart() - cursor.block().position(), bad.indexOf(QStringLiteral("м*р")) + 1);
  QCOMPARE(m_window->focusWidget(), Edit());
}

void CDailyUseTest::LineTooLongForTheBuffer() {
  Open();
  // The 256th character is a mark whose vowel lies past the buffer.
  const QString longLine = QStringLiteral("а") + QString(254, QLatin1Char('-')) + QStringLiteral("*ура");
  Edit()->setPlainText(QStringLiteral("В*ода\nЛ*уна\nР*ека\n") + longLine);
  CModalScript script;
  script.Add([](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box != nullptr);
    QCOMPARE(box->windowTitle(), QStringLiteral("Слишком длинная строка"));
    QVERIFY2(box->text().contains(QStringLiteral("Строка 4")), qPrintable(box->text()));
    box->button(QMessageBox::Ok)->click();
  });
  QTest::keyClick(Edit(), Qt::Key_F5);
  QVERIFY(script.AllDone());
  QCOMPARE(script.Unexpected(), 0);
  const QTextCursor cursor = Edit()->textCursor();
  QCOMPARE(cursor.blockNumber(), 3);
  QCOMPARE(cursor.selectionStart() - cursor.block().position(), 255);
  QCOMPARE(cursor.selectedText(), QStringLiteral("*"));
  QVERIFY(m_opener.m_paths.empty());
}

void CDailyUseTest::QuestionShowsTheLine() {
  Open();
  // A word the lexicon lacks is asked about.
  Edit()->setPlainText(QStringLiteral("Я пью кракозябру\nи ем"));
  CModalScript script;
  script.Add([](QWidget* modal) {
    QCOMPARE(modal->objectName(), QStringLiteral("CDlgAskStr"));
    QVERIFY2(
        Child<QLabel>(modal, QStringLiteral("lineLabel"))->text().contains(QStringLiteral("Я пью <b>кракозябру</b>")),
        qPrintable(Child<QLabel>(modal, QStringLiteral("lineLabel"))->text()));
    // A click on the letter, not on its box.
    QTest::mouseClick(Child<QWidget>(modal, QStringLiteral("letterCell6")), Qt::LeftButton);
  });
  QTest::keyClick(Edit(), Qt::Key_F6);
  QVERIFY(script.AllDone());
  QCOMPARE(script.Unexpected(), 0);
  // я stands where two short lines give no clear metre: marked or not.
  QVERIFY2(
      Text() == QStringLiteral("Я пь*ю кракоз*ябру\nи *ем") || Text() == QStringLiteral("*Я пь*ю кракоз*ябру\nи *ем"),
      qPrintable(Text()));
}

void CDailyUseTest::ReportNotOpened() {
  Open();
  Edit()->setPlainText(kPoem);
  m_opener.m_result = false;
  CModalScript script;
  script.Add([this](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box != nullptr);
    QCOMPARE(box->objectName(), QStringLiteral("reportNotOpened"));
    QVERIFY2(box->text().contains(QDir::toNativeSeparators(m_dir->FilePath(QStringLiteral("Result.htm")))),
             qPrintable(box->text()));
    Child<QPushButton>(box, QStringLiteral("openFolder"))->click();
  });
  QTest::keyClick(Edit(), Qt::Key_F5);
  QVERIFY(script.AllDone());
  QCOMPARE(script.Unexpected(), 0);
  // The report, then its folder.
  QCOMPARE(m_opener.m_paths.size(), std::size_t{2});
  QCOMPARE(QDir(QString::fromStdString(m_opener.m_paths[1])), QDir(m_dir->FilePath(QString())));
}

void CDailyUseTest::ViewerThatRefusesIsReported() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  // An xdg-open that finds no viewer.
  const QString bin = m_dir->FilePath(QStringLiteral("bin"));
  QVERIFY(QDir().mkdir(bin));
  const QString script = QDir(bin).filePath(QStringLiteral("xdg-open"));
  WriteFileBytes(script, "#!/bin/sh\nexit 3\n");
  QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", bin.toLocal8Bit());

  m_window = std::make_unique<CRitmovidDlg>();  // the desktop's opener
  m_window->show();
  QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
  Edit()->setPlainText(kPoem);
  CModalScript modal;
  bool told = false;
  modal.Add([&told](QWidget* box) {
    told = box->objectName() == QStringLiteral("reportNotOpened");
    qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
  });
  m_window->OnCheckRhythm();
  QTRY_VERIFY(told);
  qputenv("PATH", path);
  QCOMPARE(modal.Unexpected(), 0);

  // A viewer that takes the file: nothing is said.
  WriteFileBytes(script, "#!/bin/sh\nexit 0\n");
  qputenv("PATH", bin.toLocal8Bit());
  m_window->OnCheckRhythm();
  QTest::qWait(500);
  qputenv("PATH", path);
  QCOMPARE(modal.Unexpected(), 0);
#else
  QSKIP("xdg-open is a Unix desktop's");
#endif
}

void CDailyUseTest::QtTextsInRussian() {
  QTranslator* translator = InstallQtTranslations(QLocale(QLocale::Russian, QLocale::Russia));
  QVERIFY2(translator != nullptr, "qtbase_ru.qm not found (Debian: qt6-translations-l10n)");
  Open();
  std::unique_ptr<QMenu> menu(Edit()->createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
  }
  QVERIFY2(texts.contains(QStringLiteral("Вставить")), qPrintable(texts.join(QLatin1Char('|'))));
  QVERIFY2(!texts.contains(QStringLiteral("Paste")), qPrintable(texts.join(QLatin1Char('|'))));
  // The texts the program gives stay as they stand.
  QCOMPARE(Child<QAction>(m_window.get(), QStringLiteral("menuCheckRhythm"))->text(), QStringLiteral("Проверка ритма"));
  CModalScript script;
  script.Add([](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box != nullptr);
    QCOMPARE(box->button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    box->button(QMessageBox::Ok)->click();
  });
  m_window->OnCheckRhythm();  // an empty field: the four-line message
  QVERIFY(script.AllDone());
  QCoreApplication::removeTranslator(translator);
  delete translator;
}

QTEST_MAIN(CDailyUseTest)
#include "DailyUseTest.moc"
