#pragma once

#include <QString>
#include <string>

class QPlainTextEdit;

// The text of the edit field with "\n" between its lines, every character kept.
QString PoemText(const QPlainTextEdit* edit);

// The same in UTF-8, as the application layer takes the editor's text.
std::string PoemUtf8(const QPlainTextEdit* edit);
