#pragma once

#include <QIcon>
#include <QIconEngine>

// The program's images, drawn as vector shapes at whatever size and pixel
// density they are asked for: the five toolbar images (16 x 15) and the
// application icon.
class CPaintedIcon : public QIconEngine {
 public:
  enum EImage {
    kCheckRhythm,     // a stress scheme of strokes and dashes
    kPlaceStresses,   // a letter with a stress accent
    kSettings,        // a wrench
    kClear,           // a blank page
    kRemoveStresses,  // a crossed-out stress mark
    kApplication,
  };

  explicit CPaintedIcon(EImage image) : m_image(image) {}

  static QIcon Make(EImage image);
  // The design size of an image: 16 x 15 for the toolbar, 16 x 16 for the application.
  static QSize DesignSize(EImage image);

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QIconEngine* clone() const override;
  QString key() const override;

 private:
  EImage m_image;
};
