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
  m_width = fontMetrics().horizontalAdvance(QStringLiteral("W гд")) + fontMetrics().averageCharWidth();
  CViewportMargins::SetLeft(edit, m_width);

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

void CRhymeMargin::Recompute() {
  const QTextDocument* document = m_edit->document();
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(document->blockCount()));
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    lines.push_back(Cp1251FromUtf8(block.text().toStdString()));
  }
  m_labels.clear();
  m_labels.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& label : RhymeMarginLabels(lines)) {
    m_labels.append(QString::fromStdString(label));
  }
  update();
}

void CRhymeMargin::Place() {
  if (m_viewport.isNull()) {
    return;
  }
  const QRect viewport = m_viewport->geometry();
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
    painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, label.left(1));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, label.mid(2));
  }
}
