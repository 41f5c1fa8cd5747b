// The guessed words picked out in the edit field after a placement, the click
// that moves a mark and teaches the dictionary, and "Сохранить как…" with the
// marks as dictionaries print them.
#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <memory>

#include "GuiTestSupport.h"
#include "app/EditorText.h"
#include "common/Settings.h"
#include "gui/PickedWords.h"
#include "gui/PoemFile.h"
#include "gui/RitmovidDlg.h"
#include "support/SettingsGuard.h"

namespace {

// Two made-up words the lexicon can only guess, the first one twice, and
// words whose stress the metre chooses.
const QString kPoem = QStringLiteral(
    "Шмыгарка бурлыкала\n"
    "у речки, где стоит гора,\n"
    "и бурлыкала вода.");

QByteArray Cp1251Bytes(const QString& text) { return QByteArray::fromStdString(W(text)); }

QString WithoutMarks(QString word) { return word.remove(QLatin1Char('*')); }

// The words of a list but those given, each of them taken once.
QStringList Without(QStringList words, const QStringList& taken) {
  for (const QString& word : taken) {
    words.removeOne(word);
  }
  return words;
}

}  // namespace

class CPickedWordsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void PlacementPicksOutTheGuessedWords();
  void ClickOnAVowelMovesTheMarkAndTeaches();
  void UndoOfAClickTakesBackWhatItTaught();
  void ClickElsewhereIsAnOrdinaryClick();
  void EditsNeverLeaveAStaleWord();
  void WordsOfALongPoemArePickedOutAsTheyComeIntoView();
  void NextPlacementOrOpenReplacesThem();
  void SaveAsWithPrintedAccentsRoundTrips();

 private:
  void Open();
  // Places the marks with asking off, so that the guesses stand.
  void Place();
  QPlainTextEdit* Edit() { return Child<QPlainTextEdit>(m_window.get(), QStringLiteral("m_edit")); }
  QString Text() { return Edit()->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')); }
  // The words the field picks out, as it shows them.
  QStringList Picked() {
    QStringList words;
    for (const QTextEdit::ExtraSelection& selection : Edit()->extraSelections()) {
      words << selection.cursor.selectedText();
    }
    return words;
  }
  // The picked-out words whose letters are word (any case), as the field shows them.
  QStringList Like(const QString& word) {
    QStringList words;
    for (const QString& picked : Picked()) {
      if (WithoutMarks(picked).compare(word, Qt::CaseInsensitive) == 0) {
        words << picked;
      }
    }
    return words;
  }
  // The document position of the first picked-out word whose letters are
  // word (any case), and of its n-th vowel; -1 when none is picked out.
  int StartOf(const QString& word);
  int VowelOf(const QString& word, int n);
  // A click in the middle of the character at a document position.
  void ClickAt(int position);

  std::unique_ptr<CTempWorkDir> m_dir;
  CRecordingOpener m_opener;
  std::unique_ptr<CRitmovidDlg> m_window;
};

void CPickedWordsTest::init() {
  m_dir = std::make_unique<CTempWorkDir>();
  QVERIFY(m_dir->IsValid());
  CSettingsGuard::Reset();
  g_Settings.m_askStresses = 0;
}

void CPickedWordsTest::cleanup() {
  m_window.reset();
  m_dir.reset();
}

void CPickedWordsTest::Open() {
  m_window = std::make_unique<CRitmovidDlg>(nullptr, &m_opener);
  m_window->show();
  QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void CPickedWordsTest::Place() { Child<QAction>(m_window.get(), QStringLiteral("menuPlaceStresses"))->trigger(); }

int CPickedWordsTest::StartOf(const QString& word) {
  for (const QTextEdit::ExtraSelection& selection : Edit()->extraSelections()) {
    if (WithoutMarks(selection.cursor.selectedText()).compare(word, Qt::CaseInsensitive) == 0) {
      return selection.cursor.selectionStart();
    }
  }
  return -1;
}

int CPickedWordsTest::VowelOf(const QString& word, int n) {
  const int start = StartOf(word);
  const QString text = Text();
  int seen = 0;
  for (int i = start; start >= 0 && i < text.size() && text[i] != QLatin1Char(' '); ++i) {
    if (QStringLiteral("аеёиоуыэюяАЕЁИОУЫЭЮЯ").contains(text[i]) && seen++ == n) {
      return i;
    }
  }
  return -1;
}

void CPickedWordsTest::ClickAt(int position) {
  QTextCursor cursor(Edit()->document());
  cursor.setPosition(position);
  const QRect before = Edit()->cursorRect(cursor);
  cursor.setPosition(position + 1);
  const QRect after = Edit()->cursorRect(cursor);
  QTest::mouseClick(Edit()->viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint((before.left() + after.left()) / 2, before.center().y()));
}

void CPickedWordsTest::PlacementPicksOutTheGuessedWords() {
  Open();
  Edit()->setPlainText(kPoem);
  Place();
  const QString placed = Text();
  QCOMPARE(WithoutMarks(placed), kPoem);
  // The words in doubt, as placed: the made-up words whose guess the metre
  // does not take, and the homographs it does not separate; words with one
  // stress of their own are not picked out.
  const QStringList picked = Picked();
  QStringList letters;
  for (const QString& word : picked) {
    QVERIFY2(word.contains(QLatin1Char('*')), qPrintable(word));
    letters << WithoutMarks(word).toLower();
  }
  for (const QString& word : {QStringLiteral("бурлыкала"), QStringLiteral("шмыгарка")}) {
    QVERIFY2(letters.contains(word), qPrintable(letters.join(QLatin1Char(' '))));
  }
  QCOMPARE(letters.count(QStringLiteral("бурлыкала")), 2);
  QVERIFY(!letters.contains(QStringLiteral("речки")));
  // The colour says why: a made-up word is not coloured as a homograph.
  QVERIFY(letters.contains(QStringLiteral("стоит")));
  const QList<QTextEdit::ExtraSelection> selections = Edit()->extraSelections();
  const auto colourOf = [&](const QString& word) {
    for (const QTextEdit::ExtraSelection& selection : selections) {
      if (WithoutMarks(selection.cursor.selectedText()).toLower() == word) {
        return selection.format.background().color();
      }
    }
    return QColor();
  };
  QCOMPARE(colourOf(QStringLiteral("шмыгарка")), colourOf(QStringLiteral("бурлыкала")));
  QVERIFY(colourOf(QStringLiteral("шмыгарка")) != colourOf(QStringLiteral("стоит")));
  int from = 0;
  for (const QString& word : picked) {
    from = static_cast<int>(placed.indexOf(word, from));
    QVERIFY2(from >= 0, qPrintable(word));
  }
  QVERIFY(Edit()->extraSelections().front().format.hasProperty(QTextFormat::BackgroundBrush));
  // Only shown: undo takes back the placement alone, and the words with it.
  Edit()->undo();
  QCOMPARE(Text(), kPoem);
  QVERIFY(Picked().isEmpty());
}

void CPickedWordsTest::ClickOnAVowelMovesTheMarkAndTeaches() {
  WriteFileBytes(QStringLiteral("StressData.txt"), Cp1251Bytes(QStringLiteral("м*оре\r\n")));
  Open();
  Edit()->setPlainText(kPoem);
  Place();
  const QString placed = Text();
  const QStringList picked = Picked();
  const QStringList same = Like(QStringLiteral("бурлыкала"));
  QCOMPARE(same.size(), 2);

  // The second vowel of "бурлыкала": both of its places take the mark there.
  ClickAt(VowelOf(QStringLiteral("бурлыкала"), 1));
  QString expected = placed;
  const int first = static_cast<int>(expected.indexOf(same[0]));
  expected.replace(first, same[0].size(), QStringLiteral("бурл*ыкала"));
  expected.replace(static_cast<int>(expected.indexOf(same[1], first + 1)), same[1].size(),
                   QStringLiteral("бурл*ыкала"));
  QCOMPARE(Text(), expected);
  QCOMPARE(Picked(), Without(picked, same));
  QCOMPARE(ReadFileBytes(QStringLiteral("StressData.txt")), Cp1251Bytes(QStringLiteral("бурл*ыкала\r\nм*оре\r\n")));

  // The vowel the guess chose: the guess is confirmed and learnt as it stands.
  const QString guess = Like(QStringLiteral("шмыгарка")).front();
  ClickAt(StartOf(QStringLiteral("шмыгарка")) + static_cast<int>(guess.indexOf(QLatin1Char('*'))) + 1);
  QCOMPARE(Text(), expected);
  QCOMPARE(Picked(), Without(picked, same + QStringList{guess}));
  QVERIFY(
      ReadFileBytes(QStringLiteral("StressData.txt")).contains(Cp1251Bytes(guess.toLower() + QStringLiteral("\r\n"))));

  // One click is one step of undo.
  Edit()->undo();
  QCOMPARE(Text(), expected);
  Edit()->undo();
  QCOMPARE(Text(), placed);
}

// Undo brings back the text, the word picked out and the dictionary as they
// were before the click; redo the click's.
void CPickedWordsTest::UndoOfAClickTakesBackWhatItTaught() {
  WriteFileBytes(QStringLiteral("StressData.txt"), Cp1251Bytes(QStringLiteral("м*оре\r\n")));
  Open();
  Edit()->setPlainText(kPoem);
  Place();
  const QString placed = Text();
  const QStringList picked = Picked();
  QVERIFY(!Like(QStringLiteral("шмыгарка")).isEmpty());
  const QByteArray before = ReadFileBytes(QStringLiteral("StressData.txt"));

  ClickAt(VowelOf(QStringLiteral("шмыгарка"), 0));
  QVERIFY(Like(QStringLiteral("шмыгарка")).isEmpty());
  QVERIFY(ReadFileBytes(QStringLiteral("StressData.txt")).contains(Cp1251Bytes(QStringLiteral("шм*ыгарка"))));

  Edit()->undo();
  QCoreApplication::processEvents();
  QCOMPARE(Text(), placed);
  QCOMPARE(ReadFileBytes(QStringLiteral("StressData.txt")), before);
  QCOMPARE(Picked(), picked);

  Edit()->redo();
  QCoreApplication::processEvents();
  QVERIFY(Like(QStringLiteral("шмыгарка")).isEmpty());
  QVERIFY(ReadFileBytes(QStringLiteral("StressData.txt")).contains(Cp1251Bytes(QStringLiteral("шм*ыгарка"))));
}

void CPickedWordsTest::ClickElsewhereIsAnOrdinaryClick() {
  Open();
  Edit()->setPlainText(kPoem);
  Place();
  const QString placed = Text();
  const QStringList picked = Picked();
  // A consonant of a picked-out word is an ordinary click: the caret goes there.
  const int consonant = StartOf(QStringLiteral("шмыгарка"));
  QVERIFY(consonant >= 0);
  ClickAt(consonant);
  QCOMPARE(Text(), placed);
  QCOMPARE(Picked(), picked);
  QVERIFY(Edit()->textCursor().position() == consonant || Edit()->textCursor().position() == consonant + 1);
  QVERIFY(!ReadFileBytes(QStringLiteral("StressData.txt")).contains(Cp1251Bytes(QStringLiteral("шмыгарк"))));

  // A vowel of a word not picked out takes the mark too, and teaches it.
  const int vowel = static_cast<int>(placed.indexOf(QStringLiteral("ечки")));
  QVERIFY(vowel >= 0);
  ClickAt(vowel);
  QCOMPARE(Text(), placed);
  QVERIFY(ReadFileBytes(QStringLiteral("StressData.txt")).contains(Cp1251Bytes(QStringLiteral("р*ечки"))));

  // Once the text is edited by hand, such a click only puts the caret there.
  QTextCursor end(Edit()->document());
  end.movePosition(QTextCursor::End);
  end.insertText(QStringLiteral(" "));
  const QString edited = Text();
  const int other = static_cast<int>(edited.indexOf(QStringLiteral("ечки"))) + 1;
  ClickAt(other);
  QCOMPARE(Text(), edited);
  QVERIFY(Edit()->textCursor().position() == other || Edit()->textCursor().position() == other + 1);
}

void CPickedWordsTest::EditsNeverLeaveAStaleWord() {
  Open();
  Edit()->setPlainText(kPoem);
  Place();
  const QStringList picked = Picked();
  const QString first = Like(QStringLiteral("бурлыкала"))[0];
  const QString last = Like(QStringLiteral("бурлыкала"))[1];
  const QString other = Like(QStringLiteral("шмыгарка"))[0];

  // A line typed above: the words move with their text.
  QTextCursor cursor(Edit()->document());
  cursor.insertText(QStringLiteral("Новая строка\n"));
  QCOMPARE(Picked(), picked);

  // A letter typed inside a word, or right after it: that word is no longer picked out.
  cursor.setPosition(VowelOf(QStringLiteral("шмыгарка"), 1));
  cursor.insertText(QStringLiteral("у"));
  QCOMPARE(Picked(), Without(picked, {other}));
  cursor.setPosition(StartOf(QStringLiteral("бурлыкала")) + static_cast<int>(first.size()));
  cursor.insertText(QStringLiteral("с"));
  QCOMPARE(Picked(), Without(picked, {other, first}));

  // Text removed before a word keeps it in place; removing its first letter drops it.
  const int start = StartOf(QStringLiteral("бурлыкала"));
  QCOMPARE(Text().mid(start - 3, 3), QStringLiteral("\nи "));
  cursor.setPosition(start - 3);
  cursor.setPosition(start - 1, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  QCOMPARE(Picked(), Without(picked, {other, first}));
  QCOMPARE(Text().mid(start - 2, last.size()), last);
  cursor.setPosition(start - 2);
  cursor.deleteChar();
  QCOMPARE(Picked(), Without(picked, {other, first, last}));
}

void CPickedWordsTest::NextPlacementOrOpenReplacesThem() {
  Open();
  Edit()->setPlainText(kPoem);
  Place();
  const QStringList picked = Picked();
  QVERIFY(!picked.isEmpty());
  // A placement of a text without guesses leaves nothing picked out.
  Edit()->setPlainText(QStringLiteral("Мой сад"));
  QVERIFY(Picked().isEmpty());
  Place();
  QCOMPARE(Text(), QStringLiteral("М*ой с*ад"));
  QVERIFY(Picked().isEmpty());
  Edit()->setPlainText(kPoem);
  Place();
  QCOMPARE(Picked(), picked);
  Place();
  // The second run takes the marks the first one set as the user's (and learns
  // them): nothing is guessed.
  QVERIFY(Picked().isEmpty());

  // A word no run has learnt, with no metre to settle it.
  for (const char* command : {"menuRemoveStresses", "menuClear"}) {
    Edit()->setPlainText(QStringLiteral("Кракозябра"));
    Place();
    QVERIFY(!Picked().isEmpty());
    Child<QAction>(m_window.get(), QLatin1String(command))->trigger();
    QVERIFY2(Picked().isEmpty(), command);
  }
}

void CPickedWordsTest::SaveAsWithPrintedAccentsRoundTrips() {
  Open();
  const QString text = QStringLiteral("Т*ихо в л*есу,\n♪ и ёлка, и кот*");
  Edit()->setPlainText(text);
  const QString path = m_dir->FilePath(QStringLiteral("printed.txt"));
  const auto save = [&path](const QString& filter) {
    return [&path, filter](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog != nullptr);
      QCOMPARE(dialog->objectName(), QStringLiteral("saveDialog"));
      // The plain text is the default.
      QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Тексты (*.txt)"));
      dialog->selectNameFilter(filter);
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
      QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    };
  };
  CModalScript script;
  script.Add(save(QStringLiteral("Текст с ударениями как в словарях (*.txt)")));
  Child<QAction>(m_window.get(), QStringLiteral("menuSaveAs"))->trigger();
  QVERIFY(script.AllDone());
  QCOMPARE(script.Unexpected(), 0);
  // An acute after each marked vowel; a star before no vowel stays as it is.
  QCOMPARE(ReadFileBytes(path), QStringLiteral("Ти\u0301хо в ле\u0301су,\n♪ и ёлка, и кот*").toUtf8());
  QCOMPARE(Text(), text);

  // Opened again, the accents read as the marks they were.
  Edit()->clear();
  script.Add([&path](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog != nullptr);
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  Child<QAction>(m_window.get(), QStringLiteral("menuOpen"))->trigger();
  QVERIFY(script.AllDone());
  QCOMPARE(Text(), QString::fromUtf8(ReadFileBytes(path)));
  QCOMPARE(CEditorText(PoemUtf8(Edit())).Lines(), CEditorText(text.toStdString()).Lines());
}

// The field is handed the words near the view only: scrolled or resized, the
// words that come into view are picked out, and one still picked out far
// away is there when the view reaches it.
void CPickedWordsTest::WordsOfALongPoemArePickedOutAsTheyComeIntoView() {
  QPlainTextEdit edit;
  edit.setLineWrapMode(QPlainTextEdit::NoWrap);
  edit.resize(400, 300);
  QStringList lines;
  for (int i = 0; i < 400; ++i) {
    lines << QStringLiteral("шмыгарка бурлыкала %1").arg(i);
  }
  edit.setPlainText(lines.join(QLatin1Char('\n')));
  edit.show();
  QVERIFY(QTest::qWaitForWindowExposed(&edit));
  CPickedWords picked(&edit, [](const std::string&) {});
  std::vector<CWordSpan> spans;
  for (int i = 0; i < 400; ++i) {
    spans.push_back({i, 9, 9, true});
  }
  picked.Show(spans);
  const auto shownLines = [&edit] {
    QList<int> shown;
    for (const QTextEdit::ExtraSelection& selection : edit.extraSelections()) {
      if (selection.cursor.selectedText() == QStringLiteral("бурлыкала")) {
        shown << selection.cursor.block().blockNumber();
      }
    }
    return shown;
  };
  QVERIFY(shownLines().contains(0));
  QVERIFY(!shownLines().contains(399));
  QVERIFY(shownLines().size() < 200);

  edit.verticalScrollBar()->setValue(edit.verticalScrollBar()->maximum());
  QVERIFY(shownLines().contains(399));
  QVERIFY(!shownLines().contains(0));
  edit.verticalScrollBar()->setValue(200);
  QVERIFY(shownLines().contains(200));
  edit.resize(400, 900);
  QCoreApplication::processEvents();
  const int bottom = edit.cursorForPosition(edit.viewport()->rect().bottomLeft()).blockNumber();
  QVERIFY(shownLines().contains(bottom));
  // A click still reaches a word far from where the field was handed its words.
  QVERIFY(picked.MoveMarkAt(edit.document()->findBlockByNumber(5).position() + 10));
}

QTEST_MAIN(CPickedWordsTest)
#include "PickedWordsTest.moc"
