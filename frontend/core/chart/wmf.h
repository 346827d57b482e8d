#pragma once
// The placeable Windows metafile (.wmf): a 22-byte placeable header, then
// the 16-bit records.
#include <cstdint>
#include <string>

#include "chart/metafile_canvas.h"
#include "chart/shapes.h"

namespace fe::chart {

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

// The chart (both painting passes) as a placeable metafile of the surface's size.
std::string WmfPicture(const TShapeControler& shapes, int32_t width, int32_t height);

}  // namespace fe::chart
