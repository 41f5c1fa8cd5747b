/*
 * Turns a line and column into a document position and moves the field's cursor there; an index
 * outside the lines or the field's text changes nothing.
 */
#include "gui/EditPlace.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>

#include "app/EditorText.h"
#include "gui/PoemFile.h"

void SelectMalformedMark(QPlainTextEdit* edit, const CEditorText& lines, int index) {
  if (index < 0 || index >= lines.GetLineCount()) {
    return;
  }
  const QStringList text = PoemText(edit).split(QLatin1Char('\n'));
  if (index >= text.size()) {
    return;
  }
  int start = 0;
  for (int i = 0; i < index; ++i) {
    start += static_cast<int>(text[i].size()) + 1;
  }
  const int column = MisplacedMarkColumn(lines, text[index].toStdString(), index);

  QTextCursor cursor(edit->document());
  cursor.setPosition(start + std::max(column, 0));
  if (column >= 0) {
    cursor.setPosition(start + column + 1, QTextCursor::KeepAnchor);
  }
  edit->setTextCursor(cursor);
  edit->ensureCursorVisible();
  edit->setFocus();
}
