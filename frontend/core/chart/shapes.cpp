/*
 * Holds the chart's drawing objects and paints them on any Canvas. The controller owns the shapes,
 * and PaintChart walks them in two passes, calling the virtual Draw. TLine adds pixel and world
 * vertices in step, strokes the pixel ones and then puts its caption in the rectangle that
 * CaptionRect works out.
 */
#include "chart/shapes.h"

#include "chart/text_layout.h"

namespace fe::chart {

void TShapeObj::InsertPoint(size_t, TPoint, TWorldPoint) {}
void TShapeObj::AddPoint(TPoint, TWorldPoint) {}
void TShapeObj::Clear() {
  PixelPoints.clear();
  WorldPoints.clear();
}
int TShapeObj::HitVertex(int32_t, int32_t) { return -1; }
bool TShapeObj::HitTest(int32_t, int32_t) { return false; }
void TShapeObj::Draw(Canvas&) {}
void TShapeObj::StartAt(int32_t, int32_t) {}
void TShapeObj::MovePoint(int32_t, int32_t) {}

void TLine::InsertPoint(size_t index, TPoint pixel, TWorldPoint world) {
  // An index past the end appends. The pixel list's size limits the index for both lists, so they
  // must be equally long on entry.
  if (index > PixelPoints.size()) index = PixelPoints.size();
  PixelPoints.insert(PixelPoints.begin() + long(index), pixel);
  WorldPoints.insert(WorldPoints.begin() + long(index), world);
}
void TLine::AddPoint(TPoint pixel, TWorldPoint world) {
  PixelPoints.push_back(pixel);
  WorldPoints.push_back(world);
}
void TLine::Clear() { TShapeObj::Clear(); }
bool TLine::HitTest(int32_t, int32_t) { return false; }
void TLine::StartAt(int32_t, int32_t) {}
void TLine::MovePoint(int32_t, int32_t) {}

Rect CaptionRect(const TShapeObj& shape) {
  if (shape.Caption.empty() || shape.PixelPoints.size() < 2) return Rect{};
  const int32_t n = GbkLength(shape.Caption);
  const TPoint p = shape.PixelPoints[1];
  // Three pixels per byte on either side centre the text, as a cell is 6 wide per byte: "ab" has n
  // = 2, so with p.X = 100 the rectangle runs from 94 to 106.
  if (shape.AxisTag == "X") return Rect{p.X - 3 * n, p.Y, p.X + 3 * n, p.Y + 14};
  if (shape.AxisTag == "Y") return Rect{p.X - 6 * n - 2, p.Y - 7, p.X - 2, p.Y + 8};
  return Rect{};
}

void TLine::Draw(Canvas& canvas) {
  const Color oldBrush = canvas.BrushColor();
  const Color oldPen = canvas.PenColor();
  const int oldWidth = canvas.PenWidth();
  if (!PixelPoints.empty() && (ShapeState == 1 || ShapeState == 8)) {
    for (size_t i = 0; i + 1 < PixelPoints.size(); ++i) {
      canvas.SetBrush(BrushColor);
      // Only the colour comes from the shape; the width is whatever the canvas already had.
      canvas.SetPen(PenColor, canvas.PenWidth());
      canvas.MoveTo(PixelPoints[i].X, PixelPoints[i].Y);
      canvas.LineTo(PixelPoints[i + 1].X, PixelPoints[i + 1].Y);
    }
  }
  const Rect r = CaptionRect(*this);
  if (!Caption.empty() && (AxisTag == "X" || AxisTag == "Y")) {
    canvas.SetBrush(BrushColor);
    if (!r.Empty()) canvas.TextRect(r, Caption);
  }
  canvas.SetBrush(oldBrush);
  canvas.SetPen(oldPen, oldWidth);
}

TShapeControler::~TShapeControler() { ClearShapes(); }

void TShapeControler::ClearShapes() {
  while (!Items.empty()) Items.pop_back();  // last first
}

TShapeObj& TShapeControler::Add(std::unique_ptr<TShapeObj> shape) {
  Items.push_back(std::move(shape));
  return *Items.back();
}

void PaintChart(const TShapeControler& shapes, Canvas& canvas) {
  for (size_t i = 0; i < shapes.Count(); ++i)
    if (shapes[i].ShapeKind == kKindCurve || shapes[i].ShapeKind == kKindAxis)
      shapes[i].Draw(canvas);
  // Drawn later, so these cover the curves and axes where they overlap.
  for (size_t i = 0; i < shapes.Count(); ++i)
    if (shapes[i].ShapeKind != kKindCurve && shapes[i].ShapeKind != kKindAxis)
      shapes[i].Draw(canvas);
}

}  // namespace fe::chart
