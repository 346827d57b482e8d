#include "chart/raster_canvas.h"

#include <algorithm>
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
//
// Only the steps whose square can reach the image are walked: along the
// longer axis a step's position is known at once, and the line's state at
// the first of them is worked out directly, so a vertex far off the surface
// costs no more than one on it. The pixels set are those of the whole walk.
void RasterCanvas::LineTo(int32_t x, int32_t y) {
  const int64_t dx = std::llabs(int64_t(x) - CurX), dy = std::llabs(int64_t(y) - CurY);
  const int64_t sx = CurX < x ? 1 : -1, sy = CurY < y ? 1 : -1;
  const bool xMajor = dx > dy;
  const int64_t steps = xMajor ? dx : dy;
  const int w = Width < 1 ? 1 : Width;
  const int64_t before = (w - 1) / 2;  // the square's reach before and after its pixel
  const int64_t after = w - 1 - before;
  const int64_t err0 = (xMajor ? dx : -dy) / 2;

  // The steps whose square overlaps the image along the longer axis: from
  // `first` up to, not including, `last`.
  const int64_t start = xMajor ? CurX : CurY, dir = xMajor ? sx : sy;
  const int64_t lo = -after, hi = int64_t(xMajor ? Image.Width : Image.Height) - 1 + before;
  const int64_t first = std::max<int64_t>(dir > 0 ? lo - start : start - hi, 0);
  const int64_t last = std::min((dir > 0 ? hi - start : start - lo) + 1, steps);

  if (first < last) {
    // After k steps the longer axis has moved k times and the shorter one
    // once for each wrap of the error term: m = ceil((k * minor - e) / major),
    // e the starting error taken as a distance (not negative); what is left
    // of the error lies in [0, major).
    const int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    const int64_t e = xMajor ? err0 : -err0;
    const __int128 k = first;
    const int64_t m = int64_t((k * minor - e + major - 1) / major);
    const int64_t rest = int64_t(e - k * minor + __int128(m) * major);
    int64_t x0 = CurX, y0 = CurY, err = 0;
    if (xMajor) x0 += sx * first, y0 += sy * m, err = rest;
    else y0 += sy * first, x0 += sx * m, err = -rest;
    for (int64_t i = first; i < last; ++i) {
      for (int a = 0; a < w; ++a)
        for (int b = 0; b < w; ++b) Plot(x0 - before + a, y0 - before + b);
      const int64_t was = err;
      if (was > -dx) err -= dy, x0 += sx;
      if (was < dy) err += dx, y0 += sy;
    }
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
