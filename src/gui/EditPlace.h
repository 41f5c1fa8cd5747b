#pragma once

class CEditorText;
class QPlainTextEdit;

// Puts the caret on line index of the edit field and selects the first
// misplaced stress mark of that line as the text intake read it (cut to the
// line buffer); the caret stays at the line's start when there is none.
void SelectMalformedMark(QPlainTextEdit* edit, const CEditorText& lines, int index);
