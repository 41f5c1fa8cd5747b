#pragma once

#include <QString>

class QPlainTextEdit;

// Reads a poem file as ritmovid-cli reads it: UTF-8 when the bytes are valid
// UTF-8 (a byte-order mark skipped), cp1251 otherwise. Every line break
// becomes "\n". False when the file cannot be read.
bool ReadPoemFile(const QString& path, QString& text);

// Writes the text as UTF-8, whole or not at all.
bool WritePoemFile(const QString& path, const QString& text);

// The text of the edit field with "\n" between its lines, every character kept.
QString PoemText(const QPlainTextEdit* edit);
