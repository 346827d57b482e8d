#include "chart/raster_canvas.h"

#include <cstdlib>

namespace fe::chart {

RasterImage::RasterImage(int32_t w, int32_t h, Color background)
    : Width(w < 0 ? 0 : w),
      Height(h < 0 ? 0 : h),
      Pixels(size_t(Width) * size_t(Height), ToArgb(background)) {}

Color RasterImage::ColorAt(int32_t x, int32_t y) const {
  uint32_t p = At(x, y);
  return Rgb(uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p));
}

void RasterCanvas::Plot(int64_t x, int64_t y) {
  if (x < 0 || y < 0 || x >= Image.Width || y >= Image.Height) return;
  Image.Pixels[size_t(y) * size_t(Image.Width) + size_t(x)] = ToArgb(Pen);
}

// Bresenham's line from the current position, one pixel per step along the
// longer axis, the end pixel excluded; a pen wider than one pixel draws a
// square of that size around each pixel.
void RasterCanvas::LineTo(int32_t x, int32_t y) {
  int64_t x0 = CurX, y0 = CurY;
  const int64_t dx = std::llabs(int64_t(x) - x0), dy = std::llabs(int64_t(y) - y0);
  const int64_t sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
  const int64_t steps = dx > dy ? dx : dy;
  const int w = Width < 1 ? 1 : Width;
  int64_t err = (dx > dy ? dx : -dy) / 2;
  for (int64_t i = 0; i < steps; ++i) {
    for (int a = 0; a < w; ++a)
      for (int b = 0; b < w; ++b) Plot(x0 - (w - 1) / 2 + a, y0 - (w - 1) / 2 + b);
    const int64_t e = err;
    if (e > -dx) err -= dy, x0 += sx;
    if (e < dy) err += dx, y0 += sy;
  }
  CurX = x, CurY = y;
}

void RasterCanvas::FillRect(const Rect& r, Color color) {
  const Rect c = Intersect(r, Rect{0, 0, Image.Width, Image.Height});
  for (int32_t yy = c.Top; yy < c.Bottom; ++yy)
    for (int32_t xx = c.Left; xx < c.Right; ++xx)
      Image.Pixels[size_t(yy) * size_t(Image.Width) + size_t(xx)] = ToArgb(color);
}

void RasterCanvas::TextRect(const Rect& r, const std::string& utf8) {
  const Rect clip = Intersect(r, Rect{0, 0, Image.Width, Image.Height});
  if (clip.Empty()) return;
  int32_t top = r.Top;
  for (const TextLine& line : BreakLines(utf8, r.Width())) {
    if (top >= r.Bottom) break;
    FillRect(Intersect(Rect{r.Left, top, r.Left + line.Width, top + kLineHeight}, clip), Brush);
    if (Glyphs) Glyphs->DrawLine(Image, clip, r.Left, top, line, kBlack);
    top += kLineHeight;
  }
}

}  // namespace fe::chart
