#pragma once

#include <QObject>
#include <QPointer>
#include <QTextCursor>
#include <functional>
#include <string>
#include <vector>

#include "app/GuessedWords.h"

class QPlainTextEdit;
class QPoint;

// The words a placement left for the user to look at, picked out in the
// poem's edit field by a background colour; the text itself never changes for
// it; the colour and the tooltip say why each is in doubt. A word edited by
// hand stops being picked out. A click on a vowel of a picked-out word puts
// its mark there, and on the same vowel of the same word wherever else it is
// picked out; those words are then settled. Until the text is edited by hand,
// a click on a vowel of any other word of the placement moves its mark too.
class CPickedWords : public QObject {
  Q_OBJECT

 public:
  // learn receives each word whose mark the user set (cp1251, as the
  // dictionary keeps it).
  CPickedWords(QPlainTextEdit* edit, std::function<void(const std::string&)> learn);

  // Picks out these words of the text the field holds now, in place of any before.
  void Show(const std::vector<CWordSpan>& spans);
  // Puts the mark of the word that has a vowel at the document position on
  // that vowel: a picked-out word, or any word that takes a mark while the
  // placement is unedited; false when there is no such word.
  bool MoveMarkAt(int position);
  // The words picked out now, as spans of the field's text.
  std::vector<CWordSpan> Spans() const;
  // The field's text (UTF-8) and its picked-out words just before the last
  // moved mark, so that an undo of the move can bring them back.
  const std::string& TextBeforeMove() const { return m_beforeText; }
  const std::vector<CWordSpan>& SpansBeforeMove() const { return m_beforeSpans; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct CPicked {
    QTextCursor cursor;  // selects the word and follows the edits around it
    QString text;        // the word as it was picked out
    bool guessed = true;
    EStressDoubt doubt = EStressDoubt::kNone;
  };

  // The document position of the character under a point of the viewport, or -1.
  int CharacterAt(const QPoint& point) const;
  // The picked-out word that holds the document position, or nullptr.
  const CPicked* WordAt(int position) const;
  // Whether the character at a document position belongs to a word, as the core cuts words.
  bool IsWordCharacter(int position) const;
  // The word still stands as it was picked out: the same text, no letter added at either side.
  bool IsIntact(const CPicked& word) const;
  void OnContentsChange();
  // measure: find the lines in view anew (not while the document tells of a change).
  void Paint(bool measure = true);
  // Hands the field the words that came into view.
  void OnScroll();

  QPlainTextEdit* m_edit;
  QPointer<QWidget> m_viewport;
  std::function<void(const std::string&)> m_learn;
  std::vector<CPicked> m_words;
  bool m_moving = false;  // the field changes for a moved mark
  bool m_placed = false;  // the text is the placement's, not edited by hand since
  std::string m_beforeText;
  std::vector<CWordSpan> m_beforeSpans;
  int m_shownFrom = 0;  // the lines whose words the field was handed
  int m_shownTo = -1;
  int m_shownLines = 0;  // lines of the document then
};
