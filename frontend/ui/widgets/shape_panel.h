#pragma once
// The chart surface: a panel that paints itself as a panel does, a raised
// bevel one pixel wide around a background of its colour, and then lets its
// owner draw over that through the chart's canvas. The painting goes into a
// pixel buffer first, drawn by the same raster canvas the chart's bitmap and
// PNG come from, and the buffer is put on the screen in one piece: the chart
// on the panel has the pixels it has in the pictures, and the panel never
// flickers.
#include <QWidget>
#include <functional>

#include "chart/canvas.h"
#include "chart/raster_canvas.h"

namespace fe::ui {

class TShapePanel : public QWidget {
  Q_OBJECT
 public:
  TShapePanel(const QString& name, QWidget* parent);

  // The colour the panel fills itself with before OnPaint draws.
  chart::Color Color() const { return color_; }
  void SetColor(chart::Color color);

  // Runs at every painting, after the panel's own painting, to draw on the
  // panel's canvas.
  std::function<void(chart::Canvas& canvas)> OnPaint;
  // Runs for every mouse button pressed on the panel; x and y in the panel's pixels.
  std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)>
      OnMouseDown;

  // The panel's pixels at its present size, as the next painting puts them
  // on the screen.
  chart::RasterImage Render() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  chart::Color color_ = chart::kWhite;
};

}  // namespace fe::ui
