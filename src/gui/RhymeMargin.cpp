/*
 * Draws the column of rhyme letters and endings beside the poem. An edit arrives as two signals:
 * OnContentsChange patches m_lines, the stored copy of the blocks, and Recompute then turns that
 * copy into m_labels, which are looked up by block number. Painting only reads the labels and asks
 * the field where its visible blocks lie. When the copy cannot be patched, m_stale makes the next
 * Recompute read the whole document.
 */
#include "gui/RhymeMargin.h"

#include <QEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "app/RhymeReading.h"
#include "common/Cp1251.h"

namespace {

// setViewportMargins is protected in QAbstractScrollArea; a pointer to it
// formed through a derived class may be applied to any scroll area.
class CViewportMargins : public QPlainTextEdit {
 public:
  static void SetLeft(QAbstractScrollArea* area, int left) {
    void (QAbstractScrollArea::*set)(int, int, int, int) = &CViewportMargins::setViewportMargins;
    (area->*set)(left, 0, 0, 0);
  }
};

}  // namespace

CRhymeMargin::CRhymeMargin(QPlainTextEdit* edit) : QWidget(edit), m_edit(edit), m_viewport(edit->viewport()) {
  setObjectName(QStringLiteral("rhymeMargin"));
  setFont(edit->font());
  setAutoFillBackground(false);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Room for a wide label plus one average character, which paintEvent splits into half a
  // character of padding on each side.
  m_width = fontMetrics().horizontalAdvance(QStringLiteral("W гд")) + fontMetrics().averageCharWidth();
  CViewportMargins::SetLeft(edit, m_width);

  // The document emits contentsChange before contentsChanged, so the lines are already patched
  // when Recompute reads them.
  connect(edit->document(), &QTextDocument::contentsChange, this, &CRhymeMargin::OnContentsChange);
  connect(edit->document(), &QTextDocument::contentsChanged, this, &CRhymeMargin::Recompute);
  connect(edit, &QPlainTextEdit::updateRequest, this, [this](const QRect&, int) { update(); });
  edit->installEventFilter(this);
  m_viewport->installEventFilter(this);
  Place();
  Recompute();
}

QString CRhymeMargin::GetLabel(int line) const {
  return line >= 0 && line < m_labels.size() ? m_labels[line] : QString();
}

namespace {

std::string BlockText(const QTextBlock& block) { return Cp1251FromUtf8(block.text().toStdString()); }

}  // namespace

void CRhymeMargin::OnContentsChange(int position, int removed, int added) {
  (void)removed;
  if (m_stale) {
    return;
  }
  // The blocks from the one that holds the change to the one its last added
  // character is in replace as many old ones, less the blocks it added.
  const QTextDocument* document = m_edit->document();
  const int grown = document->blockCount() - static_cast<int>(m_lines.size());
  const QTextBlock first = document->findBlock(position);
  // The clamp keeps the position inside the document; findBlock gives an invalid block for one
  // past its end.
  const QTextBlock last = document->findBlock(std::min(position + added, document->characterCount() - 1));
  const int oldLast = last.blockNumber() - grown;
  if (!first.isValid() || !last.isValid() || oldLast < first.blockNumber() ||
      oldLast >= static_cast<int>(m_lines.size())) {
    m_stale = true;
    return;
  }
  std::vector<std::string> texts;
  for (QTextBlock block = first;; block = block.next()) {
    texts.push_back(BlockText(block));
    if (block == last) {
      break;
    }
  }
  const auto begin = m_lines.begin() + first.blockNumber();
  m_lines.erase(begin, m_lines.begin() + oldLast + 1);
  m_lines.insert(m_lines.begin() + first.blockNumber(), std::make_move_iterator(texts.begin()),
                 std::make_move_iterator(texts.end()));
}

void CRhymeMargin::Recompute() {
  const QTextDocument* document = m_edit->document();
  // The count check also catches a copy that no longer matches the document block for block.
  if (m_stale || static_cast<int>(m_lines.size()) != document->blockCount()) {
    m_lines.clear();
    m_lines.reserve(static_cast<std::size_t>(document->blockCount()));
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      m_lines.push_back(BlockText(block));
    }
    m_stale = false;
  }
  const std::vector<std::string>& lines = m_lines;
  m_labels.clear();
  m_labels.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& label : RhymeMarginLabels(lines, &m_cache)) {
    m_labels.append(QString::fromStdString(label));
  }
  update();
}

void CRhymeMargin::Place() {
  if (m_viewport.isNull()) {
    return;
  }
  const QRect viewport = m_viewport->geometry();
  // The geometry is in the field's coordinates, so the margin fills the strip that SetLeft freed
  // beside the viewport.
  setGeometry(viewport.left() - m_width, viewport.top(), m_width, viewport.height());
}

bool CRhymeMargin::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_viewport && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
    Place();
  } else if (watched == m_edit && event->type() == QEvent::FontChange) {
    setFont(m_edit->font());
  }
  return QWidget::eventFilter(watched, event);
}

void CRhymeMargin::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawLine(width() - 1, 0, width() - 1, height());
  const int pad = fontMetrics().averageCharWidth() / 2;
  // Starts at the block at the top of the viewport, not at the first of the poem. cursorRect
  // counts from the viewport's top, which Place makes the margin's top too, so its y values need
  // no conversion.
  for (QTextBlock block = m_edit->cursorForPosition(QPoint(0, 0)).block(); block.isValid(); block = block.next()) {
    const QRect line = m_edit->cursorRect(QTextCursor(block));
    if (line.top() > height()) {
      break;
    }
    const QString label = GetLabel(block.blockNumber());
    if (label.isEmpty()) {
      continue;
    }
    const QRect cell(pad, line.top(), width() - 2 * pad, line.height());
    painter.setPen(label.startsWith(QLatin1Char('-')) ? palette().color(QPalette::Mid) : QColor(Qt::darkBlue));
    // "A ж" splits into "A" at the left and, from index 2, "ж" at the right.
    painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, label.left(1));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, label.mid(2));
  }
}
