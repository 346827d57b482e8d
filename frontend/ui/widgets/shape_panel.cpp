/*
 * Draws a bevelled panel and its owner's picture into an off-screen image and copies that to the
 * widget in paintEvent. SetColor only stores the colour and asks for a repaint; Render builds
 * everything anew on each call, so a caller can also take the pixels without a paint event.
 */
#include "shape_panel.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "chart_raster.h"

namespace fe::ui {

TShapePanel::TShapePanel(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  // Every pixel is painted at every painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TShapePanel::SetColor(chart::Color color) {
  color_ = color;
  update();
}

namespace {

chart::Color FromQColor(const QColor& c) {
  return chart::Rgb(uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue()));
}

}  // namespace

chart::RasterImage TShapePanel::Render() const {
  chart::RasterImage image(width(), height(), color_);
  chart::RasterCanvas canvas(image, &chart::ChartGlyphs());
  // The raised bevel: light along the top and the left, dark along the
  // right and the bottom (corners included).
  if (image.Width > 0 && image.Height > 0) {
    const int32_t right = image.Width - 1, bottom = image.Height - 1;
    canvas.SetPen(FromQColor(palette().color(QPalette::Light)), 1);
    canvas.MoveTo(0, bottom);
    canvas.LineTo(0, 0);
    canvas.LineTo(right, 0);
    // Drawn after the light lines, so the dark colour wins in the two corners both pairs touch.
    canvas.SetPen(FromQColor(palette().color(QPalette::Dark)), 1);
    canvas.MoveTo(right, 0);
    canvas.LineTo(right, bottom);
    canvas.LineTo(-1, bottom);
    // OnPaint starts with a black pen, not the bevel's dark one.
    canvas.SetPen(chart::kBlack, 1);
  }
  // Runs even when the panel has no width or height, where only the bevel is skipped.
  if (OnPaint) OnPaint(canvas);
  return image;
}

void TShapePanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), chart::ToQImage(Render()));
}

void TShapePanel::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  const QPoint at = event->position().toPoint();
  if (OnMouseDown) OnMouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

}  // namespace fe::ui
