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

chart::RasterImage TShapePanel::Render() const {
  chart::RasterImage image(width(), height(), color_);
  chart::RasterCanvas canvas(image, &chart::ChartGlyphs());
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
