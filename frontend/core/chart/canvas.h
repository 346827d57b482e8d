#pragma once
// The small drawing surface every chart target implements: the raster of the
// panel, the bitmap and the clipboard picture, and the two metafile writers.
// Coordinates are pixels of the chart surface, y downwards.
#include <cstdint>
#include <string>
#include <vector>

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
Rect Intersect(const Rect& a, const Rect& b);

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

// The caption font: every target lays text out in the same character cells,
// 6 pixels per byte of the text in the GBK code page (a Latin letter 6, a
// Chinese character 12), lines 14 pixels apart; the font is drawn 12 pixels
// high.
inline constexpr int kCellPerByte = 6;
inline constexpr int kLineHeight = 14;
inline constexpr int kFontPixelHeight = 12;
inline constexpr const char* kFontFace = "WenQuanYi Micro Hei Mono";

// One character of a laid-out line: its UTF-8 text, the x of its cell
// relative to the line's start and the cell width.
struct TextCell {
  std::string Utf8;
  int32_t X = 0;
  int32_t Width = 0;
};
struct TextLine {
  std::vector<TextCell> Cells;
  int32_t Width = 0;
};

// The byte length of the text in the GBK code page.
int GbkLength(const std::string& utf8);

// Breaks the text into lines no wider than `width` where it can: between
// words (the blanks at a break are dropped) and between Chinese characters;
// a word wider than the width keeps its own line and is clipped when drawn.
// Line breaks in the text start a new line.
std::vector<TextLine> BreakLines(const std::string& utf8, int32_t width);

}  // namespace fe::chart
