/*
 * Converts dialog units to pixels from a font's measured letter width and height.
 */
#include "gui/DialogUnits.h"

#include <QFontMetrics>
#include <QLatin1String>
#include <algorithm>

namespace {

// Rounded units * base / divisor.
int Scale(int units, int base, int divisor) {
  const long long product = static_cast<long long>(units) * base;
  // Adding half the divisor with the product's sign rounds halves away from zero: 42 / 4 gives 11,
  // and -42 / 4 gives -11.
  return static_cast<int>((product + (product >= 0 ? divisor / 2 : -divisor / 2)) / divisor);
}

}  // namespace

CDialogUnits::CDialogUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  // The average width of the 52 Latin letters, rounded, as dialog fonts measure it.
  const int letters = metrics.horizontalAdvance(QLatin1String("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Dividing by 26 gives twice the average width, which is then halved with rounding: 338 gives
  // 13, then 7.
  m_baseWidth = std::max(1, (letters / 26 + 1) / 2);
  m_baseHeight = std::max(1, metrics.height());
}

QFont CDialogUnits::SmallDialogFont() {
  QFont font(QStringLiteral("MS Sans Serif"), 8);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

int CDialogUnits::X(int units) const { return Scale(units, m_baseWidth, 4); }

int CDialogUnits::Y(int units) const { return Scale(units, m_baseHeight, 8); }

QRect CDialogUnits::Rect(int x, int y, int width, int height) const {
  const int left = X(x);
  const int top = Y(y);
  // Sizes are differences of scaled edges, so rectangles that touch in units also touch in pixels.
  return QRect(left, top, X(x + width) - left, Y(y + height) - top);
}

QSize CDialogUnits::Size(int width, int height) const { return QSize(X(width), Y(height)); }
