// The margin of rhyme letters and line endings beside the poem.
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <random>

#include "GuiTestSupport.h"
#include "common/Settings.h"
#include "gui/DlgSetting.h"
#include "gui/RhymeMargin.h"
#include "gui/RitmovidDlg.h"
#include "stress/StressDatabase.h"

// Checks the rhyme labels beside a poem, both in the full window and on a bare QPlainTextEdit with
// a margin attached. A label is a rhyme letter, or "-" for a line without a partner, followed by
// the kind of ending: м, ж or д. The tests change the text through the field and read the labels
// back with GetLabel, so the margin has to follow the document by itself. Before each test init()
// replaces the current directory and the global settings, because the windows use both.
class CRhymeMarginTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void TypingALineChangesTheMargin();
  void LabelsOfAPoem_data();
  void LabelsOfAPoem();
  void TheFieldKeepsItsPlace();
  void SeventhOptionInTheDialogAndTheFile();
  void EditsAnywhereGiveTheLabelsOfTheWholeText();

 private:
  // Callers may ask for one line more than the text has: past the end GetLabel has to give an
  // empty string, which shows that no label of a removed line is left over.
  QStringList Labels(const CRhymeMargin& margin, int lines) {
    QStringList labels;
    for (int i = 0; i < lines; ++i) {
      labels << margin.GetLabel(i);
    }
    return labels;
  }

  std::unique_ptr<CTempWorkDir> m_dir;
  CRecordingOpener m_opener;
};

// The directory comes first, since files such as Settings.dat are opened by relative name. The
// settings are global, so without the reset the option ticked in one test would carry over into
// the next.
void CRhymeMarginTest::init() {
  m_dir = std::make_unique<CTempWorkDir>();
  QVERIFY(m_dir->IsValid());
  g_Settings = CSettings();
}

void CRhymeMarginTest::cleanup() { m_dir.reset(); }

void CRhymeMarginTest::TypingALineChangesTheMargin() {
  CRitmovidDlg window(nullptr, &m_opener);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  auto* edit = Child<QPlainTextEdit>(&window, QStringLiteral("m_edit"));
  auto* margin = Child<CRhymeMargin>(&window, QStringLiteral("rhymeMargin"));
  QVERIFY(edit != nullptr && margin != nullptr);
  // Visible with default settings, although the rhyme option is off then: the margin does not
  // depend on it.
  QVERIFY(margin->isVisible());

  edit->setPlainText(QStringLiteral("В*ечер т*ихий н*ад рек*ою,\nТ*уча в*ышла из-за г*ор,\nЛ*ес кач*ает голов*ою,"));
  QCOMPARE(Labels(*margin, 4), (QStringList{QStringLiteral("A ж"), QStringLiteral("- м"), QStringLiteral("A ж"), {}}));

  // The caret at the end of the text; type the fourth line as a user would.
  QTextCursor cursor = edit->textCursor();
  cursor.movePosition(QTextCursor::End);
  edit->setTextCursor(cursor);
  const QString before = edit->toPlainText();
  const int undoSteps = edit->document()->availableUndoSteps();
  QTest::keyClick(edit, Qt::Key_Return);
  QCOMPARE(Labels(*margin, 4), (QStringList{QStringLiteral("A ж"), QStringLiteral("- м"), QStringLiteral("A ж"), {}}));
  // The new last line changes a label far from the caret too: "уг*ор" gives "г*ор" in the second
  // line a partner, so that line goes from "- м" to "B м".
  edit->insertPlainText(QStringLiteral("Д*ышит с*ыростью уг*ор."));
  QCOMPARE(Labels(*margin, 4),
           (QStringList{QStringLiteral("A ж"), QStringLiteral("B м"), QStringLiteral("A ж"), QStringLiteral("B м")}));
  // A letter typed at the end of the last line: it no longer rhymes.
  QTest::keyClicks(edit, "x");
  QCOMPARE(margin->GetLabel(3), QStringLiteral("B м"));  // a Latin letter is no sound
  // Two backspaces, as the full stop has to go as well: "уг*ор.x" becomes "уг*ор.", then "уг*ор",
  // and the inserted letter makes "уг*оры".
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClick(edit, Qt::Key_Backspace);
  edit->insertPlainText(QStringLiteral("ы"));  // угоры: feminine now
  QCOMPARE(margin->GetLabel(3), QStringLiteral("- ж"));
  QCOMPARE(margin->GetLabel(1), QStringLiteral("- м"));

  // The margin changed nothing but itself: the text as typed, the caret where typing left it.
  QCOMPARE(edit->toPlainText(), before + QStringLiteral("\nД*ышит с*ыростью уг*оры"));
  // characterCount() includes the final paragraph separator, so the last caret position is one
  // less.
  QCOMPARE(edit->textCursor().position(), edit->document()->characterCount() - 1);
  QVERIFY(edit->document()->availableUndoSteps() > undoSteps);
  // Qt may merge typing into fewer undo steps, so the loop watches the text instead of counting.
  // The isUndoAvailable() test ends it if the old text never comes back.
  while (edit->document()->isUndoAvailable() && edit->toPlainText() != before) {
    edit->undo();
  }
  QCOMPARE(edit->toPlainText(), before);
  QCOMPARE(margin->GetLabel(1), QStringLiteral("- м"));
  QCOMPARE(margin->GetLabel(3), QString());
}

void CRhymeMarginTest::LabelsOfAPoem_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("labels");
  QTest::newRow("empty") << QString() << QStringList{QString()};
  // "д*оме" and "сол*оме" would rhyme, but the empty line parts them, so both get "-". A line of
  // stars alone has no label.
  QTest::newRow("stanzas apart") << QStringLiteral("Т*ихо в д*оме\nН*очь глух*а\n\nСп*ит в сол*оме\n* * *")
                                 << QStringList{QStringLiteral("- ж"), QStringLiteral("- м"), QString(),
                                                QStringLiteral("- ж"), QString()};
  QTest::newRow("open masculine, dactylic")
      << QStringLiteral(
             "Над рек*ою сп*ит вод*а,\nТ*ихо в лес*у под *елями,\nГ*аснет в н*ебе н*ам звезд*а,\n"
             "П*ахнет смол*ой и мет*елями.")
      << QStringList{QStringLiteral("A м"), QStringLiteral("B д"), QStringLiteral("A м"), QStringLiteral("B д")};
  // Without a usable mark at the end the kind of ending is unknown and "-" stands alone; the star
  // after "д*оме" spoils that line although its vowel is marked. The final newline makes a fourth,
  // empty line.
  QTest::newRow("no mark, a misplaced mark")
      << QStringLiteral("вода бежит\nТ*ихо в д*оме*\nН*очь\n")
      << QStringList{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("- м"), QString()};
}

void CRhymeMarginTest::LabelsOfAPoem() {
  QFETCH(QString, text);
  QFETCH(QStringList, labels);
  QPlainTextEdit edit;
  // Declared after the field so that it is destroyed first; the field is the margin's parent and
  // would otherwise delete an object on the stack. It is also attached before the text is set, so
  // the labels come from following the change.
  CRhymeMargin margin(&edit);
  edit.setPlainText(text);
  QCOMPARE(Labels(margin, static_cast<int>(labels.size())), labels);
}

void CRhymeMarginTest::TheFieldKeepsItsPlace() {
  // The margin lies inside the field's frame, left of the text.
  CRitmovidDlg window(nullptr, &m_opener);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  auto* edit = Child<QPlainTextEdit>(&window, QStringLiteral("m_edit"));
  auto* margin = Child<CRhymeMargin>(&window, QStringLiteral("rhymeMargin"));
  QCOMPARE(margin->parentWidget(), edit);
  QCOMPARE(edit->geometry().left(), 0);
  QCOMPARE(edit->geometry().right(), window.width() - 1);
  // Both rectangles are in the field's coordinates, as margin and viewport are its children, so
  // they compare directly.
  QVERIFY(margin->geometry().right() < edit->viewport()->geometry().left());
  QCOMPARE(margin->height(), edit->viewport()->height());
  window.resize(600, 500);
  QTRY_COMPARE(margin->height(), edit->viewport()->height());
}

void CRhymeMarginTest::SeventhOptionInTheDialogAndTheFile() {
  CRitmovidDlg window(nullptr, &m_opener);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  CModalScript script;
  // The step must be queued before OnSettings(), which does not return until the dialog is closed.
  script.Add([](QWidget* modal) {
    auto* rhyme = Child<QCheckBox>(modal, QStringLiteral("m_rhyme"));
    QVERIFY(rhyme != nullptr);
    QCOMPARE(rhyme->text(), QStringLiteral("Рифмы и окончания строк"));
    QVERIFY(!rhyme->isChecked());
    QVERIFY(rhyme->y() > Child<QCheckBox>(modal, QStringLiteral("m_strdlg"))->y());
    QVERIFY(modal->rect().contains(rhyme->geometry()));
    QTest::mouseClick(rhyme, Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>(modal, QStringLiteral("okButton")), Qt::LeftButton);
  });
  window.OnSettings();
  QVERIFY(script.AllDone());
  QCOMPARE(g_Settings.m_showRhymes, 1);
  const QByteArray file = ReadFileBytes(QStringLiteral("Settings.dat"));
  // The exact size is pinned, so a change that makes the settings file longer or shorter has to
  // update this number.
  QCOMPARE(file.size(), 182);
  QVERIFY(file.contains("m_rhyme"));

  // The report of a check now holds the table.
  auto* edit = Child<QPlainTextEdit>(&window, QStringLiteral("m_edit"));
  edit->setPlainText(
      QStringLiteral("В*ечер т*ихий н*ад рек*ою,\nТ*уча в*ышла из-за г*ор,\nЛ*ес кач*ает голов*ою,\n"
                     "Д*ышит с*ыростью уг*ор."));
  window.OnCheckRhythm();
  QVERIFY(ReadFileBytes(QStringLiteral("Result.htm")).contains(QByteArray::fromStdString(W(QStringLiteral("Рифма")))));
}

// The margin reads again only the lines an edit touched: after typing,
// pasting lines, deleting across lines, undo and redo, it shows what a margin
// that reads the whole text shows.
void CRhymeMarginTest::EditsAnywhereGiveTheLabelsOfTheWholeText() {
  QPlainTextEdit edit;
  CRhymeMargin margin(&edit);
  edit.setPlainText(
      QStringLiteral("В*ечер т*ихий н*ад рек*ою,\nТ*уча в*ышла из-за г*ор,\n\nЛ*ес кач*ает голов*ою,\n"
                     "Д*ождь ид*ёт с выс*оких г*ор."));
  const QStringList pieces = {QStringLiteral("а"),        QStringLiteral("*"),
                              QStringLiteral("\n"),       QStringLiteral("г*ор,\nн*очь"),
                              QStringLiteral(" в*етер "), QStringLiteral("\n\nт*уча\nрек*ою")};
  // A fixed seed repeats the same edits on every run, so a failure comes back at the same step.
  std::mt19937 rng(20270102);
  for (int step = 0; step < 400; ++step) {
    QTextCursor cursor(edit.document());
    const int length = edit.document()->characterCount() - 1;
    // Positions run from 0 to length, both included. With an empty text length is 0 and the
    // remainder by 1 is 0, so the division stays valid.
    cursor.setPosition(static_cast<int>(rng() % static_cast<unsigned>(length + 1)));
    switch (rng() % 5) {
      case 0:
      case 1:
        cursor.insertText(pieces[static_cast<int>(rng() % pieces.size())]);
        break;
      case 2:
        // The second position may lie before the first, which selects backwards, or equal it,
        // which removes nothing.
        cursor.setPosition(static_cast<int>(rng() % static_cast<unsigned>(length + 1)), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        break;
      case 3:
        edit.undo();
        break;
      default:
        edit.redo();
        break;
    }
    QPlainTextEdit fresh;
    fresh.setPlainText(edit.toPlainText());
    // Built on a field that already holds the text, so it reads all of it at once and owes nothing
    // to earlier edits.
    const CRhymeMargin whole(&fresh);
    const int lines = edit.document()->blockCount();
    QCOMPARE(Labels(margin, lines + 1), Labels(whole, lines + 1));
  }
}

QTEST_MAIN(CRhymeMarginTest)
#include "RhymeMarginTest.moc"
