// Saving the chart: the dialog's filter and proposed name, the extension rules.
#include "chart/picture.h"

#include <gtest/gtest.h>

namespace fe::chart {
namespace {

TEST(PictureName, FilterAndProposedName) {
  // The kinds in this string stand in the order that KindOfFilter numbers from 1, so a change of
  // order here has to be made there too, or the chosen filter would give another kind of picture.
  EXPECT_STREQ(kSavePictureFilter,
      "Bitmaps (*.bmp)|*.bmp|Metafiles (*.wmf)|*.wmf|Enhanced Metafiles (*.emf)|*.emf");
  EXPECT_EQ(ProposedPictureName("项目", "烟囱1", "SO2"), "项目_烟囱1_SO2");
  EXPECT_EQ(KindOfFilter(1), PictureKind::Bitmap);
  EXPECT_EQ(KindOfFilter(2), PictureKind::Metafile);
  EXPECT_EQ(KindOfFilter(3), PictureKind::EnhancedMetafile);
}

// An extension counts only when it belongs to the wanted kind and is wholly in small letters or
// wholly in capitals; otherwise the kind's own is appended in capitals, so "/p/chart.Bmp" becomes
// "/p/chart.Bmp.BMP".
TEST(PictureName, ExtensionKeptOnlyInCapitalsOrSmallLetters) {
  const struct {
    const char* chosen;
    PictureKind kind;
    const char* name;
  } cases[] = {
      {"/p/chart", PictureKind::Bitmap, "/p/chart.BMP"},
      {"/p/chart.bmp", PictureKind::Bitmap, "/p/chart.bmp"},
      {"/p/chart.BMP", PictureKind::Bitmap, "/p/chart.BMP"},
      {"/p/chart.Bmp", PictureKind::Bitmap, "/p/chart.Bmp.BMP"},
      {"/p/chart.wmf", PictureKind::Bitmap, "/p/chart.wmf.BMP"},
      {"/p/chart.wmf", PictureKind::Metafile, "/p/chart.wmf"},
      {"/p/chart.WMF", PictureKind::Metafile, "/p/chart.WMF"},
      {"/p/chart.wMf", PictureKind::Metafile, "/p/chart.wMf.WMF"},
      {"/p/chart", PictureKind::Metafile, "/p/chart.WMF"},
      {"/p/chart.emf", PictureKind::EnhancedMetafile, "/p/chart.emf"},
      {"/p/chart.Emf", PictureKind::EnhancedMetafile, "/p/chart.Emf.EMF"},
      {"/p/图.bmp", PictureKind::EnhancedMetafile, "/p/图.bmp.EMF"},
      {"bmp", PictureKind::Bitmap, "bmp.BMP"},
  };
  for (const auto& c : cases) {
    // Two paths occur under more than one kind; the compared names in the failure message then
    // tell the cases apart.
    SCOPED_TRACE(c.chosen);
    EXPECT_EQ(PictureFileName(c.chosen, c.kind), c.name);
  }
}

}  // namespace
}  // namespace fe::chart
