// The main window driven through its real widgets: menu, toolbar, commands,
// the dialogs they open and the files they write.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "GuiTestSupport.h"
#include "common/FileLock.h"
#include "common/Settings.h"
#include "common/StopAsking.h"
#include "gui/DialogUnits.h"
#include "gui/RitmovidDlg.h"
#include "stress/StressDatabase.h"
#include "support/SettingsGuard.h"

// AddressSanitizer keeps operator new for itself: there the test is skipped.
#ifndef __SANITIZE_ADDRESS__
namespace {

// The allocation after which operator new fails once (-1: never), so that a
// test can run a command out of memory.
std::atomic<int> g_allocationsBeforeFailure{-1};

}  // namespace

// Replaces the global operator new of the whole program, Qt's C++ allocations included. With the
// counter at N, N allocations succeed and the next one throws: at 0, fetch_sub returns 0 and
// leaves -1, so the failure comes once and later calls pass the first test by. If two threads both
// read 0, just one of them gets the 0 back from fetch_sub and throws.
void* operator new(std::size_t size) {
  if (g_allocationsBeforeFailure.load() >= 0 && g_allocationsBeforeFailure.fetch_sub(1) == 0) {
    throw std::bad_alloc();
  }
  // malloc(0) may return null, which would look like a lack of memory here, while operator new has
  // to give a non-null pointer for size 0 too; hence one byte is asked for.
  if (void* p = std::malloc(size == 0 ? 1 : size)) {
    return p;
  }
  throw std::bad_alloc();
}
// The pair of the operator new above, which takes its memory from malloc.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept { std::free(p); }
// The sized form, which the compiler may call where it knows the size; free needs no size, so both
// forms end the same way.
void operator delete(void* p, std::size_t /*size*/) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif

namespace {

// Read after init has moved the test to its temporary directory, so the macro has to give a path
// that still holds from there.
const QString kPoemFile = QStringLiteral(RITMOVID_TEST_DATA "/gui/poem.txt");

// The bytes as the data files hold them, one per character: "м*оре\r\n" makes 7 bytes. Comparing
// with these checks the encoding and the line ends as well as the words.
QByteArray Cp1251Bytes(const QString& text) { return QByteArray::fromStdString(W(text)); }

// "Settings.dat" with all six options on.
QByteArray AllOnSettings() {
  // Two bytes open the file, then each option takes 1 + key length + 16 bytes. "m_checksize" fills
  // 2..29, "m_error" 30..53, and "m_strdlg" is the last option at 131..155; two closing bytes make
  // 158 in all. Tests change single options by offset, so a change of the key order or of a key's
  // length moves the offsets 48 and 150 used below.
  QByteArray bytes = QByteArray::fromHex("017B");
  for (const char* key : {"m_checksize", "m_error", "m_scheme", "m_syllmake", "m_stress", "m_strdlg"}) {
    // The key is preceded by its length in one byte and has no terminating zero.
    bytes += char(std::strlen(key));
    bytes += key;
    // The same 16 bytes follow each key. The byte at offset 10 of them is the one the tests set to
    // 0 to turn the option off.
    bytes += QByteArray::fromHex("017B015B04000000015D01000000017D");
  }
  bytes += QByteArray::fromHex("017D");
  return bytes;
}

// A step that checks a message box and presses its OK button.
CModalScript::CStep ExpectMessage(const QString& caption, const QString& text) {
  // Both strings are captured by value, because the step runs later, when the dialog is up and
  // this function has long returned. A failed QVERIFY or QCOMPARE returns from the step at once,
  // so OK is pressed only after every check has held.
  return [caption, text](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box != nullptr);
    QCOMPARE(box->windowTitle(), caption);
    QCOMPARE(box->text(), text);
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(box->buttons().size(), 1);
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  };
}

// Answers the stress question by clicking the box of one letter, counted from 0; the click alone
// settles the word, no OK is needed. Index 3 in "зюзюка" is the second "ю", which gives "зюз*юка".
CModalScript::CStep ClickLetter(int index) {
  return [index](QWidget* modal) {
    QCOMPARE(modal->objectName(), QStringLiteral("CDlgAskStr"));
    QTest::mouseClick(Child<QCheckBox>(modal, QStringLiteral("letterBox%1").arg(index)), Qt::LeftButton);
  };
}

// Answers the error box that names the file which could not be written.
CModalScript::CStep AcceptWriteError(const char* fileName) {
  return [fileName](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box != nullptr);
    QCOMPARE(box->icon(), QMessageBox::Critical);
    // Just the file name is looked for, so the rest of the message may be worded freely; on a
    // failure the full text is printed.
    QVERIFY2(box->text().contains(QLatin1String(fileName)), qPrintable(box->text()));
    box->button(QMessageBox::Ok)->click();
  };
}

// The dialog's name is checked before the key is sent, so a key meant for one question can't
// silently answer another.
CModalScript::CStep PressKey(const char* dialog, Qt::Key key) {
  return [dialog, key](QWidget* modal) {
    QCOMPARE(modal->objectName(), QLatin1String(dialog));
    QTest::keyClick(modal, key);
  };
}

}  // namespace

// Qt Test runs each private slot as a test of its own, with init before it and cleanup after it. A
// test writes the files it needs into the fresh current directory, calls Open, queues its answers
// in a CModalScript and then triggers the command. The object itself is shared by the tests, so
// what they leave in the members or in g_Settings has to be reset in init.
class CWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void CaptionMenuAndTooltips();
  void LayoutFollowsTheSize();
  void EditFieldKeepsLinesAsTyped();
  void EscAndEnterNeverClose();
  void ExitClosesWithoutSaving();
  void TitleBarCloseClosesAtOnce();
  void StartupReadsBothFiles();
  void CheckWritesTheReportOfTheTool();
  void CheckRefusesTooFewLines();
  void CheckRefusesAMalformedMark();
  void CheckReportsAFailedWrite();
  void CommandOutOfMemoryIsAMessage();
  void CheckOffersToPlaceTheMarks();
  void PlaceAsksAndLearns();
  void PlaceStopsAskingAfterEsc();
  void PlaceReportsAFailedDictionaryWrite();
  void PlaceKeepsWordsWhileAnotherProgramHoldsTheDictionary();
  void PlaceAndRemoveKeepEveryOtherCharacter();
  void ClearEmptiesTheField();
  void SettingsOkWritesTheFile();
  void SettingsCancelChangesNothing();
  void SettingsReportAFailedWrite();
  void AboutAndDescription();

 private:
  // The window over a fresh directory, shown, reporting to m_opener.
  void Open();
  // Finds the field by its object name, which is thus part of what the tests rely on. There is a
  // window to search only after Open.
  QPlainTextEdit* Edit() { return Child<QPlainTextEdit>(m_window.get(), QStringLiteral("m_edit")); }
  // The text as the field holds it (toPlainText would turn a no-break space into a blank).
  QString Text() { return Edit()->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')); }
  // Presses a toolbar button with the mouse, as a user would. A modal dialog that the command
  // opens is run within this call, so the steps that answer it have to be added to the script
  // first. A failed QVERIFY leaves just this helper: the test is marked as failed but goes on.
  void Click(const char* button) {
    auto* tool = Child<QToolButton>(m_window.get(), QLatin1String(button));
    QVERIFY(tool != nullptr);
    QTest::mouseClick(tool, Qt::LeftButton);
  }

  // The order of these members matters: they are destroyed from the last to the first, so the
  // window goes before the opener it holds a pointer to and before the directory it works in.
  std::unique_ptr<CTempWorkDir> m_dir;
  CRecordingOpener m_opener;
  std::unique_ptr<CRitmovidDlg> m_window;
};

// The settings are global and the opener lives as long as the test object, so both are emptied
// here; otherwise the paths and options of one test would be counted in the next. The window isn't
// made yet, since a test may first have to write the files that are read at start.
void CWindowTest::init() {
  m_dir = std::make_unique<CTempWorkDir>();
  QVERIFY(m_dir->IsValid());
  CSettingsGuard::Reset();
  m_opener.m_paths.clear();
}

void CWindowTest::cleanup() {
  // The window goes first, while its directory still exists.
  m_window.reset();
  m_dir.reset();
}

// Kept apart from init because the constructor reads "Settings.dat" and "StressData.txt": a test
// that needs them has to write them before this call. Waiting for the exposure matters for the
// layout checks and the mouse clicks, which need a window that is really shown.
void CWindowTest::Open() {
  m_window = std::make_unique<CRitmovidDlg>(nullptr, &m_opener);
  m_window->show();
  QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void CWindowTest::CaptionMenuAndTooltips() {
  Open();
  QCOMPARE(m_window->windowTitle(), QStringLiteral("Ritmovid"));
  const Qt::WindowFlags flags = m_window->windowFlags();
  QVERIFY(flags & Qt::WindowMinimizeButtonHint);
  QVERIFY(flags & Qt::WindowMaximizeButtonHint);

  auto* bar = Child<QMenuBar>(m_window.get(), QStringLiteral("menuBar"));
  QVERIFY(bar != nullptr);
  QStringList menus;
  for (const QAction* action : bar->actions()) {
    // The mnemonic sign is dropped, so "&File" and "File" both pass.
    menus << action->text().remove(QLatin1Char('&'));
  }
  QCOMPARE(menus, (QStringList{QStringLiteral("File"), QStringLiteral("Help")}));

  QStringList items;
  for (const QAction* action : Child<QMenu>(m_window.get(), QStringLiteral("fileMenu"))->actions()) {
    // Separators become "-", so that one comparison covers the texts, the order and the grouping.
    // Texts are compared exactly, down to the blank at the end of "Очистить окно ".
    items << (action->isSeparator() ? QStringLiteral("-") : action->text());
  }
  // The poem file items first, then the commands in their texts and order.
  const QStringList expected = {QStringLiteral("Открыть…"),
                                QStringLiteral("Сохранить как…"),
                                QStringLiteral("-"),
                                QStringLiteral("Проверка ритма"),
                                QStringLiteral("-"),
                                QStringLiteral("Расставить ударения"),
                                QStringLiteral("Убрать ударения"),
                                QStringLiteral("-"),
                                QStringLiteral("Очистить окно "),
                                QStringLiteral("-"),
                                QStringLiteral("Настройки"),
                                QStringLiteral("-"),
                                QStringLiteral("Выход")};
  QCOMPARE(items, expected);

  const QList<QAction*> help = Child<QMenu>(m_window.get(), QStringLiteral("helpMenu"))->actions();
  QCOMPARE(help.size(), 1);
  QCOMPARE(help[0]->text(), QStringLiteral("&About Ritmovid..."));

  // The five buttons from left to right, each with its tooltip (and key) and an image.
  const char* names[] = {"buttonCheckRhythm", "buttonPlaceStresses", "buttonSettings", "buttonClear",
                         "buttonRemoveStresses"};
  const QStringList tips = {QStringLiteral("Проверка ритма"), QStringLiteral("Расставить ударения"),
                            QStringLiteral("Настройки"), QStringLiteral("Очистить окно"),
                            QStringLiteral("Убрать ударения")};
  auto* toolbar = Child<QToolBar>(m_window.get(), QStringLiteral("m_toolbar"));
  QCOMPARE(toolbar->actions().size(), 5);
  int lastX = -1;
  for (int i = 0; i < 5; ++i) {
    auto* button = Child<QToolButton>(m_window.get(), QLatin1String(names[i]));
    QVERIFY(button != nullptr);
    // The tip has to go on with " (" right after the command's text, which is where the key
    // stands; the key itself is not compared. The names and the tips are parallel lists, so a
    // button moved in one has to be moved in the other.
    QVERIFY2(button->toolTip().startsWith(tips[i] + QStringLiteral(" (")), qPrintable(button->toolTip()));
    QVERIFY(button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly);
    QVERIFY(!button->icon().isNull());
    QVERIFY(button->isEnabled());
    // Strictly growing positions prove the order on the screen, which the order of the actions
    // alone would not. Starting from -1 lets the first button stand at 0.
    QVERIFY(button->x() > lastX);
    lastX = button->x();
  }
}

void CWindowTest::LayoutFollowsTheSize() {
  Open();
  // The expected width is worked out from the field's own font, so it holds whatever font the
  // system really provides.
  const CDialogUnits du(Edit()->font());
  QCOMPARE(m_window->width(), du.X(207));
  auto* toolbar = Child<QToolBar>(m_window.get(), QStringLiteral("m_toolbar"));
  // The list is built before the first resize, so its last entry is the size the window opened
  // with: the layout is checked smaller, larger and back at the start.
  for (const QSize size : {QSize(300, 250), QSize(900, 700), m_window->size()}) {
    m_window->resize(size);
    // The window system may apply a new size later, hence the waiting comparison; once the toolbar
    // has followed too, the rest can be compared at once.
    QTRY_COMPARE(m_window->size(), size);
    QTRY_COMPARE(toolbar->width(), size.width());
    QCOMPARE(toolbar->x(), 0);
    const QRect edit = Edit()->geometry();
    // QRect::bottom() is the last row inside the rectangle, so + 1 gives the first row below the
    // toolbar and + 2 is the gap. With a toolbar in rows 0..29 the field starts at 32. For the
    // same reason the right and bottom edges below are the size less 1.
    QCOMPARE(edit.top(), toolbar->geometry().bottom() + 1 + 2);
    QCOMPARE(edit.left(), 0);
    QCOMPARE(edit.right(), size.width() - 1);
    QCOMPARE(edit.bottom(), size.height() - 1);
  }
}

void CWindowTest::EditFieldKeepsLinesAsTyped() {
  Open();
  QPlainTextEdit* edit = Edit();
  QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
  // family() gives the name that was asked for, not the font the system put in its place, so this
  // passes where Times New Roman is not installed. The serif hint then steers the choice of a
  // substitute.
  QCOMPARE(edit->font().family(), QStringLiteral("Times New Roman"));
  QCOMPARE(edit->font().pointSize(), 12);
  QCOMPARE(edit->font().styleHint(), QFont::Serif);
  QVERIFY(!edit->isReadOnly());
}

void CWindowTest::EscAndEnterNeverClose() {
  Open();
  QPlainTextEdit* edit = Edit();
  edit->setFocus();
  QTest::keyClicks(edit, "ab");
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClick(edit, Qt::Key_Enter);
  // By default Shift+Enter puts a line separator inside the paragraph in a QPlainTextEdit. Here it
  // has to start a new paragraph like the other two keys, which is why three paragraph separators
  // are expected.
  QTest::keyClick(edit, Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClicks(edit, "c");
  // Every break is a line of its own, as the commands read the text.
  QCOMPARE(edit->document()->toRawText(),
           QStringLiteral("ab") + QString(3, QChar::ParagraphSeparator) + QStringLiteral("c"));
  QTest::keyClick(edit, Qt::Key_Escape);
  // The keys go to the window itself too, not just to the field: a QDialog by default closes on
  // Esc and presses its default button on Enter.
  QTest::keyClick(m_window.get(), Qt::Key_Escape);
  QTest::keyClick(m_window.get(), Qt::Key_Return);
  QVERIFY(m_window->isVisible());
}

void CWindowTest::ExitClosesWithoutSaving() {
  const QByteArray dictionary = Cp1251Bytes(QStringLiteral("м*оре\r\n"));
  WriteFileBytes(QStringLiteral("StressData.txt"), dictionary);
  Open();
  // Shows that the word was loaded, so that the empty dictionary after the exit is the work of the
  // exit and not of a failed start.
  QCOMPARE(m_window->Dictionary().GetEntries().size(), std::size_t{1});
  QAction* exit = Child<QAction>(m_window.get(), QStringLiteral("menuExit"));
  QVERIFY(exit != nullptr);
  exit->trigger();
  QVERIFY(!m_window->isVisible());
  QCOMPARE(m_window->result(), int(QDialog::Rejected));
  QVERIFY(m_window->Dictionary().GetEntries().empty());
  // The exit empties the dictionary in memory without saving it: had it been written after the
  // clearing, the file would have lost its word.
  QCOMPARE(ReadFileBytes(QStringLiteral("StressData.txt")), dictionary);
  QVERIFY(!QFile::exists(QStringLiteral("Settings.dat")));
  QVERIFY(!QFile::exists(QStringLiteral("Result.htm")));
}

void CWindowTest::TitleBarCloseClosesAtOnce() {
  Open();
  CModalScript script;  // no question may appear
  // close() returns true only if the window accepted the close event, so a refusal shows up here
  // even before the visibility is checked.
  QVERIFY(m_window->close());
  QVERIFY(!m_window->isVisible());
  QCOMPARE(script.Unexpected(), 0);
}

void CWindowTest::StartupReadsBothFiles() {
  QByteArray settings = AllOnSettings();
  // Offset 48 comes from 2 opening bytes, 28 for "m_checksize" (1 + 11 + 16), 8 for the length and
  // name of "m_error", and 10 more to its value. The options are on by default, so a zero is what
  // shows that the file was read.
  settings[48] = 0;  // m_error off
  WriteFileBytes(QStringLiteral("Settings.dat"), settings);
  WriteFileBytes(QStringLiteral("StressData.txt"), Cp1251Bytes(QStringLiteral("м*оре\r\nмолок*о\r\n")));
  Open();
  QCOMPARE(g_Settings.m_findFaults, 0);
  // The other five are still on, so the zero reached its own option and no neighbour.
  QCOMPARE(g_Settings.m_findMetre + g_Settings.m_drawScheme + g_Settings.m_splitSyllables + g_Settings.m_countStresses +
               g_Settings.m_askStresses,
           5);
  QCOMPARE(m_window->Dictionary().GetEntries().size(), std::size_t{2});
}

void CWindowTest::CheckWritesTheReportOfTheTool() {
  const QByteArray poem = ReadFileBytes(kPoemFile);
  QVERIFY(!poem.isEmpty());
  Open();
  Edit()->setPlainText(QString::fromUtf8(poem));
  // No step is queued, so a question or an error box would be counted as unexpected.
  CModalScript script;
  Click("buttonCheckRhythm");
  QCOMPARE(script.Unexpected(), 0);
  const QByteArray report = ReadFileBytes(QStringLiteral("Result.htm"));
  QVERIFY(report.startsWith("<"));
  // The opener gets the absolute path, so that it doesn't depend on the current directory of
  // whatever shows the report.
  QCOMPARE(m_opener.m_paths,
           std::vector<std::string>{QDir::current().absoluteFilePath(QStringLiteral("Result.htm")).toStdString()});

  // A second check overwrites the file with the same bytes.
  Child<QAction>(m_window.get(), QStringLiteral("menuCheckRhythm"))->trigger();
  // The report therefore must not hold anything that changes between runs, such as the time of the
  // check.
  QCOMPARE(ReadFileBytes(QStringLiteral("Result.htm")), report);
  QCOMPARE(m_opener.m_paths.size(), std::size_t{2});

#ifdef RITMOVID_CLI
  WriteFileBytes(QStringLiteral("poem.txt"), poem);
  QProcess cli;
  // The tool starts in the test's current directory, so the relative names lead to the files
  // beside the window's report. The two reports have to agree byte for byte, which ties the window
  // and the command line to the same result.
  cli.start(QStringLiteral(RITMOVID_CLI),
            {QStringLiteral("check"), QStringLiteral("poem.txt"), QStringLiteral("-o"), QStringLiteral("cli.htm")});
  QVERIFY(cli.waitForFinished(30000));
  QCOMPARE(cli.exitCode(), 0);
  QCOMPARE(ReadFileBytes(QStringLiteral("cli.htm")), report);
#else
  // Reached after the window's own checks have passed; without the tool the test is then reported
  // as skipped.
  QSKIP("ritmovid-cli is not built");
#endif
}

void CWindowTest::CheckRefusesTooFewLines() {
  // An old report is put there to show that a refused check neither overwrites nor removes it.
  WriteFileBytes(QStringLiteral("Result.htm"), "older report");
  Open();
  Edit()->setPlainText(QStringLiteral("М*оре\nв*олны\nп*есня"));
  {
    // The block ends this script before the next one is made, so that two scripts never wait for
    // dialogs at the same time.
    CModalScript script;
    script.Add(ExpectMessage(QStringLiteral("Ошибка"), QStringLiteral("В тексте должно быть не менее четырех строк")));
    Click("buttonCheckRhythm");
    QVERIFY(script.AllDone());
  }
  QCOMPARE(ReadFileBytes(QStringLiteral("Result.htm")), QByteArray("older report"));
  QVERIFY(m_opener.m_paths.empty());
  // Four lines in Latin letters: the same message, then why none of them counts.
  Edit()->setPlainText(QStringLiteral("Snow falls\non the hill\nand the wind\nis still"));
  CModalScript latin;
  latin.Add(ExpectMessage(QStringLiteral("Ошибка"),
                          QStringLiteral("В тексте должно быть не менее четырех строк\n\nНи в одной строке нет "
                                         "русской гласной: считаются только строки с ними.")));
  Click("buttonCheckRhythm");
  QVERIFY(latin.AllDone());
}

void CWindowTest::CheckRefusesAMalformedMark() {
  Open();
  // A "*" belongs right before the stressed vowel. In the second line it stands before "р" and
  // before "ч", so that line is the one the message has to quote. There are five lines, so the
  // refusal can't come from their number.
  Edit()->setPlainText(QStringLiteral("М*оре ш*умит\nи м*р мол*чит\nв*олны б*егут\nп*есни п*оют\nн*очью и дн*ём"));
  CModalScript script;
  script.Add(ExpectMessage(QStringLiteral("Неправильно поставлено ударение"), QStringLiteral("и м*р мол*чит")));
  Click("buttonCheckRhythm");
  QVERIFY(script.AllDone());
  QCOMPARE(script.Unexpected(), 0);
  QVERIFY(!QFile::exists(QStringLiteral("Result.htm")));
  QVERIFY(m_opener.m_paths.empty());
}

void CWindowTest::CheckReportsAFailedWrite() {
  // A folder in the report's place cannot be written over.
  QVERIFY(QDir().mkdir(QStringLiteral("Result.htm")));
  Open();
  Edit()->setPlainText(QString::fromUtf8(ReadFileBytes(kPoemFile)));
  CModalScript script;
  script.Add(AcceptWriteError("Result.htm"));
  Click("buttonCheckRhythm");
  QVERIFY(script.AllDone());
  // A report that could not be written must not be handed to the opener.
  QVERIFY(m_opener.m_paths.empty());
}

void CWindowTest::CommandOutOfMemoryIsAMessage() {
#ifdef __SANITIZE_ADDRESS__
  QSKIP("AddressSanitizer keeps operator new for itself");
#else
  Open();
  const QString poem = QString::fromUtf8(ReadFileBytes(kPoemFile));
  // The poem is read and set before the counter is armed, so the test's own allocations don't use
  // up the failure.
  Edit()->setPlainText(poem);
  CModalScript script;
  script.Add([](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box != nullptr);
    QVERIFY2(box->text().contains(QStringLiteral("Не хватает памяти")), qPrintable(box->text()));
    box->button(QMessageBox::Ok)->click();
  });
  // The check's first allocation of its own fails; the window says so and
  // stays usable, the poem as it was and no report written.
  g_allocationsBeforeFailure = 0;
  // The command is called directly, since with a mouse click an allocation in Qt's event handling
  // could take the failure. By the time the message box is built the counter is already at -1, so
  // the box gets its memory.
  m_window->OnCommand(EWindowCommand::CheckRhythm);
  // Disarms the counter even if the command allocated nothing; otherwise the failure would strike
  // somewhere in the checks below.
  g_allocationsBeforeFailure = -1;
  QVERIFY(script.AllDone());
  QCOMPARE(Text(), poem);
  QVERIFY(!QFile::exists(QStringLiteral("Result.htm")));
  // The same command now runs to its end, which shows that the failed one left nothing locked or
  // half done.
  m_window->OnCommand(EWindowCommand::CheckRhythm);
  QVERIFY(QFile::exists(QStringLiteral("Result.htm")));
#endif
}

void CWindowTest::CheckOffersToPlaceTheMarks() {
  Open();
  const QString poem = QStringLiteral(
      "Над тихой речкой спит туман,\nЛуна плывёт над старым садом,\n"
      "И ветер, лёгок и румян,\nПроходит медленно за складом.");
  // Makes a step that presses the given button. The object name tells this question from the other
  // message boxes, so an error box can't be taken for the offer.
  const auto answer = [](QMessageBox::StandardButton button) {
    return [button](QWidget* modal) {
      QCOMPARE(modal->objectName(), QStringLiteral("placeFirstQuestion"));
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box != nullptr);
      box->button(button)->click();
    };
  };

  // No: the text is checked as it stands.
  Edit()->setPlainText(poem);
  CModalScript script;
  script.Add(answer(QMessageBox::No));
  Click("buttonCheckRhythm");
  QVERIFY(script.AllDone());
  QCOMPARE(script.Unexpected(), 0);
  // After No the field stays free of marks, yet the report is made and opened: the offer can be
  // declined without losing the check.
  QCOMPARE(Text(), poem);
  QCOMPARE(m_opener.m_paths.size(), std::size_t{1});

  // Yes: the marks are placed, then the check runs; a marked text is not asked about again.
  script.Add(answer(QMessageBox::Yes));
  Click("buttonCheckRhythm");
  QVERIFY(script.AllDone());
  QCOMPARE(script.Unexpected(), 0);
  QVERIFY(Text().startsWith(QStringLiteral("Над т*ихой р*ечкой сп*ит тум*ан,")));
  QCOMPARE(m_opener.m_paths.size(), std::size_t{2});
  // No step is queued for this third check. The text has marks now, so the offer must not come,
  // and the count of opened reports rises to 3.
  Click("buttonCheckRhythm");
  QCOMPARE(script.Unexpected(), 0);
  QCOMPARE(m_opener.m_paths.size(), std::size_t{3});
}

void CWindowTest::PlaceAsksAndLearns() {
  // Words the lexicon lacks: a form the user corrects, and a guessed word.
  WriteFileBytes(QStringLiteral("StressData.txt"), Cp1251Bytes(QStringLiteral("з*юзя\r\nм*оре\r\n")));
  Open();
  const QString original = QStringLiteral("кракозябра\nзюз*я");
  Edit()->setPlainText(original);
  CModalScript script;
  // Steps are used up in the order they were added: the conflict over the marked word comes first,
  // although that word stands on the second line, and the unmarked word is asked about after it.
  script.Add([](QWidget* modal) {
    QCOMPARE(modal->objectName(), QStringLiteral("CDlgAskTrueStress"));
    QCOMPARE(Child<QLabel>(modal, QStringLiteral("storedForm"))->text(), QStringLiteral("з*юзя"));
    QCOMPARE(Child<QLabel>(modal, QStringLiteral("newForm"))->text(), QStringLiteral("зюз*я"));
    QTest::mouseClick(Child<QPushButton>(modal, QStringLiteral("onlyNew")), Qt::LeftButton);
  });
  script.Add([](QWidget* modal) {
    // The guess is offered: one box is checked and OK accepts it.
    QCOMPARE(modal->objectName(), QStringLiteral("CDlgAskStr"));
    int checked = 0;
    // The word has ten letters, so the boxes are numbered 0 to 9, and letterBox9 is the last "а";
    // clicking it gives "кракозябр*а".
    for (int i = 0; i < 10; ++i) {
      checked += Child<QCheckBox>(modal, QStringLiteral("letterBox%1").arg(i))->isChecked() ? 1 : 0;
    }
    QCOMPARE(checked, 1);
    QVERIFY(Child<QLabel>(modal, QStringLiteral("keysLabel"))->text().contains(QStringLiteral("принять")));
    QTest::mouseClick(Child<QCheckBox>(modal, QStringLiteral("letterBox9")), Qt::LeftButton);
  });
  Click("buttonPlaceStresses");
  QVERIFY(script.AllDone());
  QCOMPARE(script.Unexpected(), 0);
  QCOMPARE(Text(), QStringLiteral("кракозябр*а\nзюз*я"));

  const QByteArray saved = ReadFileBytes(QStringLiteral("StressData.txt"));
  QVERIFY(saved.contains(Cp1251Bytes(QStringLiteral("кракозябр*а\r\n"))));
  QVERIFY(saved.contains(Cp1251Bytes(QStringLiteral("зюз*я\r\n"))));
  // "onlyNew" replaces the stored form, so the old one has to be gone from the file and not just
  // joined by the new one.
  QVERIFY(!saved.contains(Cp1251Bytes(QStringLiteral("з*юзя"))));

  // The whole replacement is one step of undo.
  Edit()->undo();
  QCOMPARE(Text(), original);
}

void CWindowTest::PlaceStopsAskingAfterEsc() {
  Open();
  const QString text = QStringLiteral("зюзюка\nкракозябра");
  Edit()->setPlainText(text);
  CModalScript script;
  // Esc is pressed on the first word; the second would bring a dialog without a step, which
  // Unexpected() would count.
  script.Add(PressKey("CDlgAskStr", Qt::Key_Escape));
  Click("buttonPlaceStresses");
  QVERIFY(script.AllDone());
  QCOMPARE(script.Unexpected(), 0);
  // The guesses stand where nothing more was asked.
  QCOMPARE(Text().count(QLatin1Char('*')), 2);
  // With the marks taken out the text is the original, so the placement added marks and changed
  // nothing else.
  QCOMPARE(Text().remove(QLatin1Char('*')), text);

  // The next run asks again; Enter takes the offered guess.
  Edit()->setPlainText(text);
  // Both words are asked about again, so the guesses put in after Esc were not learnt. The first
  // is answered by a letter, the second by accepting its guess.
  script.Add(ClickLetter(3));
  script.Add(PressKey("CDlgAskStr", Qt::Key_Return));
  Child<QAction>(m_window.get(), QStringLiteral("menuPlaceStresses"))->trigger();
  QVERIFY(script.AllDone());
  QCOMPARE(script.Unexpected(), 0);
  QVERIFY(Text().startsWith(QStringLiteral("зюз*юка\n")));
  QCOMPARE(Text().count(QLatin1Char('*')), 2);
}

void CWindowTest::PlaceReportsAFailedDictionaryWrite() {
  // A folder in the dictionary's place: said once at start, never written over.
  QVERIFY(QDir().mkdir(QStringLiteral("StressData.txt")));
  CModalScript script;
  // Queued before Open, because the message belongs to the start of the window.
  script.Add([](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box != nullptr);
    QVERIFY2(box->text().contains(QStringLiteral("не обычный файл")), qPrintable(box->text()));
    box->button(QMessageBox::Ok)->click();
  });
  Open();
  // The message may come up only once events are handled after Open, so the test waits for it.
  QTRY_VERIFY(script.AllDone());
  Edit()->setPlainText(QStringLiteral("зюзюка"));
  script.Add(ClickLetter(3));
  Click("buttonPlaceStresses");
  QVERIFY(script.AllDone());
  // The start has already told the user about the folder, so the placement must not bring a second
  // message.
  QCOMPARE(script.Unexpected(), 0);
  // The marks are placed all the same, and the word is known for the rest of the session.
  QCOMPARE(Text(), QStringLiteral("зюз*юка"));
  QCOMPARE(m_window->Dictionary().GetEntries().size(), std::size_t{1});
  QVERIFY(QFileInfo(QStringLiteral("StressData.txt")).isDir());
}

void CWindowTest::PlaceKeepsWordsWhileAnotherProgramHoldsTheDictionary() {
  WriteFileBytes(QStringLiteral("StressData.txt"), Cp1251Bytes(QStringLiteral("м*оре\r\n")));
  Open();
  // The window gives up on the held lock after 50 ms, so the test doesn't sit through the usual
  // wait.
  m_window->Dictionary().m_lockTimeout = std::chrono::milliseconds(50);
  // Another program writes a word meanwhile and holds the lock.
  WriteFileBytes(QStringLiteral("StressData.txt"), Cp1251Bytes(QStringLiteral("м*оре\r\nр*ека\r\n")));
  auto other = std::make_unique<CFileLock>();
  std::error_code error;
  // This has to be the very name the window locks, or the two would not meet and the message below
  // would never come. With a wait of 0 it fails at once if the lock is taken.
  QVERIFY(other->Acquire("StressData.txt.lock", std::chrono::milliseconds(0), error));
  Edit()->setPlainText(QStringLiteral("зюзюка"));
  CModalScript script;
  // The word is asked about and learnt first; the message about the busy file follows when it is
  // to be saved.
  script.Add(ClickLetter(3));
  script.Add([](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box != nullptr);
    QVERIFY2(box->text().contains(QStringLiteral("занят другой программой")), qPrintable(box->text()));
    box->button(QMessageBox::Ok)->click();
  });
  Click("buttonPlaceStresses");
  QVERIFY(script.AllDone());
  // Without the lock nothing is written, so the other program's file is left exactly as it was.
  QCOMPARE(ReadFileBytes(QStringLiteral("StressData.txt")), Cp1251Bytes(QStringLiteral("м*оре\r\nр*ека\r\n")));
  // Let go: the next placement saves the word learnt before, over the file as it is now.
  other.reset();
  // "море" is already known, so no question comes; this run is there to bring about another save,
  // which has to take the waiting word along.
  Edit()->setPlainText(QStringLiteral("море"));
  Click("buttonPlaceStresses");
  QCOMPARE(script.Unexpected(), 0);
  QCOMPARE(Text(), QStringLiteral("м*оре"));
  // The file is read again before it is written: "р*ека", which the window had not loaded at its
  // start, is kept beside the new word, and the words stand in order.
  QCOMPARE(ReadFileBytes(QStringLiteral("StressData.txt")),
           Cp1251Bytes(QStringLiteral("зюз*юка\r\nм*оре\r\nр*ека\r\n")));
}

void CWindowTest::PlaceAndRemoveKeepEveryOtherCharacter() {
  Open();
  // Characters cp1251 lacks, a no-break space, a tab, and a combining accent read as a mark.
  const QString text = QStringLiteral("кот — café 😀\u00A0мой\tдо\u0301м ♪\n\n∑ сон");
  Edit()->setPlainText(text);
  CModalScript script;
  Click("buttonPlaceStresses");
  QCOMPARE(script.Unexpected(), 0);
  // The metre of the line leaves мой on a weak syllable without a mark.
  QCOMPARE(Text(), QStringLiteral("к*от — café 😀\u00A0мой\tд*ом ♪\n\n∑ с*он"));
  Click("buttonRemoveStresses");
  // The accent typed after "о" was turned into a "*" before it, so the removal gives plain "дом"
  // and not the accented spelling of the start.
  QCOMPARE(Text(), QStringLiteral("кот — café 😀\u00A0мой\tдом ♪\n\n∑ сон"));
  // A line longer than the line buffer keeps its tail, unmapped characters included.
  const QString tail = QString(300, QLatin1Char('x')) + QStringLiteral("😀 кот");
  Edit()->setPlainText(QStringLiteral("мой ") + tail);
  Click("buttonPlaceStresses");
  // "кот" lies beyond the buffer and gets no mark here, though the same word was marked in the
  // text above; what matters is that the tail comes through unchanged.
  QCOMPARE(Text(), QStringLiteral("м*ой ") + tail);
  // Removal takes every "*", also one that marks nothing.
  Edit()->setPlainText(QStringLiteral("* м*р 5*"));
  Child<QAction>(m_window.get(), QStringLiteral("menuRemoveStresses"))->trigger();
  QCOMPARE(Text(), QStringLiteral(" мр 5"));
}

void CWindowTest::ClearEmptiesTheField() {
  Open();
  Edit()->setPlainText(QStringLiteral("М*оре"));
  Click("buttonClear");
  QCOMPARE(Text(), QString());
  // Clearing can be undone, so a slip on the button doesn't cost the poem.
  Edit()->undo();
  QCOMPARE(Text(), QStringLiteral("М*оре"));
  Child<QAction>(m_window.get(), QStringLiteral("menuClear"))->trigger();
  QCOMPARE(Text(), QString());
}

void CWindowTest::SettingsOkWritesTheFile() {
  Open();
  CModalScript script;
  script.Add([](QWidget* modal) {
    QCOMPARE(modal->windowTitle(), QStringLiteral("Установки"));
    // Goes through each check box in the dialog, so an option added there has to fit this rule or
    // be named here.
    for (auto* box : modal->findChildren<QCheckBox*>()) {
      // The six options are on by default, the seventh off.
      QCOMPARE(box->isChecked(), box->objectName() != QStringLiteral("m_rhyme"));
    }
    QTest::mouseClick(Child<QCheckBox>(modal, QStringLiteral("m_strdlg")), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>(modal, QStringLiteral("okButton")), Qt::LeftButton);
  });
  Click("buttonSettings");
  QVERIFY(script.AllDone());
  QCOMPARE(g_Settings.m_askStresses, 0);
  QByteArray expected = AllOnSettings();
  // Offset 150 is the value of "m_strdlg": its entry starts at 131, the length and the name take 9
  // bytes, and the value lies 10 bytes further. The expected bytes hold six keys, so "m_rhyme"
  // leaves no entry in the file while it is off.
  expected[150] = 0;
  QCOMPARE(ReadFileBytes(QStringLiteral("Settings.dat")), expected);

  // Confirming again without a change writes the same bytes.
  script.Add([](QWidget* modal) {
    // The dialog shows the options as they are now, not the defaults; Enter then confirms it like
    // the OK button.
    QVERIFY(!Child<QCheckBox>(modal, QStringLiteral("m_strdlg"))->isChecked());
    QTest::keyClick(modal, Qt::Key_Return);
  });
  Child<QAction>(m_window.get(), QStringLiteral("menuSettings"))->trigger();
  QVERIFY(script.AllDone());
  QCOMPARE(ReadFileBytes(QStringLiteral("Settings.dat")), expected);
}

void CWindowTest::SettingsCancelChangesNothing() {
  Open();
  // Makes a step that flips each option and then leaves by the named button, or by Esc when the
  // name is null. Flipping them all makes sure that a single option taken over by mistake would
  // show.
  const auto toggleAllThen = [](const char* button) {
    return [button](QWidget* modal) {
      for (auto* box : modal->findChildren<QCheckBox*>()) {
        QTest::mouseClick(box, Qt::LeftButton);
      }
      if (button == nullptr) {
        QTest::keyClick(modal, Qt::Key_Escape);
      } else {
        QTest::mouseClick(Child<QPushButton>(modal, QLatin1String(button)), Qt::LeftButton);
      }
    };
  };
  CModalScript script;
  script.Add(toggleAllThen("cancelButton"));
  script.Add(toggleAllThen(nullptr));
  Click("buttonSettings");
  Click("buttonSettings");
  QVERIFY(script.AllDone());
  QVERIFY(!QFile::exists(QStringLiteral("Settings.dat")));
  // The sum is still 6, so neither way out let a flipped option through; had they been taken over
  // it would be 0.
  QCOMPARE(g_Settings.m_findMetre + g_Settings.m_findFaults + g_Settings.m_drawScheme + g_Settings.m_splitSyllables +
               g_Settings.m_countStresses + g_Settings.m_askStresses,
           6);
}

void CWindowTest::SettingsReportAFailedWrite() {
  Open();
  // A folder in the file's place cannot be written over.
  QVERIFY(QDir().mkdir(QStringLiteral("Settings.dat")));
  CModalScript script;
  // Two dialogs follow from one click: the settings, where an option is changed and confirmed,
  // then the error box about the file.
  script.Add([](QWidget* modal) {
    QTest::mouseClick(Child<QCheckBox>(modal, QStringLiteral("m_error")), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>(modal, QStringLiteral("okButton")), Qt::LeftButton);
  });
  script.Add([](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box != nullptr);
    QVERIFY2(box->text().contains(QStringLiteral("Settings.dat")), qPrintable(box->text()));
    box->button(QMessageBox::Ok)->click();
  });
  Click("buttonSettings");
  QVERIFY(script.AllDone());
  QCOMPARE(script.Unexpected(), 0);
  // The options hold for this run all the same.
  QCOMPARE(g_Settings.m_findFaults, 0);
}

void CWindowTest::AboutAndDescription() {
  Open();
  CModalScript script;
  script.Add([](QWidget* modal) {
    QCOMPARE(modal->windowTitle(), QStringLiteral("About Ritmovid"));
    QCOMPARE(Child<QLabel>(modal, QStringLiteral("aboutVersion"))->text(), QStringLiteral("Ritmovid Version 1.0"));
    QVERIFY(!Child<QLabel>(modal, QStringLiteral("aboutIcon"))->pixmap().isNull());
    QTest::mouseClick(Child<QPushButton>(modal, QStringLiteral("okButton")), Qt::LeftButton);
  });
  script.Add([](QWidget* modal) {
    QCOMPARE(modal->windowTitle(), QStringLiteral("О программе"));
    auto* field = Child<QTextEdit>(modal, QStringLiteral("readmeText"));
    QCOMPARE(field->toPlainText(), QStringLiteral("Описания пока нет :("));
    QVERIFY(field->isReadOnly());
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  Child<QAction>(m_window.get(), QStringLiteral("menuAbout"))->trigger();
  // Called directly, as the Help menu holds a single item, the one for the About box.
  m_window->OnReadme();
  QVERIFY(script.AllDone());
  QCOMPARE(script.Unexpected(), 0);
  // The Esc that closed the description must not have reached the main window behind it.
  QVERIFY(m_window->isVisible());
}

// Makes a main that creates the QApplication and runs the slots. The moc output is included after
// it because the Q_OBJECT class is declared in this source and not in a header; without it the
// class has no meta-object and the program doesn't link.
QTEST_MAIN(CWindowTest)
#include "WindowTest.moc"
