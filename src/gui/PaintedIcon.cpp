/*
 * Draws icons from vector shapes each time Qt asks for one, instead of scaling stored bitmaps. The
 * drawing functions work in a small design grid with y pointing down; paint() maps that grid onto
 * the target rectangle and picks the function for m_image. pixmap() goes through the same paint(),
 * so both ways give the same picture.
 */
#include "gui/PaintedIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTransform>

namespace {

const QColor kInk(0x1f, 0x3a, 0x6e);
const QColor kDash(0x70, 0x70, 0x70);
const QColor kAccent(0xc0, 0x20, 0x20);
const QColor kSteel(0x5a, 0x68, 0x78);

QPen Pen(const QColor& colour, double width) { return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void DrawScheme(QPainter& p) {
  p.setPen(Pen(kInk, 1.6));
  p.drawLine(QPointF(1.0, 12.0), QPointF(4.0, 3.0));
  p.drawLine(QPointF(8.5, 12.0), QPointF(11.5, 3.0));
  p.setPen(Pen(kDash, 1.6));
  p.drawLine(QPointF(5.0, 8.5), QPointF(7.0, 8.5));
  p.drawLine(QPointF(12.8, 8.5), QPointF(15.0, 8.5));
}

void DrawStressedLetter(QPainter& p) {
  p.setPen(Pen(kInk, 1.6));
  p.setBrush(Qt::NoBrush);
  // The letter spans 5.5 to 13.5 in height, which leaves the accent, ending at 3.5, clear above
  // it.
  p.drawEllipse(QPointF(7.5, 9.5), 3.6, 4.0);
  p.setPen(Pen(kAccent, 1.6));
  p.drawLine(QPointF(7.0, 3.5), QPointF(10.0, 0.8));
}

void DrawWrench(QPainter& p) {
  QPainterPath head;
  head.addEllipse(QPointF(11.0, 4.5), 4.0, 4.0);
  QPainterPath jaw;
  jaw.addRect(QRectF(-1.3, -5.0, 2.6, 5.0));
  // The point is rotated first and translated last, so the slot turns about the origin and then
  // moves to the head's centre. It points to the upper right, away from the handle, and its length
  // of 5 passes the head's radius of 4, which opens the rim.
  jaw = QTransform().translate(11.0, 4.5).rotate(45.0).map(jaw);
  QPainterPath handle;
  handle.moveTo(1.8, 13.2);
  handle.lineTo(9.5, 6.0);
  QPainterPathStroker stroker;
  stroker.setWidth(3.2);
  stroker.setCapStyle(Qt::RoundCap);
  // The handle line is turned into an outline 3.2 wide so that it can be joined to the head. The
  // slot is cut after the joining, and simplified() leaves no inner edges for the pen to trace.
  const QPainterPath shape = head.united(stroker.createStroke(handle)).subtracted(jaw).simplified();
  p.setPen(Pen(kSteel.darker(150), 0.8));
  p.setBrush(kSteel);
  p.drawPath(shape);
}

void DrawPage(QPainter& p) {
  QPainterPath page;
  page.moveTo(3.5, 1.5);
  page.lineTo(10.0, 1.5);
  page.lineTo(13.5, 5.0);
  page.lineTo(13.5, 13.5);
  page.lineTo(3.5, 13.5);
  page.closeSubpath();
  p.setPen(Pen(kDash.darker(130), 1.0));
  p.setBrush(Qt::white);
  p.drawPath(page);
  // Filling would close the open fold path and paint white over the inner half of the page's
  // slanted edge.
  p.setBrush(Qt::NoBrush);
  QPainterPath fold;
  fold.moveTo(10.0, 1.5);
  fold.lineTo(10.0, 5.0);
  fold.lineTo(13.5, 5.0);
  p.drawPath(fold);
}

void DrawCrossedMark(QPainter& p) {
  p.setPen(Pen(kInk, 2.0));
  p.drawLine(QPointF(7.0, 12.5), QPointF(9.5, 2.5));
  // The cross is drawn last so that it lies over the mark.
  p.setPen(Pen(kAccent, 1.4));
  p.drawLine(QPointF(3.5, 4.0), QPointF(12.5, 11.0));
  p.drawLine(QPointF(12.5, 4.0), QPointF(3.5, 11.0));
}

void DrawApplication(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawRoundedRect(QRectF(0.5, 0.5, 15.0, 15.0), 3.0, 3.0);
  p.setPen(Pen(Qt::white, 1.6));
  p.drawLine(QPointF(3.25, 12.0), QPointF(5.75, 4.0));
  p.drawLine(QPointF(10.25, 12.0), QPointF(12.75, 4.0));
  p.setPen(Pen(QColor(0xff, 0xd0, 0x60), 1.6));
  p.drawLine(QPointF(7.05, 8.5), QPointF(8.95, 8.5));
}

}  // namespace

// QIcon takes ownership of the engine.
QIcon CPaintedIcon::Make(EImage image) { return QIcon(new CPaintedIcon(image)); }

QSize CPaintedIcon::DesignSize(EImage image) { return image == kApplication ? QSize(16, 16) : QSize(16, 15); }

void CPaintedIcon::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) {
  const QSize design = DesignSize(m_image);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->translate(rect.topLeft());
  // A 16 x 15 image in a 32 x 30 rectangle is scaled by 2, and pen widths grow with it, 1.6
  // becoming 3.2. Other proportions stretch the picture.
  painter->scale(static_cast<double>(rect.width()) / design.width(),
                 static_cast<double>(rect.height()) / design.height());
  if (mode == QIcon::Disabled) {
    painter->setOpacity(0.4);
  }
  switch (m_image) {
    case kCheckRhythm:
      DrawScheme(*painter);
      break;
    case kPlaceStresses:
      DrawStressedLetter(*painter);
      break;
    case kSettings:
      DrawWrench(*painter);
      break;
    case kClear:
      DrawPage(*painter);
      break;
    case kRemoveStresses:
      DrawCrossedMark(*painter);
      break;
    case kApplication:
      DrawApplication(*painter);
      break;
  }
  // The painter belongs to the caller, so the scale, opacity and pens set here must not outlast
  // the call.
  painter->restore();
}

QPixmap CPaintedIcon::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  QPixmap result(size);
  // A new pixmap holds undefined pixels, and the shapes leave much of it uncovered.
  result.fill(Qt::transparent);
  QPainter painter(&result);
  paint(&painter, QRect(QPoint(0, 0), size), mode, state);
  return result;
}

QIconEngine* CPaintedIcon::clone() const { return new CPaintedIcon(m_image); }

QString CPaintedIcon::key() const { return QStringLiteral("CPaintedIcon"); }
