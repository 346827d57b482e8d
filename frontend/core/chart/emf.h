#pragma once
// The enhanced metafile (.emf), also what the chart puts on the clipboard.
#include <cstdint>
#include <string>

#include "chart/metafile_canvas.h"
#include "chart/shapes.h"

namespace fe::chart {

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

// The chart (both painting passes) as an enhanced metafile of the surface's size.
std::string EmfPicture(const TShapeControler& shapes, int32_t width, int32_t height);

}  // namespace fe::chart
