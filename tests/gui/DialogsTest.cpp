// The stress questions, the options dialog, the edit-field lines and the icons.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include "GuiTestSupport.h"
#include "common/LineBuffer.h"
#include "gui/DialogStressAsker.h"
#include "gui/DialogUnits.h"
#include "gui/DlgAskStr.h"
#include "gui/DlgAskTrueStress.h"
#include "gui/DlgSetting.h"
#include "gui/PaintedIcon.h"

// Drives the stress questions, the options dialog and the painted icons with synthetic clicks and
// keys, then checks the widgets, the dialog's result and the fields it leaves behind. A slot
// ending in _data fills rows that the slot of the same name reads through QFETCH, once per row.
// Dialogs opened with show() are handled directly; those run by exec() block, so their steps are
// queued in a CModalScript beforehand. Words go through W into one-byte-per-letter strings, which
// keeps byte offsets equal to letter offsets. The class has no fields, so each test builds its own
// dialogs.
class CDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void AskStrShowsBoxesOverVowelsOnly_data();
  void AskStrShowsBoxesOverVowelsOnly();
  void AskStrBoxClickChoosesThatLetter();
  void AskStrWidthFollowsTheWord_data();
  void AskStrWidthFollowsTheWord();
  void AskStrKeys();
  void AskStrLetterClickChoosesAVowel();
  void AskStrShowsTheLine_data();
  void AskStrShowsTheLine();
  void EveryDialogWorksByKeyboard();
  void AskTrueStressAnswers_data();
  void AskTrueStressAnswers();
  void AskerReportsEveryWayOfClosing();
  void SettingDialogExchangesTheSixOptions();
  void IconsAreDrawnAtEveryDensity();
};

// --- CDlgAskStr -------------------------------------------------------------

void CDialogsTest::AskStrShowsBoxesOverVowelsOnly_data() {
  QTest::addColumn<QString>("word");
  // One character per letter of the word: in "молоко" the vowels stand at indexes 1, 3 and 5,
  // hence ".x.x.x".
  QTest::addColumn<QString>("boxes");  // "x" where a box is shown
  QTest::newRow("молоко") << QStringLiteral("молоко") << QStringLiteral(".x.x.x");
  QTest::newRow("upper-case Ё") << QStringLiteral("Ёлка") << QStringLiteral("x..x");
  QTest::newRow("hyphen has a cell, no box") << QStringLiteral("кто-то") << QStringLiteral("..x..x");
  QTest::newRow("all vowels") << QStringLiteral("аэиуыеёюяо") << QStringLiteral("xxxxxxxxxx");
}

// Walks over all kCells cells and not just the word's letters, so the unused cells and boxes are
// checked to be hidden as well. For "кто-то", index 3 must show a cell holding the hyphen with no
// box above it, and index 6 must show nothing.
void CDialogsTest::AskStrShowsBoxesOverVowelsOnly() {
  QFETCH(QString, word);
  QFETCH(QString, boxes);
  CDlgAskStr dlg;
  dlg.m_word = W(word);
  dlg.show();
  QCOMPARE(dlg.windowTitle(), QStringLiteral("Поставьте ударение"));
  for (int i = 0; i < CDlgAskStr::kCells; ++i) {
    auto* cell = Child<QLineEdit>(&dlg, QStringLiteral("letterCell%1").arg(i));
    auto* box = Child<QCheckBox>(&dlg, QStringLiteral("letterBox%1").arg(i));
    QVERIFY(cell != nullptr && box != nullptr);
    if (i < word.size()) {
      QVERIFY(cell->isVisible());
      QVERIFY(cell->isReadOnly());
      QCOMPARE(cell->text(), word.mid(i, 1));
      // boxes is indexed by the letter's place, so a new row needs a pattern exactly as long as
      // its word.
      QCOMPARE(box->isVisible(), boxes[i] == QLatin1Char('x'));
      QVERIFY(!box->isChecked());
    } else {
      QVERIFY2(!cell->isVisible() && !box->isVisible(), qPrintable(QStringLiteral("cell %1").arg(i)));
    }
  }
  // Both buttons exist but stay out of sight; the answer comes from a box, a letter or the
  // keyboard.
  QVERIFY(!Child<QPushButton>(&dlg, QStringLiteral("okButton"))->isVisible());
  QVERIFY(!Child<QPushButton>(&dlg, QStringLiteral("cancelButton"))->isVisible());
}

void CDialogsTest::AskStrBoxClickChoosesThatLetter() {
  CDlgAskStr dlg;
  dlg.m_word = W(QStringLiteral("молоко"));
  dlg.show();
  QTest::mouseClick(Child<QCheckBox>(&dlg, QStringLiteral("letterBox5")), Qt::LeftButton);
  // One click both chooses and closes, with no further confirmation.
  QCOMPARE(dlg.result(), int(QDialog::Accepted));
  // Positions count from 1 while the widget names count from 0: letterBox5 gives 6. That leaves 0
  // free to mean that no letter was chosen.
  QCOMPARE(dlg.m_position, 6);
  QVERIFY(!dlg.isVisible());
}

void CDialogsTest::AskStrWidthFollowsTheWord_data() {
  QTest::addColumn<int>("letters");
  // True when the cells and not the Cancel button set the width. Cells are 12 units wide from 7
  // on, so the cell after n letters ends at 19 + 12n: 15 letters give 199, short of the button's
  // 203, and 16 give 211, past it.
  QTest::addColumn<bool>("cellDecides");
  QTest::newRow("1 letter") << 1 << false;
  QTest::newRow("15 letters") << 15 << false;
  QTest::newRow("16 letters") << 16 << true;
  QTest::newRow("40 letters") << 40 << true;
  // The cell edge is at 19 + 12 * 63 = 775 units, only 10 short of the 785 limit, so this row
  // tests the upper bound.
  QTest::newRow("63 letters, template width") << 63 << true;
}

void CDialogsTest::AskStrWidthFollowsTheWord() {
  QFETCH(int, letters);
  QFETCH(bool, cellDecides);
  CDlgAskStr dlg;
  // The string constructor repeats a single char, and W turns the letter into one byte, so its
  // first element is the whole letter.
  dlg.m_word = std::string(static_cast<std::size_t>(letters), W(QStringLiteral("а"))[0]);
  dlg.show();
  // Units are converted with the dialog's own font, so the expected pixels follow the font in use.
  const CDialogUnits du(dlg.font());
  // Right edges: the cell after the word at 19 + 12n units, the Cancel button at 203.
  const int cellRight = du.X(19 + 12 * letters);
  const int cancelRight = du.X(203);
  // Checks the row's premise in real pixels first: if rounding moved the two edges past each
  // other, the width check below would no longer test the case the row names.
  QCOMPARE(cellRight > cancelRight, cellDecides);
  // Never wider than the template: 63 letters leave less than 20 pixels.
  QCOMPARE(dlg.width(), std::min(du.X(785), std::max(cellRight, cancelRight) + 20));
}

void CDialogsTest::AskStrKeys() {
  const CDialogUnits du(CDialogUnits::SmallDialogFont());
  {
    // A word of 64 letters fills every cell and keeps the full width.
    CDlgAskStr dlg;
    dlg.m_word = std::string(64, W(QStringLiteral("о"))[0]);
    dlg.show();
    QCOMPARE(dlg.width(), du.X(785));
    // The cells count from 0, so the 64th letter sits in letterCell63.
    QVERIFY(Child<QLineEdit>(&dlg, QStringLiteral("letterCell63"))->isVisible());
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    // Esc and Enter both leave the position at 0; only Rejected against Accepted tells them apart,
    // and the asker relies on that difference to return -1 or 0.
    QCOMPARE(dlg.m_position, 0);
  }
  {
    // Enter confirms without a choice.
    CDlgAskStr dlg;
    dlg.m_word = W(QStringLiteral("вода"));
    dlg.show();
    QTest::keyClick(&dlg, Qt::Key_Return);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.m_position, 0);
  }
}

void CDialogsTest::AskStrLetterClickChoosesAVowel() {
  CDlgAskStr dlg;
  dlg.m_word = W(QStringLiteral("молоко"));
  dlg.show();
  // A consonant has no box: its letter chooses nothing.
  QTest::mouseClick(Child<QLineEdit>(&dlg, QStringLiteral("letterCell2")), Qt::LeftButton);
  QVERIFY(dlg.isVisible());
  QCOMPARE(dlg.m_position, 0);
  // Index 3 is the second "о" of "молоко", so the position becomes 4, just as a click on its box
  // would make it.
  QTest::mouseClick(Child<QLineEdit>(&dlg, QStringLiteral("letterCell3")), Qt::LeftButton);
  QCOMPARE(dlg.result(), int(QDialog::Accepted));
  QCOMPARE(dlg.m_position, 4);
}

void CDialogsTest::AskStrShowsTheLine_data() {
  QTest::addColumn<QString>("line");
  // Where the word starts in the line, from 0, with stress marks counted: "Пьём парн*ое " takes 13
  // characters, so the word begins at 13.
  QTest::addColumn<int>("begin");
  QTest::addColumn<int>("length");
  QTest::addColumn<QString>("shown");  // what the label must hold, "" for nothing
  QTest::addColumn<bool>("cut");       // both ends cut off
  // The label holds HTML, so the ampersand of the line must come out escaped or it could be read
  // as markup.
  QTest::newRow("word inside") << QStringLiteral("Пьём парн*ое молоко & мёд") << 13 << 6
                               << QStringLiteral("Пьём парн*ое <b>молоко</b> &amp; мёд") << false;
  QTest::newRow("no line known") << QString() << 0 << 0 << QString() << false;
  const QString longLine = QString(200, QLatin1Char('x')) + QStringLiteral(" молоко ") + QString(200, QLatin1Char('y'));
  // The 200 letters and the space before the word put it at 201. With as much text after it, both
  // ends have to be cut.
  QTest::newRow("long line cut around the word") << longLine << 201 << 6 << QStringLiteral("x <b>молоко</b> y") << true;
}

void CDialogsTest::AskStrShowsTheLine() {
  QFETCH(QString, line);
  QFETCH(int, begin);
  QFETCH(int, length);
  QFETCH(QString, shown);
  QFETCH(bool, cut);
  const CDialogUnits du(CDialogUnits::SmallDialogFont());
  CDlgAskStr dlg;
  dlg.m_word = W(QStringLiteral("молоко"));
  dlg.m_line = W(line);
  // begin was counted in QString characters and is used here as a byte offset, which works because
  // W gives one byte per character.
  dlg.m_wordBegin = static_cast<std::size_t>(begin);
  dlg.m_wordLength = static_cast<std::size_t>(length);
  dlg.show();
  auto* label = Child<QLabel>(&dlg, QStringLiteral("lineLabel"));
  // An empty string is contained in any text, so the case without a line needs its own check.
  if (shown.isEmpty()) {
    QVERIFY(label->text().isEmpty());
  } else {
    QVERIFY2(label->text().contains(shown), qPrintable(label->text()));
    // Both ends are folded into one value: an ellipsis at the start and at the end together must
    // match cut.
    QCOMPARE(label->text().startsWith(QStringLiteral("…")) && label->text().endsWith(QStringLiteral("…")), cut);
    // The line fits between the dialog's edges.
    QVERIFY(label->geometry().right() < dlg.width());
    // Measuring the HTML itself would count the tags and the escapes as letters; the document
    // gives back the plain text the user sees. The check allows 8 pixels over the label's width.
    QTextDocument doc;
    doc.setHtml(label->text());
    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(doc.toPlainText()) <= label->width() + 8);
  }
  // The keys are written; the size and the cells stay as they are.
  const QString keys = Child<QLabel>(&dlg, QStringLiteral("keysLabel"))->text();
  QVERIFY(keys.contains(QStringLiteral("Enter — пропустить слово")));
  QVERIFY(keys.contains(QStringLiteral("Esc — больше не спрашивать")));
  QCOMPARE(dlg.height(), du.Y(56));
  QCOMPARE(Child<QLineEdit>(&dlg, QStringLiteral("letterCell0"))->geometry(), du.Rect(7, 18, 12, 13));
  // The cells start at 18 units and are 13 high, so they end at 31; the line of verse must begin
  // no higher, or it would cover them.
  QVERIFY(label->geometry().top() >= du.Y(31));
  QVERIFY(Child<QLabel>(&dlg, QStringLiteral("keysLabel"))->geometry().bottom() < dlg.height());
}

// Each dialog answered with Tab, Space and Enter only.
void CDialogsTest::EveryDialogWorksByKeyboard() {
  {
    CDlgAskStr dlg;
    dlg.m_word = W(QStringLiteral("молоко"));
    // exec() does not return until the dialog closes, so the step that answers it has to be queued
    // first.
    CModalScript script;
    script.Add([](QWidget* modal) {
      QTest::keyClick(modal, Qt::Key_Tab);  // the second box: the second vowel
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    QVERIFY(script.AllDone());
    // Either vowel passes, because the result depends on where the focus starts: from the first
    // box Tab reaches index 3, position 4, and from a place before it index 1, position 2.
    QVERIFY2(dlg.m_position == 2 || dlg.m_position == 4, qPrintable(QString::number(dlg.m_position)));
  }
  {
    CDlgAskTrueStress dlg;
    dlg.m_stored = W(QStringLiteral("з*амок"));
    dlg.m_new = W(QStringLiteral("зам*ок"));
    // Starts from a value other than the expected 2, so the final check proves that the button
    // wrote it.
    dlg.m_result = 3;
    CModalScript script;
    script.Add([](QWidget* modal) {
      // The loop below dereferences the focus widget, so one must exist before the first Tab.
      QWidget* start = QApplication::focusWidget();
      QVERIFY(start != nullptr);
      // Tab reaches every button; Space presses the new form's.
      for (int i = 0; i < 3 && QApplication::focusWidget()->objectName() != QStringLiteral("onlyNew"); ++i) {
        // Each Tab goes to the widget focused at that moment, and at most three are sent, so a
        // broken tab order fails the check below instead of looping forever.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }
      QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("onlyNew"));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
      (void)modal;
    });
    dlg.exec();
    QVERIFY(script.AllDone());
    QCOMPARE(dlg.m_result, 2);
  }
  {
    CDlgSetting dlg;
    // All options start switched on, so one turned off stands out from one left alone.
    dlg.m_options.m_splitSyllables = dlg.m_options.m_countStresses = dlg.m_options.m_drawScheme =
        dlg.m_options.m_findMetre = dlg.m_options.m_findFaults = dlg.m_options.m_askStresses = 1;
    CModalScript script;
    script.Add([](QWidget* modal) {
      // The first box has the focus; Space turns it off, Enter confirms.
      QCOMPARE(QApplication::focusWidget(), Child<QWidget>(modal, QStringLiteral("m_syllmake")));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    QVERIFY(script.AllDone());
    QCOMPARE(dlg.m_options.m_splitSyllables, 0);
    QCOMPARE(dlg.m_options.m_countStresses, 1);
  }
}

// --- CDlgAskTrueStress ------------------------------------------------------

void CDialogsTest::AskTrueStressAnswers_data() {
  QTest::addColumn<QString>("button");  // empty: Esc
  QTest::addColumn<int>("result");
  QTest::newRow("only the stored form") << QStringLiteral("onlyStored") << 1;
  QTest::newRow("only the new form") << QStringLiteral("onlyNew") << 2;
  QTest::newRow("both possible") << QStringLiteral("bothPossible") << 3;
  // Esc writes nothing, so the 3 set before exec() stays, the same value as the button for both
  // forms gives.
  QTest::newRow("Esc keeps the preset") << QString() << 3;
}

void CDialogsTest::AskTrueStressAnswers() {
  QFETCH(QString, button);
  QFETCH(int, result);
  CDlgAskTrueStress dlg;
  dlg.m_stored = W(QStringLiteral("з*амок"));
  dlg.m_new = W(QStringLiteral("зам*ок"));
  dlg.m_result = 3;
  CModalScript script;
  // Capturing the locals by reference is fine here, since the step runs inside exec(), while they
  // still exist.
  script.Add([&](QWidget* modal) {
    QCOMPARE(modal->windowTitle(), QStringLiteral("Как правильно ставить ударение?"));
    QCOMPARE(Child<QLabel>(modal, QStringLiteral("storedForm"))->text(), QStringLiteral("з*амок"));
    QCOMPARE(Child<QLabel>(modal, QStringLiteral("newForm"))->text(), QStringLiteral("зам*ок"));
    // Two buttons carry the same text, so they can be told apart only by their object names.
    QCOMPARE(Child<QPushButton>(modal, QStringLiteral("onlyStored"))->text(), QStringLiteral("Только так!"));
    QCOMPARE(Child<QPushButton>(modal, QStringLiteral("onlyNew"))->text(), QStringLiteral("Только так!"));
    QCOMPARE(Child<QPushButton>(modal, QStringLiteral("bothPossible"))->text(),
             QStringLiteral("Возможны оба варианта"));
    if (button.isEmpty()) {
      QTest::keyClick(modal, Qt::Key_Escape);
    } else {
      QTest::mouseClick(Child<QPushButton>(modal, button), Qt::LeftButton);
    }
  });
  dlg.exec();
  QVERIFY(script.AllDone());
  QCOMPARE(dlg.m_result, result);
}

// The script's steps answer the dialogs in the order they open, so the five steps must stay in
// line with the five calls below. For a letter, a box gives its position, Enter gives 0, and both
// Esc and closing the window give -1.
void CDialogsTest::AskerReportsEveryWayOfClosing() {
  CDialogStressAsker asker;
  CModalScript script;
  script.Add(
      [](QWidget* modal) { QTest::mouseClick(Child<QCheckBox>(modal, QStringLiteral("letterBox3")), Qt::LeftButton); });
  script.Add([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
  script.Add([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
  script.Add([](QWidget* modal) { modal->close(); });
  script.Add([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
  const std::string word = W(QStringLiteral("молоко"));
  QCOMPARE(asker.AskLetter(word, 0), 4);
  QCOMPARE(asker.AskLetter(word, 0), 0);
  QCOMPARE(asker.AskLetter(word, 0), -1);
  QCOMPARE(asker.AskLetter(word, 0), -1);
  // Esc has a different meaning here: the question about two forms falls back to 3, both possible,
  // and not to -1.
  QCOMPARE(asker.AskTrueStress(W(QStringLiteral("з*амок")), W(QStringLiteral("зам*ок"))), 3);
  QVERIFY(script.AllDone());
  QCOMPARE(script.Unexpected(), 0);
}

// --- CDlgSetting ------------------------------------------------------------

void CDialogsTest::SettingDialogExchangesTheSixOptions() {
  // Top to bottom: the boxes, their texts and their members.
  const QStringList names = {QStringLiteral("m_syllmake"),  QStringLiteral("m_stress"), QStringLiteral("m_scheme"),
                             QStringLiteral("m_checksize"), QStringLiteral("m_error"),  QStringLiteral("m_strdlg")};
  // The names, the texts and the member pointers below run in parallel; index i must mean the same
  // option in all three.
  const QStringList texts = {
      QStringLiteral("Разбивать слова на слоги"),    QStringLiteral("Считать число ударных слогов"),
      QStringLiteral("Рисовать схему ударений"),     QStringLiteral("Пытаться определить размер"),
      QStringLiteral("Пытаться найти место ошибки"), QStringLiteral("Использовать диалог расстановки ударений")};
  CDlgSetting dlg;
  QCOMPARE(dlg.windowTitle(), QStringLiteral("Установки"));
  // The pointers lead into the dialog's own options, so after exec() they read what it wrote back.
  int* members[] = {&dlg.m_options.m_splitSyllables, &dlg.m_options.m_countStresses, &dlg.m_options.m_drawScheme,
                    &dlg.m_options.m_findMetre,      &dlg.m_options.m_findFaults,    &dlg.m_options.m_askStresses};
  // Alternate values show which member went to which box.
  for (int i = 0; i < 6; ++i) {
    *members[i] = i % 2;
  }
  CModalScript script;
  script.Add([&](QWidget* modal) {
    // Starts below zero so that even a first box at the very top passes the order check.
    int lastY = -1;
    for (int i = 0; i < 6; ++i) {
      auto* box = Child<QCheckBox>(modal, names[i]);
      QVERIFY(box != nullptr);
      QCOMPARE(box->text(), texts[i]);
      QVERIFY(box->y() > lastY);
      lastY = box->y();
      // The state is checked before the click, since the click inverts it.
      QCOMPARE(box->isChecked(), i % 2 == 1);
      QTest::mouseClick(box, Qt::LeftButton);
    }
    QTest::mouseClick(Child<QPushButton>(modal, QStringLiteral("okButton")), Qt::LeftButton);
  });
  QCOMPARE(dlg.exec(), int(QDialog::Accepted));
  QVERIFY(script.AllDone());
  for (int i = 0; i < 6; ++i) {
    // Each option must come back inverted: index 3 went in as 1 and returns as 0, index 4 went in
    // as 0 and returns as 1.
    QCOMPARE(*members[i], 1 - i % 2);
  }
}

// --- Icons ------------------------------------------------------------------

void CDialogsTest::IconsAreDrawnAtEveryDensity() {
  // Casting a running number to EImage needs the enum values between these two to be consecutive,
  // with kCheckRhythm first and kApplication last.
  for (int image = CPaintedIcon::kCheckRhythm; image <= CPaintedIcon::kApplication; ++image) {
    const auto which = static_cast<CPaintedIcon::EImage>(image);
    const QSize design = CPaintedIcon::DesignSize(which);
    const QIcon icon = CPaintedIcon::Make(which);
    for (const qreal dpr : {1.0, 2.0, 3.0}) {
      // A fixed format with an alpha channel lets the loop read transparency in the same way
      // whatever format the pixmap uses.
      const QImage pixels = icon.pixmap(design, dpr).toImage().convertToFormat(QImage::Format_ARGB32);
      // The size is in device pixels: a design of 16 by 16 would have to give 48 by 48 at density
      // 3.
      QCOMPARE(pixels.size(), design * dpr);
      int opaque = 0;
      int clear = 0;
      for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
          const int alpha = qAlpha(pixels.pixel(x, y));
          // Half-transparent pixels, such as smoothed edges, count towards neither total.
          opaque += alpha == 255 ? 1 : 0;
          clear += alpha == 0 ? 1 : 0;
        }
      }
      // Something is drawn, on a transparent ground.
      QVERIFY2(opaque > 0 && clear > 0, qPrintable(QStringLiteral("image %1 at %2x").arg(image).arg(dpr)));
    }
  }
}

// Supplies a main that creates the QApplication the widgets need and runs the private slots. The
// moc file is included below because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(CDialogsTest)
#include "DialogsTest.moc"
