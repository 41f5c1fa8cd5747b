/*
 * Reads the document raw, since toPlainText() would turn no-break spaces into plain ones, and
 * makes its separators "\n".
 */
#include "gui/PoemFile.h"

#include <QPlainTextEdit>
#include <QTextDocument>

QString PoemText(const QPlainTextEdit* edit) {
  QString text = edit->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}

std::string PoemUtf8(const QPlainTextEdit* edit) { return PoemText(edit).toStdString(); }
