// The headers of the two metafiles against their records: a reader that
// trusts the header's size or count must find every record, the end record
// last.
#include "chart/emf.h"
#include "chart/wmf.h"

#include <gtest/gtest.h>

#include "chart/chart.h"

namespace fe::chart {
namespace {

uint32_t U32(const std::string& b, size_t at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
         uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}
uint32_t U16(const std::string& b, size_t at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8;
}

// The start-up axes and a short curve, as a run leaves them.
void Chart(TShapeControler& shapes) {
  const ChartState s = StartupChart(600, 400);
  BuildAxes(s, shapes, kDisplayItems[1]);
  auto curve = std::make_unique<TLine>();
  curve->PenColor = kBlue;
  curve->ShapeState = 1;
  curve->PixelPoints = {{60, 300}, {200, 100}, {400, 250}};
  curve->WorldPoints.resize(3);
  shapes.Add(std::move(curve));
}

TEST(Metafiles, EnhancedHeaderCountsEveryByteAndRecord) {
  for (bool withChart : {false, true}) {
    SCOPED_TRACE(withChart);
    TShapeControler shapes;
    if (withChart) Chart(shapes);
    const std::string emf = EmfPicture(shapes, 600, 400);
    ASSERT_GE(emf.size(), 108u + 20u);
    EXPECT_EQ(U32(emf, 0), 1u);  // the header record first
    EXPECT_EQ(U32(emf, 40), 0x464D4520u);
    // Walk the records by their own sizes.
    size_t at = 0, records = 0;
    uint32_t last = 0;
    while (at + 8 <= emf.size()) {
      const uint32_t size = U32(emf, at + 4);
      ASSERT_GE(size, 8u);
      ASSERT_EQ(size % 4, 0u);
      last = U32(emf, at);
      at += size;
      ++records;
    }
    EXPECT_EQ(at, emf.size());
    EXPECT_EQ(last, 14u);  // the end record
    EXPECT_EQ(U32(emf, 48), emf.size()) << "nBytes";
    EXPECT_EQ(U32(emf, 52), records) << "nRecords";
  }
}

TEST(Metafiles, PlaceableHeaderAndWordCount) {
  TShapeControler shapes;
  Chart(shapes);
  const std::string wmf = WmfPicture(shapes, 600, 400);
  ASSERT_GE(wmf.size(), 22u + 18u + 6u);
  EXPECT_EQ(U32(wmf, 0), 0x9AC6CDD7u);
  EXPECT_EQ(U16(wmf, 10), 600u);
  EXPECT_EQ(U16(wmf, 12), 400u);
  uint32_t sum = 0;
  for (size_t i = 0; i < 20; i += 2) sum ^= U16(wmf, i);
  EXPECT_EQ(U16(wmf, 20), sum);
  // The metafile header after the 22 bytes: its size in words, the largest record.
  const size_t h = 22;
  EXPECT_EQ(U16(wmf, h + 2), 9u);
  EXPECT_EQ(size_t(U32(wmf, h + 6)) * 2, wmf.size() - h);
  size_t at = h + 18, largest = 0;
  uint32_t last = 1;
  while (at + 6 <= wmf.size()) {
    const uint32_t words = U32(wmf, at);
    ASSERT_GE(words, 3u);
    largest = std::max<size_t>(largest, words);
    last = U16(wmf, at + 4);
    at += size_t(words) * 2;
  }
  EXPECT_EQ(at, wmf.size());
  EXPECT_EQ(last, 0u);  // the end record
  EXPECT_EQ(U32(wmf, h + 12), largest);
}

}  // namespace
}  // namespace fe::chart
