#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

#include "meter/LineEndings.h"

class QPlainTextEdit;

// A narrow column at the left of the poem's edit field, inside its frame:
// beside each verse line its rhyme letter ("-" when it rhymes with no line
// near it) and its ending (м, ж, д, гд). It follows the text as it changes and
// as it scrolls, and never touches the text, the caret or the undo history.
class CRhymeMargin : public QWidget {
  Q_OBJECT

 public:
  explicit CRhymeMargin(QPlainTextEdit* edit);

  // What the margin shows beside line (block) index: "A ж", "- м"; empty for a line that is not verse.
  QString GetLabel(int line) const;
  // Reads the text again and repaints.
  void Recompute();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place();
  // Reads again the lines an edit changed.
  void OnContentsChange(int position, int removed, int added);

  QPlainTextEdit* m_edit;
  // Kept apart from the field, whose viewport() must not be called while the
  // field is being destroyed and its children still send events.
  QPointer<QWidget> m_viewport;
  QStringList m_labels;
  // The lines as the margin last read them (cp1251), and what each gave, so
  // that a keystroke reads one line again.
  std::vector<std::string> m_lines;
  bool m_stale = true;  // read them all at the next recomputation
  CLineEndingsCache m_cache;
  int m_width = 0;
};
