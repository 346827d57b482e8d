#pragma once
// Our own writers of the two Windows metafile formats the chart is saved in:
// the placeable Windows metafile (.wmf: a 22-byte placeable header, then the
// 16-bit records) and the enhanced metafile (.emf). Both record what the
// chart draws: pens, lines, and the captions as one text-out per line with
// its clipping rectangle on an opaque background. Coordinates are pixels of
// the chart surface; the pictures have no background of their own.
#include <cstdint>
#include <string>
#include <vector>

#include "chart/canvas.h"
#include "chart/shapes.h"

namespace fe::chart {

// The state both writers share: the pen, brush and text colours asked for,
// and the object slots of the metafile's handle table.
class MetafileCanvas : public Canvas {
 public:
  MetafileCanvas(int32_t width, int32_t height) : PictureWidth(width), PictureHeight(height) {}
  Color PenColor() const override { return Pen; }
  int PenWidth() const override { return Width; }
  Color BrushColor() const override { return Brush; }
  void SetPen(Color color, int width) override { Pen = color, Width = width; }
  void SetBrush(Color color) override { Brush = color; }

 protected:
  // The lowest free slot of the handle table, now taken.
  int TakeSlot();
  void FreeSlot(int slot) { Slots[size_t(slot)] = false; }
  size_t SlotCount() const { return Slots.size(); }

  int32_t PictureWidth, PictureHeight;
  Color Pen = kBlack, Brush = kWhite;
  int Width = 1;
  // What the picture has selected so far; -1 none.
  int PenSlot = -1;
  Color SelectedPen = 0;
  int SelectedWidth = 0;
  bool TextReady = false;
  int FontSlot = -1;
  bool HaveBkColor = false;
  Color BkColor = 0;

 private:
  std::vector<bool> Slots;
};

class WmfCanvas : public MetafileCanvas {
 public:
  WmfCanvas(int32_t width, int32_t height);
  void MoveTo(int32_t x, int32_t y) override;
  void LineTo(int32_t x, int32_t y) override;
  void FillRect(const Rect& r, Color color) override;
  void TextRect(const Rect& r, const std::string& utf8) override;
  // The file: placeable header, metafile header, the records, the end record.
  std::string Finish() const;

 private:
  void Record(uint16_t function, const std::string& params);
  void RecordPoint(uint16_t function, int32_t x, int32_t y);
  void UsePen();
  void UseBkColor(Color c);
  void UseFont();
  std::string Records;
  uint32_t MaxRecordWords = 3;
  // The position drawing goes on from, and whether the player's position
  // is there too (not when it lay beyond the 16-bit coordinates).
  int32_t CurX = 0, CurY = 0;
  bool PlayerAtCurrent = true;
};

class EmfCanvas : public MetafileCanvas {
 public:
  EmfCanvas(int32_t width, int32_t height);
  void MoveTo(int32_t x, int32_t y) override;
  void LineTo(int32_t x, int32_t y) override;
  void FillRect(const Rect& r, Color color) override;
  void TextRect(const Rect& r, const std::string& utf8) override;
  // The file: header, the records, the end record.
  std::string Finish() const;

 private:
  std::string Cleanup() const;
  uint32_t CleanupCount() const;
  void Record(uint32_t type, const std::string& params);
  void UsePen();
  void UseBkColor(Color c);
  void UseFont();
  std::string Records;
  uint32_t RecordCount = 0;
};

// The reference device of the enhanced metafile: a display of 1920 x 1440
// pixels at 96 pixels per inch.
inline constexpr int32_t kReferenceWidthPx = 1920, kReferenceHeightPx = 1440;
inline constexpr int32_t kReferenceWidthMm = 508, kReferenceHeightMm = 381;

// The chart (both painting passes) as a metafile of the surface's size.
std::string WmfPicture(const TShapeControler& shapes, int32_t width, int32_t height);
std::string EmfPicture(const TShapeControler& shapes, int32_t width, int32_t height);

}  // namespace fe::chart
