#pragma once
// The small drawing surface every chart target implements: the raster of the
// panel, the bitmap and the clipboard picture, and the two metafile writers.
// Coordinates are pixels of the chart surface, y downwards.
#include <cstdint>
#include <string>

namespace fe::chart {

// A colour as the metafile formats store it: 0x00BBGGRR.
using Color = uint32_t;
constexpr Color Rgb(uint8_t r, uint8_t g, uint8_t b) {
  return Color(r) | (Color(g) << 8) | (Color(b) << 16);
}
constexpr uint8_t Red(Color c) { return uint8_t(c); }
constexpr uint8_t Green(Color c) { return uint8_t(c >> 8); }
constexpr uint8_t Blue(Color c) { return uint8_t(c >> 16); }
inline constexpr Color kWhite = Rgb(255, 255, 255);
inline constexpr Color kBlack = Rgb(0, 0, 0);
inline constexpr Color kBlue = Rgb(0, 0, 255);

// A rectangle whose right and bottom edges lie just outside it.
struct Rect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
  bool Empty() const { return Right <= Left || Bottom <= Top; }
  bool operator==(const Rect&) const = default;
};
// The rectangle both cover; empty where they do not overlap.
inline Rect Intersect(const Rect& a, const Rect& b) {
  Rect r{a.Left > b.Left ? a.Left : b.Left, a.Top > b.Top ? a.Top : b.Top,
      a.Right < b.Right ? a.Right : b.Right, a.Bottom < b.Bottom ? a.Bottom : b.Bottom};
  if (r.Empty()) return Rect{};
  return r;
}

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual Color PenColor() const = 0;
  virtual int PenWidth() const = 0;
  virtual Color BrushColor() const = 0;
  virtual void SetPen(Color color, int width) = 0;
  virtual void SetBrush(Color color) = 0;
  virtual void MoveTo(int32_t x, int32_t y) = 0;
  // A line from the current position to (x, y), which becomes the current
  // position. The end pixel itself is not set.
  virtual void LineTo(int32_t x, int32_t y) = 0;
  // Fills the rectangle (right and bottom edges excluded).
  virtual void FillRect(const Rect& r, Color color) = 0;
  // Text broken into lines at word boundaries to the rectangle's width, left
  // and top aligned, clipped to the rectangle, black on an opaque background
  // of the brush colour behind each line's characters. UTF-8.
  virtual void TextRect(const Rect& r, const std::string& utf8) = 0;
};

}  // namespace fe::chart
