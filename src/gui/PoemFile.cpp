#include "gui/PoemFile.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <filesystem>

#include "common/TextEncoding.h"
#include "common/TextFile.h"

bool ReadPoemFile(const QString& path, QString& text) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return false;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    return false;
  }
  text = QString::fromStdString(DecodeTextToUtf8(bytes.toStdString(), CTextEncoding::Auto));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return true;
}

bool WritePoemFile(const QString& path, const QString& text) {
  return WriteFileAtomically(std::filesystem::path(path.toStdU16String()), text.toStdString());
}

QString PoemText(const QPlainTextEdit* edit) {
  QString text = edit->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}
