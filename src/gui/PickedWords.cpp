#include "gui/PickedWords.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>
#include <optional>
#include <utility>

#include "app/Messages.h"
#include "common/Cp1251.h"
#include "common/Letters.h"
#include "gui/PoemFile.h"

namespace {

// The colours of the page: a word in doubt, by the reason, and a word that needs a mark.
const QColor kGuessedColour(0xff, 0xf1, 0xa8);
const QColor kHomographColour(0xd4, 0xe8, 0xff);
const QColor kAgainstMetreColour(0xf1, 0xdc, 0xff);
const QColor kUnknownColour(0xff, 0xd2, 0xc2);

QColor Colour(bool guessed, EStressDoubt doubt) {
  if (!guessed) {
    return kUnknownColour;
  }
  switch (doubt) {
    case EStressDoubt::kHomograph:
      return kHomographColour;
    case EStressDoubt::kAgainstMetre:
      return kAgainstMetreColour;
    case EStressDoubt::kUnknown:
    case EStressDoubt::kNone:
      break;
  }
  return kGuessedColour;
}

}  // namespace

CPickedWords::CPickedWords(QPlainTextEdit* edit, std::function<void(const std::string&)> learn)
    : QObject(edit), m_edit(edit), m_viewport(edit->viewport()), m_learn(std::move(learn)) {
  setObjectName(QStringLiteral("pickedWords"));
  m_viewport->installEventFilter(this);
  connect(m_edit->document(), &QTextDocument::contentsChange, this, &CPickedWords::OnContentsChange);
  connect(m_edit->verticalScrollBar(), &QScrollBar::valueChanged, this, &CPickedWords::OnScroll);
}

void CPickedWords::Show(const std::vector<CWordSpan>& spans) {
  m_words.clear();
  m_placed = true;
  QTextDocument* document = m_edit->document();
  // Inside an edit block a cursor set on a word does not lay out its line;
  // nothing is edited, so the block leaves no step to undo.
  QTextCursor batch(document);
  batch.beginEditBlock();
  for (const CWordSpan& span : spans) {
    const QTextBlock block = document->findBlockByNumber(span.line);
    // The last position of a block is its line end.
    if (!block.isValid() || span.start < 0 || span.length <= 0 || span.start + span.length >= block.length()) {
      continue;
    }
    QTextCursor cursor(document);
    cursor.setPosition(block.position() + span.start);
    cursor.setPosition(block.position() + span.start + span.length, QTextCursor::KeepAnchor);
    CPicked word{cursor, cursor.selectedText(), span.guessed, span.doubt};
    if (IsIntact(word)) {
      m_words.push_back(std::move(word));
    }
  }
  batch.endEditBlock();
  Paint();
}

void CPickedWords::Paint(bool measure) {
  // The field lays out the line of every selection it is handed: it gets the
  // words in view and a screen above and below, again as the view scrolls.
  // While the document tells of a change the view is not placed yet: the
  // lines stay those of the last time, with those the change added.
  const int lines = m_edit->document()->blockCount();
  if (measure) {
    const QRect view = m_viewport.isNull() ? QRect() : m_viewport->rect();
    const int top = m_edit->cursorForPosition(view.topLeft()).blockNumber();
    const int bottom = m_edit->cursorForPosition(view.bottomLeft()).blockNumber();
    const int reach = bottom - top + 1;
    m_shownFrom = top - reach;
    m_shownTo = bottom + reach;
  } else {
    m_shownTo += std::max(0, lines - m_shownLines);
  }
  m_shownLines = lines;
  QList<QTextEdit::ExtraSelection> selections;
  for (const CPicked& word : m_words) {
    const int line = word.cursor.block().blockNumber();
    if (line < m_shownFrom || line > m_shownTo) {
      continue;
    }
    QTextEdit::ExtraSelection selection;
    selection.cursor = word.cursor;
    selection.format.setBackground(Colour(word.guessed, word.doubt));
    // Dark text on the light colour, whatever the palette.
    selection.format.setForeground(QColor(Qt::black));
    selections << selection;
  }
  m_edit->setExtraSelections(selections);
}

void CPickedWords::OnScroll() {
  if (m_words.empty()) {
    return;
  }
  const QRect view = m_viewport.isNull() ? QRect() : m_viewport->rect();
  const int top = m_edit->cursorForPosition(view.topLeft()).blockNumber();
  const int bottom = m_edit->cursorForPosition(view.bottomLeft()).blockNumber();
  if (top < m_shownFrom || bottom > m_shownTo || bottom - top + 1 > (m_shownTo - m_shownFrom + 1) / 3 + 1) {
    Paint();
  }
}

bool CPickedWords::IsWordCharacter(int position) const {
  const QChar c = m_edit->document()->characterAt(position);
  if (c == QChar(0x0301)) {
    return true;  // the accent belongs to the vowel before it
  }
  const std::string cp1251 = Cp1251FromUtf8(QString(c).toStdString());
  return cp1251.size() == 1 && IsWordChar(cp1251.front());
}

bool CPickedWords::IsIntact(const CPicked& word) const {
  const int start = word.cursor.selectionStart();
  const int end = word.cursor.selectionEnd();
  return word.cursor.selectedText() == word.text && !IsWordCharacter(start - 1) && !IsWordCharacter(end);
}

void CPickedWords::OnContentsChange() {
  if (m_moving) {
    return;
  }
  m_placed = false;
  if (m_words.empty()) {
    return;
  }
  // A word edited, or grown by letters typed next to it, is no longer the word picked out.
  const auto from =
      std::remove_if(m_words.begin(), m_words.end(), [this](const CPicked& word) { return !IsIntact(word); });
  if (from == m_words.end()) {
    return;
  }
  m_words.erase(from, m_words.end());
  Paint(false);
}

int CPickedWords::CharacterAt(const QPoint& point) const {
  const QTextCursor cursor = m_edit->cursorForPosition(point);
  const QRect caret = m_edit->cursorRect(cursor);
  if (point.y() < caret.top() || point.y() > caret.bottom()) {
    return -1;
  }
  // The caret position nearest the point lies before or after the character hit.
  const int position = cursor.position() - (point.x() < caret.left() ? 1 : 0);
  const QTextBlock block = cursor.block();
  if (position < block.position() || position >= block.position() + block.length() - 1) {
    return -1;
  }
  return position;
}

const CPickedWords::CPicked* CPickedWords::WordAt(int position) const {
  const auto it = std::find_if(m_words.begin(), m_words.end(), [position](const CPicked& word) {
    return word.cursor.selectionStart() <= position && position < word.cursor.selectionEnd();
  });
  return it == m_words.end() ? nullptr : &*it;
}

bool CPickedWords::MoveMarkAt(int position) {
  const CPicked* clicked = WordAt(position);
  if (clicked == nullptr && !m_placed) {
    return false;
  }
  const QTextBlock block = m_edit->document()->findBlock(position);
  const std::optional<CMovedMark> moved = MoveMark(block.text().toStdString(), position - block.position());
  if (!moved ||
      (clicked != nullptr && (block.position() + moved->start != clicked->cursor.selectionStart() ||
                              moved->length != clicked->cursor.selectionEnd() - clicked->cursor.selectionStart()))) {
    return false;
  }
  m_beforeText = PoemUtf8(m_edit);
  m_beforeSpans = Spans();
  // The same word wherever else it is picked out takes the mark on the same vowel.
  QTextCursor target(m_edit->document());
  target.setPosition(block.position() + moved->start);
  target.setPosition(block.position() + moved->start + moved->length, QTextCursor::KeepAnchor);
  std::vector<std::string> texts;
  texts.reserve(m_words.size());
  for (const CPicked& word : m_words) {
    texts.push_back(word.text.toStdString());
  }
  const std::vector<CMarkEdit> edits = SameWordMarks(texts, target.selectedText().toStdString(), moved->vowel);
  std::vector<std::pair<QTextCursor, QString>> changes;
  std::vector<CPicked> kept;
  if (clicked == nullptr) {
    changes.emplace_back(target, QString::fromStdString(moved->word));
  }
  auto edit = edits.begin();
  for (std::size_t i = 0; i < m_words.size(); ++i) {
    if (edit != edits.end() && edit->word == i) {
      changes.emplace_back(m_words[i].cursor, QString::fromStdString(edit->text));
      ++edit;
    } else {
      kept.push_back(std::move(m_words[i]));
    }
  }
  // The words changed here are settled; the others stay as they are.
  m_words = std::move(kept);
  // One step of undo; the words between the changed ones stay picked out.
  m_moving = true;
  QTextCursor step(m_edit->document());
  step.beginEditBlock();
  for (auto& [cursor, text] : changes) {
    cursor.insertText(text);
  }
  step.endEditBlock();
  m_moving = false;
  std::erase_if(m_words, [this](const CPicked& word) { return !IsIntact(word); });
  Paint();
  m_learn(moved->learnt);
  return true;
}

std::vector<CWordSpan> CPickedWords::Spans() const {
  std::vector<CWordSpan> spans;
  spans.reserve(m_words.size());
  for (const CPicked& word : m_words) {
    const int start = word.cursor.selectionStart();
    const QTextBlock block = m_edit->document()->findBlock(start);
    spans.push_back(
        {block.blockNumber(), start - block.position(), word.cursor.selectionEnd() - start, word.guessed, word.doubt});
  }
  return spans;
}

bool CPickedWords::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_viewport || (m_words.empty() && !m_placed)) {
    return QObject::eventFilter(watched, event);
  }
  if (event->type() == QEvent::Resize) {
    OnScroll();
  }
  if (event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::NoModifier) {
      const int position = CharacterAt(mouse->position().toPoint());
      if (position >= 0 && MoveMarkAt(position)) {
        m_edit->setFocus(Qt::MouseFocusReason);
        return true;
      }
    }
  } else if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const int position = CharacterAt(help->pos());
    if (const CPicked* word = position >= 0 ? WordAt(position) : nullptr) {
      const std::string_view tip = DoubtTip(word->guessed, word->doubt);
      QToolTip::showText(help->globalPos(), QString::fromUtf8(tip.data(), static_cast<qsizetype>(tip.size())),
                         m_viewport);
      return true;
    }
    QToolTip::hideText();
  }
  return QObject::eventFilter(watched, event);
}
