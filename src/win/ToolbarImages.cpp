/*
 * Draws the toolbar's five pictures with GDI and returns them as an image list sized for a given
 * DPI. CreateToolbarImages paints them side by side on one bitmap filled with a mask colour, then
 * cuts that strip into images whose mask-coloured pixels are transparent. Each drawing function
 * works in a small design grid, and CPainter turns its coordinates into pixels of the right cell.
 */
#include "win/ToolbarImages.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Marks transparent pixels, so a picture must not use it as a visible colour.
constexpr COLORREF kMask = RGB(255, 0, 255);
constexpr COLORREF kInk = RGB(32, 32, 96);
constexpr COLORREF kAccent = RGB(200, 30, 30);
constexpr COLORREF kDash = RGB(110, 110, 110);
constexpr COLORREF kSteel = RGB(120, 130, 150);

// Draws in the 16 by 15 design grid, scaled.
class CPainter {
 public:
  CPainter(HDC dc, int left, double scale) : m_dc(dc), m_left(left), m_scale(scale) {}
  // Only the horizontal position carries the cell's offset, as the cells lie in one row. At scale
  // 1.5 the second cell starts at 24, so x = 4 becomes 24 + 6 = 30.
  int X(double x) const { return m_left + static_cast<int>(std::lround(x * m_scale)); }
  int Y(double y) const { return static_cast<int>(std::lround(y * m_scale)); }
  void Line(double x1, double y1, double x2, double y2, COLORREF colour, double width) const {
    HPEN pen = CreatePen(PS_SOLID, std::max(1, static_cast<int>(std::lround(width * m_scale))), colour);
    const HGDIOBJ old = SelectObject(m_dc, pen);
    MoveToEx(m_dc, X(x1), Y(y1), nullptr);
    LineTo(m_dc, X(x2), Y(y2));
    // A pen cannot be deleted properly while it is selected, so the old one goes back first.
    SelectObject(m_dc, old);
    DeleteObject(pen);
  }
  void Ellipse(double cx, double cy, double rx, double ry, COLORREF pen, COLORREF fill, bool filled) const {
    HPEN p = CreatePen(PS_SOLID, std::max(1, static_cast<int>(std::lround(1.4 * m_scale))), pen);
    // The hollow brush is a stock object that is not ours to delete, which is why the deletion
    // below depends on filled.
    HBRUSH b = filled ? CreateSolidBrush(fill) : static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    const HGDIOBJ oldPen = SelectObject(m_dc, p);
    const HGDIOBJ oldBrush = SelectObject(m_dc, b);
    ::Ellipse(m_dc, X(cx - rx), Y(cy - ry), X(cx + rx), Y(cy + ry));
    SelectObject(m_dc, oldPen);
    SelectObject(m_dc, oldBrush);
    DeleteObject(p);
    if (filled) {
      DeleteObject(b);
    }
  }
  // Takes points already in pixels, unlike Line and Ellipse; the caller converts them with X and
  // Y.
  void Polygon(const POINT* points, int count, COLORREF pen, COLORREF fill) const {
    HPEN p = CreatePen(PS_SOLID, std::max(1, static_cast<int>(std::lround(m_scale))), pen);
    HBRUSH b = CreateSolidBrush(fill);
    const HGDIOBJ oldPen = SelectObject(m_dc, p);
    const HGDIOBJ oldBrush = SelectObject(m_dc, b);
    ::Polygon(m_dc, points, count);
    SelectObject(m_dc, oldPen);
    SelectObject(m_dc, oldBrush);
    DeleteObject(p);
    DeleteObject(b);
  }

 private:
  HDC m_dc;
  int m_left;
  double m_scale;
};

// A stress scheme: strokes and dashes.
void DrawScheme(const CPainter& p) {
  p.Line(1.5, 11.5, 4.0, 5.0, kInk, 1.6);
  p.Line(8.5, 11.5, 11.0, 5.0, kInk, 1.6);
  p.Line(5.0, 8.5, 7.0, 8.5, kDash, 1.6);
  p.Line(12.8, 8.5, 15.0, 8.5, kDash, 1.6);
}

// A letter with a stress accent.
void DrawStressedLetter(const CPainter& p) {
  p.Ellipse(7.5, 9.5, 3.6, 4.0, kInk, kInk, false);
  p.Line(7.0, 3.5, 10.0, 0.8, kAccent, 1.6);
}

// A wrench.
void DrawWrench(const CPainter& p) {
  p.Line(2.5, 12.5, 9.0, 6.5, kSteel, 3.0);
  p.Ellipse(11.0, 4.5, 3.8, 3.8, kSteel, kSteel, true);
  // Drawn last in the mask colour, it cuts a transparent gap into the filled head.
  p.Line(11.0, 4.5, 14.5, 1.0, kMask, 2.2);
}

// A blank page with a folded corner.
void DrawPage(const CPainter& p) {
  const std::array<POINT, 5> page = {{{p.X(3.5), p.Y(1.5)},
                                      {p.X(10.0), p.Y(1.5)},
                                      {p.X(13.5), p.Y(5.0)},
                                      {p.X(13.5), p.Y(13.5)},
                                      {p.X(3.5), p.Y(13.5)}}};
  p.Polygon(page.data(), static_cast<int>(page.size()), kDash, RGB(255, 255, 255));
  // These two lines and the slanted edge of the outline, from (10, 1.5) to (13.5, 5), make the
  // folded corner.
  p.Line(10.0, 1.5, 10.0, 5.0, kDash, 1.0);
  p.Line(10.0, 5.0, 13.5, 5.0, kDash, 1.0);
}

// A stress mark, crossed out.
void DrawCrossedMark(const CPainter& p) {
  p.Line(7.0, 12.5, 9.5, 2.5, kInk, 2.0);
  p.Line(3.5, 4.0, 12.5, 11.0, kAccent, 1.4);
  p.Line(12.5, 4.0, 3.5, 11.0, kAccent, 1.4);
}

}  // namespace

// Sets size to one image: 144 DPI gives scale 1.5 and 24 by 23 pixels, 22.5 being rounded up. The
// caller owns the list.
HIMAGELIST CreateToolbarImages(UINT dpi, SIZE& size) {
  const double scale = dpi / 96.0;
  size.cx = static_cast<LONG>(std::lround(16 * scale));
  size.cy = static_cast<LONG>(std::lround(15 * scale));
  constexpr int kImages = 5;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  // Made from the screen's DC, because a new memory DC holds a monochrome bitmap and would give a
  // strip without colours.
  HBITMAP strip = CreateCompatibleBitmap(screen, size.cx * kImages, size.cy);
  ReleaseDC(nullptr, screen);
  const HGDIOBJ old = SelectObject(dc, strip);
  const RECT all{0, 0, size.cx * kImages, size.cy};
  HBRUSH mask = CreateSolidBrush(kMask);
  FillRect(dc, &all, mask);
  DeleteObject(mask);
  // The order fixes the image numbers that the toolbar buttons use.
  void (*const draw[kImages])(const CPainter&) = {DrawScheme, DrawStressedLetter, DrawWrench, DrawPage,
                                                  DrawCrossedMark};
  for (int i = 0; i < kImages; ++i) {
    draw[i](CPainter(dc, i * size.cx, scale));
  }
  // The strip must be out of the DC before the image list can read it.
  SelectObject(dc, old);
  DeleteDC(dc);
  HIMAGELIST images = ImageList_Create(size.cx, size.cy, ILC_COLOR24 | ILC_MASK, kImages, 0);
  ImageList_AddMasked(images, strip, kMask);
  // The list has its own copy of the pixels by now.
  DeleteObject(strip);
  return images;
}
