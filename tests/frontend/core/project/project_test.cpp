/*
 * Holds fixed the values a new source starts with, the one-based indexing of the source slots and
 * the exact text of the project caption.
 */
#include "project/project.h"

#include <gtest/gtest.h>

namespace fe {
namespace {

TEST(NewSource, HasTheNewValuesOfEveryField) {
  Source s = NewSource(3);
  EXPECT_EQ(s.Name, "污染源3");
  EXPECT_EQ(s.SourceType, "点源");
  EXPECT_EQ(s.StackHeight, 40);
  EXPECT_EQ(s.AreaHeight, 10);
  EXPECT_EQ(s.VolumeHeight, 10);
  EXPECT_EQ(s.FlareHeight, 80);
  EXPECT_EQ(s.ExitVelocity, 1.5);
  EXPECT_EQ(s.StdFlow, 3000);
  EXPECT_EQ(s.ActualFlow, 4098);
  EXPECT_EQ(s.StackDiameter, 1);
  EXPECT_EQ(s.GasTemp, 100);
  EXPECT_EQ(s.AreaLength, 50);
  EXPECT_EQ(s.AreaWidth, 50);
  EXPECT_EQ(s.AngleMode, 1);
  EXPECT_EQ(s.AreaAngle, 0);
  EXPECT_EQ(s.VolumePosition, 1);
  EXPECT_EQ(s.VolumeLength, 50);
  EXPECT_EQ(s.VolumeWidth, 50);
  EXPECT_EQ(s.BoundaryDistance, 10);
  EXPECT_EQ(s.HeatRelease, 10000);
  // The derived initial dimensions of a 50 m wide, 10 m high volume on flat
  // ground: 50 / 4.3 = 11.62790..., 10 / 2.15 = 4.65116..., to four decimals.
  EXPECT_EQ(s.SigmaY0, 11.6279);
  // Exact comparison works only because the stored value is itself rounded: the full quotient
  // 4.65116... would fail here, as 11.62790... would above.
  EXPECT_EQ(s.SigmaZ0, 4.6512);
}

TEST(Slots, AreNumberedFromOneAndRefuseOtherIndexes) {
  SourceSlots slots;
  slots[1].Name = "a";
  slots[50].Name = "z";
  EXPECT_EQ(slots[1].Name, "a");
  EXPECT_EQ(slots[50].Name, "z");
  // 1 and 50 were accepted above, so 0 and 51 are the nearest misses on either side and must throw
  // instead of returning a slot.
  EXPECT_THROW(slots[0], std::out_of_range);
  EXPECT_THROW(slots[51], std::out_of_range);
}

TEST(ProjectCaption, JoinsVersionAndName) {
  EXPECT_EQ(ProjectCaption("新建项目"), "Tolvan3Model 2.3.110124- 新建项目");
}

}  // namespace
}  // namespace fe
