#pragma once
// A canvas that draws into a pixel buffer. Lines, fills and the opaque text
// background are drawn here; the glyphs of the text come from a renderer
// that knows the font (none: the text shows as its background only).
#include <cstdint>
#include <vector>

#include "chart/canvas.h"
#include "chart/text_layout.h"

namespace fe::chart {

// Pixels as 0xFFRRGGBB, row by row from the top.
struct RasterImage {
  int32_t Width = 0, Height = 0;
  std::vector<uint32_t> Pixels;
  RasterImage(int32_t w, int32_t h, Color background);
  uint32_t At(int32_t x, int32_t y) const { return Pixels[size_t(y) * size_t(Width) + size_t(x)]; }
  Color ColorAt(int32_t x, int32_t y) const;
  bool operator==(const RasterImage&) const = default;
};
constexpr uint32_t ToArgb(Color c) {
  return 0xFF000000u | (uint32_t(Red(c)) << 16) | (uint32_t(Green(c)) << 8) | Blue(c);
}

class GlyphRenderer {
 public:
  virtual ~GlyphRenderer() = default;
  // Draws the characters of one line, the line's top-left cell corner at
  // (x, top), in the colour, clipped to `clip` (inside the image).
  virtual void DrawLine(RasterImage& image, const Rect& clip, int32_t x, int32_t top,
      const TextLine& line, Color color) const = 0;
};

class RasterCanvas : public Canvas {
 public:
  explicit RasterCanvas(RasterImage& image, const GlyphRenderer* glyphs = nullptr)
      : Image(image), Glyphs(glyphs) {}
  Color PenColor() const override { return Pen; }
  int PenWidth() const override { return Width; }
  Color BrushColor() const override { return Brush; }
  void SetPen(Color color, int width) override { Pen = color, Width = width; }
  void SetBrush(Color color) override { Brush = color; }
  void MoveTo(int32_t x, int32_t y) override { CurX = x, CurY = y; }
  void LineTo(int32_t x, int32_t y) override;
  void FillRect(const Rect& r, Color color) override;
  void TextRect(const Rect& r, const std::string& utf8) override;

 private:
  void Plot(int64_t x, int64_t y);
  RasterImage& Image;
  const GlyphRenderer* Glyphs;
  Color Pen = kBlack, Brush = kWhite;
  int Width = 1;
  int32_t CurX = 0, CurY = 0;
};

}  // namespace fe::chart
