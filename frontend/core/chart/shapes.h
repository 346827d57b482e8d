#pragma once
// The chart's drawing objects and the list that owns them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chart/canvas.h"

namespace fe::chart {

struct TPoint {
  int32_t X = 0, Y = 0;
  bool operator==(const TPoint&) const = default;
};
struct TWorldPoint {
  double X = 0, Y = 0;
  bool operator==(const TWorldPoint&) const = default;
};

// Object kinds the chart uses.
inline constexpr uint8_t kKindCurve = 0;
inline constexpr uint8_t kKindAxis = 3;

// One drawing object. The base class draws nothing.
class TShapeObj {
 public:
  TShapeObj() = default;
  virtual ~TShapeObj() = default;
  TShapeObj(const TShapeObj&) = delete;
  TShapeObj& operator=(const TShapeObj&) = delete;

  Color BrushColor = kWhite;  // fill, also the background of the caption
  Color PenColor = kBlack;
  std::vector<TPoint> PixelPoints;       // the vertices on the chart surface
  std::vector<TWorldPoint> WorldPoints;  // the same in world units; drawing ignores them
  uint8_t ShapeState = 8;                // 1 and 8 draw the polyline
  uint8_t ShapeKind = 0;                 // kKindCurve or kKindAxis
  std::string AxisTag;                   // "X", "Y" or empty: where the caption goes
  std::string Caption;                   // UTF-8, drawn next to the second vertex

  // The point-editing operations. The chart never switches editing on, so
  // only the list operations do anything.
  virtual void InsertPoint(size_t index, TPoint pixel, TWorldPoint world);
  virtual void AddPoint(TPoint pixel, TWorldPoint world);
  virtual void Clear();
  virtual int HitVertex(int32_t x, int32_t y);  // -1: none
  virtual bool HitTest(int32_t x, int32_t y);
  virtual void Draw(Canvas& canvas);
  virtual void StartAt(int32_t x, int32_t y);
  virtual void MovePoint(int32_t x, int32_t y);

 protected:
  // State of the editing mode.
  int SelectedVertex = -1;
  TPoint EditStart, EditEnd;
};

// A polyline with an optional caption.
class TLine : public TShapeObj {
 public:
  void InsertPoint(size_t index, TPoint pixel, TWorldPoint world) override;
  void AddPoint(TPoint pixel, TWorldPoint world) override;
  void Clear() override;
  bool HitTest(int32_t x, int32_t y) override;
  // Each segment from vertex i to vertex i + 1 in the pen colour, its end
  // pixel not set; then the caption: tag "X" in the rectangle (x2 - 3n, y2)
  // to (x2 + 3n, y2 + 14), tag "Y" in (x2 - 6n - 2, y2 - 7) to (x2 - 2, y2 + 8),
  // n the caption's GBK byte length and (x2, y2) the second vertex. The
  // canvas's pen and brush are put back afterwards.
  void Draw(Canvas& canvas) override;
  void StartAt(int32_t x, int32_t y) override;
  void MovePoint(int32_t x, int32_t y) override;

 protected:
  int HitTolerance = 10;  // pixels, for the editing mode
};

// The caption rectangle of an object, empty when it has none.
Rect CaptionRect(const TShapeObj& shape);

// Owns the chart's objects.
class TShapeControler {
 public:
  TShapeControler() = default;
  ~TShapeControler();
  TShapeControler(const TShapeControler&) = delete;
  TShapeControler& operator=(const TShapeControler&) = delete;

  // Frees every object, from the last to the first, and empties the list.
  void ClearShapes();
  TShapeObj& Add(std::unique_ptr<TShapeObj> shape);
  size_t Count() const { return Items.size(); }
  TShapeObj& operator[](size_t i) const { return *Items[i]; }

 private:
  std::vector<std::unique_ptr<TShapeObj>> Items;
};

// Draws the objects of kinds 0 and 3 in list order, then every other object.
void PaintChart(const TShapeControler& shapes, Canvas& canvas);

}  // namespace fe::chart
