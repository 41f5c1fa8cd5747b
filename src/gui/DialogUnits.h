#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

// Converts dialog-template units into pixels by the metrics of the dialog's
// font: a horizontal unit is a quarter of the average character width, a
// vertical unit an eighth of the character height.
class CDialogUnits {
 public:
  explicit CDialogUnits(const QFont& font);

  // "MS Sans Serif" 8 points, the font of the small dialogs, falling back to a sans-serif font.
  static QFont SmallDialogFont();

  int X(int units) const;
  int Y(int units) const;
  QRect Rect(int x, int y, int width, int height) const;
  QSize Size(int width, int height) const;

  int BaseWidth() const { return m_baseWidth; }
  int BaseHeight() const { return m_baseHeight; }

 private:
  int m_baseWidth;
  int m_baseHeight;
};
