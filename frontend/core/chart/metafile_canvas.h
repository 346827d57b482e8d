#pragma once
// What our own writers of the two Windows metafile formats share (wmf.h,
// emf.h): both record what the chart draws, pens, lines, and the captions as
// one text-out per line with its clipping rectangle on an opaque
// background. Coordinates are pixels of the chart surface; the pictures have
// no background of their own.
#include <cstdint>
#include <vector>

#include "chart/canvas.h"

namespace fe::chart {

// Values of the drawing interface both formats record.
inline constexpr uint16_t kOpaque = 2;     // background mode of the text
inline constexpr uint16_t kEtoOpaque = 2;  // text-out options
inline constexpr uint16_t kEtoClipped = 4;
inline constexpr uint8_t kGb2312Charset = 134;
inline constexpr uint8_t kFixedPitchModern = 0x31;
inline constexpr int kFontWeight = 400;
inline constexpr uint8_t kNonAntialiasedQuality = 3;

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

}  // namespace fe::chart
