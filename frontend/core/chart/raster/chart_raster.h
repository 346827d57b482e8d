#pragma once
// The chart as pixels, with the captions' glyphs drawn by Qt's font engine,
// and the pictures built from it: the bitmap file, the clipboard's PNG. Needs
// a QGuiApplication (or QApplication) to exist, for the fonts.
#include <string>
#include <vector>

#include "chart/picture.h"
#include "chart/raster_canvas.h"
#include "chart/shapes.h"
#include "platform/clipboard.h"

class QImage;

namespace fe::chart {

// Draws caption glyphs in the caption font, 12 pixels high, not
// anti-aliased, each character in its cell.
class QtGlyphRenderer : public GlyphRenderer {
 public:
  void DrawLine(RasterImage& image, const Rect& clip, int32_t x, int32_t top, const TextLine& line,
      Color color) const override;
};
const GlyphRenderer& ChartGlyphs();

// The chart (both painting passes) on a surface of the size filled with the
// background colour: white for pictures, the panel colour on screen.
RasterImage RenderChart(
    const TShapeControler& shapes, int32_t width, int32_t height, Color background);

QImage ToQImage(const RasterImage& image);
RasterImage FromQImage(const QImage& image);

// The chart (both passes) drawn over a picture of the surface as the panel
// has painted it (its background and bevel): what the panel shows.
QImage PaintChartOver(const QImage& panel, const TShapeControler& shapes);
std::string PngBytes(const RasterImage& image);

// The bytes of the picture file of the kind: a 16-colour bitmap on white, a
// placeable metafile or an enhanced metafile of the surface's size.
std::string PictureBytes(
    PictureKind kind, const TShapeControler& shapes, int32_t width, int32_t height);

// What the chart puts on the clipboard: the enhanced metafile ("image/emf")
// and a PNG of the same drawing on white ("image/png").
std::vector<Clipboard::Format> ChartClipboardFormats(
    const TShapeControler& shapes, int32_t width, int32_t height);

}  // namespace fe::chart
