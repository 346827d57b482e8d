/*
 * Paints the shape list through PaintChart onto a RasterCanvas, with Qt supplying the glyphs, and
 * converts the pixels to a QImage, BMP or PNG. The metafile formats bypass the pixels and are
 * written straight from the shapes. RenderChart starts from a plain background, PaintChartOver
 * from an existing picture; both share the one stateless glyph renderer.
 */
#include "chart_raster.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include "chart/bmp.h"
#include "chart/emf.h"
#include "chart/wmf.h"

namespace fe::chart {

namespace {

QFont CaptionFont() {
  QFont font(QString::fromUtf8(kFontFace));
  font.setPixelSize(kFontPixelHeight);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace

void QtGlyphRenderer::DrawLine(RasterImage& image, const Rect& clip, int32_t x, int32_t top,
    const TextLine& line, Color color) const {
  if (clip.Empty() || image.Pixels.empty()) return;
  // The QImage borrows the pixel buffer, so the painter writes straight into the RasterImage.
  // Format_RGB32 matches its 0xFFRRGGBB values, and rows are width times 4 bytes with no padding.
  // The buffer must not be resized while target lives.
  QImage target(reinterpret_cast<uchar*>(image.Pixels.data()), image.Width, image.Height,
      image.Width * 4, QImage::Format_RGB32);
  QPainter painter(&target);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setClipRect(QRect(clip.Left, clip.Top, clip.Width(), clip.Height()));
  const QFont font = CaptionFont();
  painter.setFont(font);
  painter.setPen(QColor(Red(color), Green(color), Blue(color)));
  const int ascent = QFontMetrics(font).ascent();
  for (const TextCell& cell : line.Cells) {
    if (cell.Utf8 == " ") continue;
    // drawText takes the baseline, not the top, hence the ascent. Placing each character at its
    // own cell keeps the spacing of BreakLines whatever advance widths the font has: a letter, a
    // Chinese character and another letter start at 0, 6 and 18.
    painter.drawText(QPoint(x + cell.X, top + ascent), QString::fromUtf8(cell.Utf8.c_str()));
  }
}

const GlyphRenderer& ChartGlyphs() {
  static const QtGlyphRenderer renderer;
  return renderer;
}

RasterImage RenderChart(
    const TShapeControler& shapes, int32_t width, int32_t height, Color background) {
  RasterImage image(width, height, background);
  RasterCanvas canvas(image, &ChartGlyphs());
  PaintChart(shapes, canvas);
  return image;
}

QImage ToQImage(const RasterImage& image) {
  QImage out(image.Width, image.Height, QImage::Format_RGB32);
  for (int32_t y = 0; y < image.Height; ++y)
    std::copy_n(image.Pixels.data() + size_t(y) * size_t(image.Width), image.Width,
        reinterpret_cast<uint32_t*>(out.scanLine(y)));
  return out;
}

RasterImage FromQImage(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  RasterImage out(rgb.width(), rgb.height(), kWhite);
  for (int32_t y = 0; y < out.Height; ++y)
    for (int32_t x = 0; x < out.Width; ++x)
      out.Pixels[size_t(y) * size_t(out.Width) + size_t(x)] = 0xFF000000u | rgb.pixel(x, y);
  return out;
}

QImage PaintChartOver(const QImage& panel, const TShapeControler& shapes) {
  RasterImage image = FromQImage(panel);
  RasterCanvas canvas(image, &ChartGlyphs());
  PaintChart(shapes, canvas);
  return ToQImage(image);
}

std::string PngBytes(const RasterImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  ToQImage(image).save(&buffer, "PNG");
  return std::string(bytes.constData(), size_t(bytes.size()));
}

std::string PictureBytes(
    PictureKind kind, const TShapeControler& shapes, int32_t width, int32_t height) {
  switch (kind) {
    case PictureKind::Metafile: return WmfPicture(shapes, width, height);
    case PictureKind::EnhancedMetafile: return EmfPicture(shapes, width, height);
    // Leaving the switch here means that a value outside the enum is saved as a bitmap too.
    case PictureKind::Bitmap: break;
  }
  return Bmp4(RenderChart(shapes, width, height, kWhite));
}

std::vector<Clipboard::Format> ChartClipboardFormats(
    const TShapeControler& shapes, int32_t width, int32_t height) {
  return {Clipboard::Format{"image/emf", EmfPicture(shapes, width, height)},
      Clipboard::Format{"image/png", PngBytes(RenderChart(shapes, width, height, kWhite))}};
}

}  // namespace fe::chart
