// The margin of rhyme letters and endings on a poem of 200 lines: one
// keystroke in the middle of the poem, the margin read again and painted.
// The target: within 20 ms of the keystroke. And the words a placement picks
// out, four a line, shown over the placed poem. Runs on the offscreen platform
// unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <fstream>
#include <iterator>

#include "gui/PickedWords.h"
#include "gui/RhymeMargin.h"

namespace {

// Verse lines of the composed stanzas, stanzas apart, until there are lines of them.
QString Poem(int lines) {
  std::ifstream in(RITMOVID_TEST_DATA "/rhyme/stanzas.txt", std::ios::binary);
  const QString text = QString::fromStdString(std::string((std::istreambuf_iterator<char>(in)), {}));
  QStringList verse;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    if (!line.startsWith(QLatin1Char('#')) && !line.startsWith(QLatin1Char('='))) {
      verse << line;
    }
  }
  QStringList poem;
  while (poem.size() < lines) {
    for (const QString& line : verse) {
      if (poem.size() < lines) {
        poem << line;
      }
    }
  }
  return poem.join(QLatin1Char('\n'));
}

void Keystrokes(benchmark::State& state, bool margin) {
  QPlainTextEdit edit;
  edit.setLineWrapMode(QPlainTextEdit::NoWrap);
  edit.resize(500, 700);
  if (margin) {
    new CRhymeMargin(&edit);
  }
  edit.setPlainText(Poem(static_cast<int>(state.range(0))));
  edit.show();
  if (!QTest::qWaitForWindowExposed(&edit)) {
    state.SkipWithError("the field was not shown");
    return;
  }
  // The caret at the end of a line in the middle, kept in view.
  QTextCursor cursor(edit.document()->findBlockByNumber(static_cast<int>(state.range(0)) / 2));
  cursor.movePosition(QTextCursor::EndOfBlock);
  edit.setTextCursor(cursor);
  edit.centerCursor();
  QCoreApplication::processEvents();
  bool type = true;
  for (auto _ : state) {
    QTest::keyClick(&edit, type ? Qt::Key_A : Qt::Key_Backspace);
    type = !type;
    edit.viewport()->repaint();
    for (QWidget* child : edit.findChildren<CRhymeMargin*>()) {
      child->repaint();
    }
    QCoreApplication::processEvents();
  }
  state.SetLabel(margin ? "with the margin" : "the field alone");
}

void BM_KeystrokeWithMargin(benchmark::State& state) { Keystrokes(state, true); }
void BM_KeystrokeFieldAlone(benchmark::State& state) { Keystrokes(state, false); }

// Every word of four letters or more picked out, as after a placement with many guesses.
void BM_PickOutWords(benchmark::State& state) {
  QPlainTextEdit edit;
  edit.setLineWrapMode(QPlainTextEdit::NoWrap);
  edit.resize(500, 700);
  edit.setPlainText(Poem(static_cast<int>(state.range(0))));
  edit.show();
  if (!QTest::qWaitForWindowExposed(&edit)) {
    state.SkipWithError("the field was not shown");
    return;
  }
  CPickedWords picked(&edit, [](const std::string&) {});
  std::vector<CWordSpan> spans;
  for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    int start = -1;
    for (int i = 0; i <= text.size(); ++i) {
      const bool letter = i < text.size() && (text[i].isLetter() || text[i] == QLatin1Char('*'));
      if (letter && start < 0) {
        start = i;
      } else if (!letter && start >= 0) {
        if (i - start >= 4) {
          spans.push_back({block.blockNumber(), start, i - start, true});
        }
        start = -1;
      }
    }
  }
  const QString poem = edit.toPlainText();
  for (auto _ : state) {
    // As after a placement: the text just replaced, its lines not laid out yet.
    state.PauseTiming();
    edit.setPlainText(poem);
    QCoreApplication::processEvents();
    state.ResumeTiming();
    picked.Show(spans);
  }
  state.counters["words"] = static_cast<double>(spans.size());
}

BENCHMARK(BM_PickOutWords)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokeWithMargin)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokeFieldAlone)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
