// The chart's scaling, transforms, axes and curve, and the pixel rules of
// its drawing objects on a raster without glyphs.
#include "chart/chart.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "chart/raster_canvas.h"
#include "platform/comma_locale.h"

namespace fe::chart {
namespace {

constexpr int kW = 600, kH = 400;  // 80 % of 600 is 480, 85 % of 400 is 340

std::vector<std::string> Captions(const TShapeControler& shapes, const char* tag) {
  std::vector<std::string> out;
  for (size_t i = 0; i < shapes.Count(); ++i)
    if (shapes[i].AxisTag == tag && !shapes[i].Caption.empty() &&
        shapes[i].PixelPoints[0] != shapes[i].PixelPoints[1])
      out.push_back(shapes[i].Caption);
  return out;
}

const TShapeObj* Title(const TShapeControler& shapes, const char* tag) {
  for (size_t i = 0; i < shapes.Count(); ++i)
    if (shapes[i].AxisTag == tag && !shapes[i].Caption.empty() &&
        shapes[i].PixelPoints[0] == shapes[i].PixelPoints[1])
      return &shapes[i];
  return nullptr;
}

PResult Record(double standard, double pmax, double maxDistance) {
  PResult r;
  r.Standard = standard, r.Pmax = pmax, r.MaxDistance = maxDistance;
  return r;
}

struct ScaleCase {
  const char* name;
  PResult result;
  Display mode;
  double yMax, stepY;
  std::vector<std::string> yLabels;
};

TEST(ChartScaling, YMaximumHasHeadRoomAndTwoDigits) {
  // clang-format off
  const ScaleCase cases[] = {
      {"percent 45.3", Record(0.5, 45.3, 1000), Display::Percentage, 50, 5,
       {"0", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50"}},
      {"percent 4.58", Record(0.5, 4.58, 1000), Display::Percentage, 5, 0.5,
       {"0", "0.5", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5"}},
      {"mg/m3 of standard 0.5", Record(0.5, 45.3, 1000), Display::Concentration, 0.25, 0.025,
       {"0", "0.025", "0.05", "0.075", "0.1", "0.125", "0.15", "0.175", "0.2", "0.225", "0.25"}},
  };
  // clang-format on
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    ChartState s = StartupChart(kW, kH);
    TShapeControler shapes;
    ASSERT_TRUE(DrawChart(s, shapes, ChartInput{true, &c.result, c.mode, kW, kH}));
    EXPECT_DOUBLE_EQ(s.ChartYMax, c.yMax);
    EXPECT_DOUBLE_EQ(s.ChartStepY, c.stepY);
    EXPECT_EQ(Captions(shapes, "Y"), c.yLabels);
    // The y axis spans 85 % of the height from the origin at 92 %.
    EXPECT_EQ(s.ChartOriginY, 368);
    EXPECT_EQ(s.AxisBottom, 368);
    EXPECT_EQ(s.AxisTop, 368 - 340);
    ASSERT_NE(Title(shapes, "Y"), nullptr);
    EXPECT_EQ(Title(shapes, "Y")->Caption, kDisplayItems[int(c.mode)]);
    EXPECT_EQ(Title(shapes, "Y")->PixelPoints[0], (TPoint{60 + 30, 28 - 15}));
  }
}

TEST(ChartScaling, DistanceAxisOf25000Metres) {
  const PResult r = Record(0.5, 45.3, 25000);
  ChartState s = StartupChart(kW, kH);
  TShapeControler shapes;
  ASSERT_TRUE(DrawChart(s, shapes, ChartInput{true, &r, Display::Percentage, kW, kH}));
  EXPECT_DOUBLE_EQ(s.ChartStepX, 2500);
  EXPECT_EQ(Captions(shapes, "X"), (std::vector<std::string>{"0", "2500", "5000", "7500", "10000",
                                       "12500", "15000", "17500", "20000", "22500", "25000"}));
  // 2500 m are 48 pixels (480 pixels for 25000 m) from the origin at 60.
  std::vector<int32_t> bottomTicks;
  for (size_t i = 0; i < shapes.Count(); ++i)
    if (shapes[i].AxisTag == "X" && shapes[i].PixelPoints[1].Y == s.AxisBottom + 6 &&
        shapes[i].PixelPoints[0] != shapes[i].PixelPoints[1]) {
      EXPECT_EQ(shapes[i].PixelPoints[0].Y, 368);
      EXPECT_EQ(shapes[i].PixelPoints[0].X, shapes[i].PixelPoints[1].X);
      bottomTicks.push_back(shapes[i].PixelPoints[0].X);
    }
  ASSERT_EQ(bottomTicks.size(), 11u);
  for (int k = 0; k < 11; ++k) EXPECT_EQ(bottomTicks[size_t(k)], 60 + 48 * k);
  ASSERT_NE(Title(shapes, "X"), nullptr);
  EXPECT_EQ(Title(shapes, "X")->Caption, "( m)");
  EXPECT_EQ(Title(shapes, "X")->PixelPoints[0], (TPoint{540 + 27, 368 + 6}));
}

TEST(ChartScaling, ZeroRangesUseStepsOfATenthAndScalesOfAHundredth) {
  const PResult r = Record(0.5, 0, 0);
  ChartState s = StartupChart(kW, kH);
  TShapeControler shapes;
  ASSERT_TRUE(DrawChart(s, shapes, ChartInput{true, &r, Display::Percentage, kW, kH}));
  EXPECT_DOUBLE_EQ(s.ChartStepX, 0.1);
  EXPECT_DOUBLE_EQ(s.ChartScaleX, 0.01);
  EXPECT_DOUBLE_EQ(s.ChartStepY, 0.1);
  EXPECT_DOUBLE_EQ(s.ChartScaleY, 0.01);
  EXPECT_EQ(Captions(shapes, "X"), std::vector<std::string>{"0"});
  EXPECT_EQ(Captions(shapes, "Y"), std::vector<std::string>{"0"});
}

TEST(ChartScaling, CurveStopsAtTheFirstPointBeyondTheAxisAndConvertsUnits) {
  PResult r = Record(0.5, 40, 300);
  r.Points = {{kMethodSimple, 0, 100, 50}, {kMethodSimple, 0, 300, 200},
      {kMethodComplex, 0, 400, 1}, {kMethodSimple, 0, 200, 100}};
  for (Display mode : {Display::Concentration, Display::Percentage}) {
    ChartState s = StartupChart(kW, kH);
    TShapeControler shapes;
    ASSERT_TRUE(DrawChart(s, shapes, ChartInput{true, &r, mode, kW, kH}));
    const TShapeObj& curve = shapes[shapes.Count() - 1];
    EXPECT_EQ(curve.ShapeKind, 0);
    EXPECT_EQ(curve.PenColor, Rgb(0, 0, 255));
    EXPECT_EQ(curve.ShapeState, 1);
    ASSERT_EQ(curve.WorldPoints.size(), 2u);
    // 50 ug/m3 are 0.05 mg/m3, 10 % of the standard 0.5.
    EXPECT_DOUBLE_EQ(curve.WorldPoints[0].Y, mode == Display::Concentration ? 0.05 : 10);
    EXPECT_DOUBLE_EQ(curve.WorldPoints[1].Y, mode == Display::Concentration ? 0.2 : 40);
    EXPECT_EQ(curve.PixelPoints[0],
        (TPoint{s.WorldToPixelX(100), s.WorldToPixelY(curve.WorldPoints[0].Y)}));
  }
  // No point within the range: a curve without vertices.
  r.Points = {{kMethodSimple, 0, 500, 50}};
  ChartState s = StartupChart(kW, kH);
  TShapeControler shapes;
  ASSERT_TRUE(DrawChart(s, shapes, ChartInput{true, &r, Display::Percentage, kW, kH}));
  EXPECT_TRUE(shapes[shapes.Count() - 1].PixelPoints.empty());
  EXPECT_EQ(shapes[shapes.Count() - 1].ShapeState, 8);
}

TEST(ChartScaling, NothingChangesBeforeResultsOrWithoutSelection) {
  ChartState s = StartupChart(kW, kH);
  TShapeControler shapes;
  BuildAxes(s, shapes, kDisplayItems[0]);
  const PResult r = Record(0.5, 45.3, 25000);
  EXPECT_FALSE(DrawChart(s, shapes, ChartInput{false, &r, Display::Percentage, kW, kH}));
  EXPECT_FALSE(DrawChart(s, shapes, ChartInput{true, nullptr, Display::Percentage, kW, kH}));
  EXPECT_EQ(s.ChartXMax, 1000);
  EXPECT_EQ(Captions(shapes, "X").back(), "1000");
}

TEST(ChartSelection, SourceAndPollutantBoxesPickTheRecord) {
  TResult results;
  results.Sources.resize(2);
  results.Sources[0].Pollutants.resize(2);
  results.Sources[0].Pollutants[0].Name = "SO2";
  results.Sources[0].Pollutants[1].Name = "NO2";
  results.Sources[1].Pollutants.resize(1);
  results.Sources[1].Pollutants[0].Name = "PM10";
  EXPECT_EQ(SelectedResult(results, 0, 1), &results.Sources[0].Pollutants[1]);
  EXPECT_EQ(SelectedResult(results, 1, 0), &results.Sources[1].Pollutants[0]);
  for (auto [s, p] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {1, 1}})
    EXPECT_EQ(SelectedResult(results, s, p), nullptr);
  EXPECT_EQ(PollutantNamesOf(results, 0), (std::vector<std::string>{"SO2", "NO2"}));
  EXPECT_EQ(PollutantNamesOf(results, 1), std::vector<std::string>{"PM10"});
  EXPECT_TRUE(PollutantNamesOf(results, 5).empty());
}

TEST(ChartDefaults, StartupAxesSpan85PercentOfTheSurface) {
  // 1000 m over 510 pixels, 20 over 340 pixels; origin at 60, 368.
  const ChartState s = StartupChart(kW, kH);
  EXPECT_EQ(s.ChartXMax, 1000);
  EXPECT_EQ(s.ChartYMax, 20);
  EXPECT_EQ(s.ChartStepX, 100);
  EXPECT_EQ(s.ChartStepY, 2);
  EXPECT_EQ(s.AxisLeft, 60);
  EXPECT_EQ(s.AxisRight, 570);
  EXPECT_EQ(s.AxisBottom, 368);
  EXPECT_EQ(s.AxisTop, 28);
  TShapeControler shapes;
  BuildAxes(s, shapes, kDisplayItems[0]);
  // Two per tick, 11 each way, two titles, the frame.
  EXPECT_EQ(shapes.Count(), 47u);
  EXPECT_EQ(Captions(shapes, "X"), (std::vector<std::string>{"0", "100", "200", "300", "400", "500",
                                       "600", "700", "800", "900", "1000"}));
  EXPECT_EQ(Captions(shapes, "Y"),
      (std::vector<std::string>{"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20"}));
  const TShapeObj& frame = shapes[shapes.Count() - 1];
  EXPECT_EQ(frame.PixelPoints,
      (std::vector<TPoint>{{60, 368}, {570, 368}, {570, 28}, {60, 28}, {60, 368}}));
  EXPECT_DOUBLE_EQ(frame.WorldPoints[2].X, 1000);
  EXPECT_DOUBLE_EQ(frame.WorldPoints[2].Y, 20);
  for (size_t i = 0; i < shapes.Count(); ++i) {
    EXPECT_EQ(shapes[i].ShapeKind, 3);
    EXPECT_EQ(shapes[i].ShapeState, 1);
    EXPECT_EQ(shapes[i].BrushColor, kWhite);
  }
  // The start-up scale of 1000 m over 0.85 of an odd width: 635 * 0.1 is 63.5
  // (a little above in binary), so the origin is 64.
  EXPECT_EQ(StartupChart(635, 417).ChartOriginX, 64);
  EXPECT_EQ(StartupChart(625, 417).ChartOriginY, 384);  // 383.64
}

TEST(ChartTransforms, RoundHalvesToEvenBothWays) {
  ChartState s;
  s.ChartScaleX = 1, s.ChartOriginX = 0, s.ChartScaleY = 1, s.ChartOriginY = 0;
  const struct {
    double world;
    int32_t px, py;
  } cases[] = {{2.5, 2, -2}, {3.5, 4, -4}, {-2.5, -2, 2}, {0.5, 0, 0}, {1.5, 2, -2},
      {2.4999, 2, -2}, {2.5001, 3, -3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.world);
    EXPECT_EQ(s.WorldToPixelX(c.world), c.px);
    EXPECT_EQ(s.WorldToPixelY(c.world), c.py);
  }
  s.ChartScaleX = 0.25, s.ChartOriginX = 10, s.ChartScaleY = 0.5, s.ChartOriginY = 100;
  EXPECT_EQ(s.PixelToWorldX(14), 1.0);
  EXPECT_EQ(s.PixelToWorldY(90), 5.0);
  EXPECT_EQ(s.WorldToPixelX(1.0), 14);
  EXPECT_EQ(s.WorldToPixelY(5.0), 90);
}

TEST(ChartTransforms, RoundToSignificant) {
  const struct {
    uint8_t n;
    double x;
    const char* text;
  } cases[] = {{2, 49.83, "50"}, {2, 5.038, "5"}, {2, 0.24915, "0.25"}, {0, 49.83, "0"},
      {2, 0, "0"},
      // Exact binary halves go away from zero.
      {2, 0.125, "0.13"}, {2, -0.125, "-0.13"}, {1, 2.5, "3"}, {1, 0.5, "0.5"}, {2, 12.5, "13"},
      // 0.245 is a little below the half in binary.
      {2, 0.245, "0.24"},
      // A carry into a new digit.
      {1, 95, "100"}, {2, 99.6, "100"}, {3, 1234.5, "1230"}, {2, 0.0496, "0.05"},
      {2, 1e-9 * 1.25, "1.3E-9"}, {2, 3.14159e20, "3.1E20"},
      // More digits than the extended value has: nothing left to round.
      {18, 0.1, "0.1"}, {20, 49.83, "49.83"}, {255, -1.5, "-1.5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(RoundToSignificant(c.n, c.x), c.text);
  }
}

// The rounded value, and the top of the Y axis drawn from it, do not change
// when the C library's locale writes and reads a decimal comma (the form's
// program takes its locale from the environment).
TEST(ChartTransforms, RoundToSignificantWhateverTheLocale) {
  testing::CommaLocale comma;
  if (!comma.Active()) GTEST_SKIP() << testing::CommaLocale::kMissing;
  const struct {
    uint8_t n;
    double x;
    const char* text;
  } cases[] = {{2, 49.83, "50"}, {2, 0.24915, "0.25"}, {2, -0.125, "-0.13"}, {3, 1234.5, "1230"},
      {2, 1e-9 * 1.25, "1.3E-9"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(RoundToSignificant(c.n, c.x), c.text);
  }
}

// ---- Pixel rules ----

constexpr Color kPanel = Rgb(0, 120, 215);

TEST(LineDraw, SegmentsLeaveTheirEndPixelAndRestoreTheCanvas) {
  RasterImage img(40, 30, kPanel);
  RasterCanvas canvas(img);
  canvas.SetPen(Rgb(1, 2, 3), 1);
  canvas.SetBrush(Rgb(4, 5, 6));
  TLine line;
  line.PenColor = kBlack;
  line.PixelPoints = {{5, 5}, {15, 5}, {15, 12}, {5, 17}};
  line.ShapeState = 1;
  line.Draw(canvas);
  for (int x = 5; x < 15; ++x) EXPECT_EQ(img.ColorAt(x, 5), kBlack) << x;
  for (int y = 5; y < 12; ++y) EXPECT_EQ(img.ColorAt(15, y), kBlack) << y;
  EXPECT_EQ(img.ColorAt(15, 12), kBlack);  // start of the third segment
  EXPECT_EQ(img.ColorAt(5, 17), kPanel);   // the last end pixel stays
  EXPECT_EQ(img.ColorAt(16, 5), kPanel);
  // The diagonal from (15, 12) to (5, 17): one pixel in each column 14 down
  // to 6, each within half a pixel of the ideal line, none in column 5.
  for (int x = 5; x < 15; ++x) {
    int count = 0;
    for (int y = 12; y < 30; ++y)
      if (img.ColorAt(x, y) == kBlack) {
        ++count;
        EXPECT_LE(std::abs(y - (12 + (15 - x) * 0.5)), 0.5) << x << "," << y;
      }
    EXPECT_EQ(count, x == 5 ? 0 : 1) << x;
  }
  for (int y = 13; y < 30; ++y) EXPECT_EQ(img.ColorAt(15, y), kPanel) << y;
  EXPECT_EQ(canvas.PenColor(), Rgb(1, 2, 3));
  EXPECT_EQ(canvas.BrushColor(), Rgb(4, 5, 6));
  EXPECT_EQ(canvas.PenWidth(), 1);

  // A zero-length segment, or states other than 1 and 8, draw nothing.
  RasterImage blank(40, 30, kPanel);
  RasterCanvas c2(blank);
  TLine dot;
  dot.PixelPoints = {{7, 7}, {7, 7}};
  dot.Draw(c2);
  TLine hidden;
  hidden.ShapeState = 2;
  hidden.PixelPoints = {{1, 1}, {20, 1}};
  hidden.Draw(c2);
  EXPECT_EQ(blank, RasterImage(40, 30, kPanel));
}

TEST(LineDraw, CaptionRectanglesFromTheGbkLength) {
  TLine x;
  x.PixelPoints = {{100, 50}, {100, 56}};
  x.Caption = "2500";
  x.AxisTag = "X";
  EXPECT_EQ(CaptionRect(x), (Rect{100 - 12, 56, 100 + 12, 56 + 14}));
  TLine y;
  y.PixelPoints = {{90, 13}, {90, 13}};
  y.Caption = "浓度( mg/m^3)";  // 4 + 9 bytes in GBK
  y.AxisTag = "Y";
  EXPECT_EQ(CaptionRect(y), (Rect{90 - 78 - 2, 13 - 7, 90 - 2, 13 + 8}));
  y.AxisTag = "";
  EXPECT_TRUE(CaptionRect(y).Empty());

  // Drawn with an opaque white background over the panel colour, clipped to
  // its rectangle.
  RasterImage img(120, 40, kPanel);
  RasterCanvas canvas(img);
  y.AxisTag = "Y";
  y.BrushColor = kWhite;
  y.Draw(canvas);
  const Rect r = CaptionRect(y);
  for (int yy = 0; yy < 40; ++yy)
    for (int xx = 0; xx < 120; ++xx) {
      const bool inside = xx >= r.Left && xx < r.Right && yy >= r.Top && yy < r.Top + kLineHeight;
      EXPECT_EQ(img.ColorAt(xx, yy), inside ? kWhite : kPanel) << xx << "," << yy;
    }
}

TEST(LineDraw, WordBreakAndClipping) {
  const auto texts = [](const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    for (const TextLine& l : lines) {
      std::string s;
      for (const TextCell& c : l.Cells) s += c.Utf8;
      out.push_back(s);
    }
    return out;
  };
  EXPECT_EQ(texts(BreakLines("( m)", 24)), std::vector<std::string>{"( m)"});
  EXPECT_EQ(texts(BreakLines("( m)", 12)), (std::vector<std::string>{"(", "m)"}));
  EXPECT_EQ(texts(BreakLines("浓度( mg/m^3)", 30)), (std::vector<std::string>{"浓度(", "mg/m^3)"}));
  EXPECT_EQ(texts(BreakLines("占标率", 24)), (std::vector<std::string>{"占标", "率"}));
  EXPECT_EQ(texts(BreakLines("25000", 12)), std::vector<std::string>{"25000"});
  EXPECT_EQ(BreakLines("浓度(", 99)[0].Width, 30);

  // A word wider than its rectangle is clipped: nothing outside the rectangle.
  RasterImage img(60, 30, kPanel);
  RasterCanvas canvas(img);
  canvas.SetBrush(kWhite);
  canvas.TextRect(Rect{10, 10, 22, 24}, "25000");
  for (int yy = 0; yy < 30; ++yy)
    for (int xx = 0; xx < 60; ++xx) {
      const bool inside = xx >= 10 && xx < 22 && yy >= 10 && yy < 24;
      EXPECT_EQ(img.ColorAt(xx, yy), inside ? kWhite : kPanel) << xx << "," << yy;
    }
}

// The line as a walk of every step from its start, each pixel set only where
// it falls on the image: what a segment must look like, however far off the
// surface its ends lie.
RasterImage WalkEveryStep(int w, int h, TPoint from, TPoint to, int pen) {
  RasterImage img(w, h, kPanel);
  int64_t x = from.X, y = from.Y;
  const int64_t dx = std::llabs(int64_t(to.X) - x), dy = std::llabs(int64_t(to.Y) - y);
  const int sx = x < to.X ? 1 : -1, sy = y < to.Y ? 1 : -1;
  int64_t err = (dx > dy ? dx : -dy) / 2;
  for (int64_t i = 0; i < std::max(dx, dy); ++i) {
    for (int a = 0; a < pen; ++a)
      for (int b = 0; b < pen; ++b) {
        const int64_t px = x - (pen - 1) / 2 + a, py = y - (pen - 1) / 2 + b;
        if (px >= 0 && py >= 0 && px < w && py < h)
          img.Pixels[size_t(py) * size_t(w) + size_t(px)] = ToArgb(kBlack);
      }
    const int64_t e = err;
    if (e > -dx) err -= dy, x += sx;
    if (e < dy) err += dx, y += sy;
  }
  return img;
}

RasterImage Drawn(int w, int h, TPoint from, TPoint to, int pen) {
  RasterImage img(w, h, kPanel);
  RasterCanvas canvas(img);
  canvas.SetPen(kBlack, pen);
  canvas.MoveTo(from.X, from.Y);
  canvas.LineTo(to.X, to.Y);
  return img;
}

// Segments that leave the surface, enter it from far away, cross it or pass
// beside it, in every direction and with wider pens: the same pixels as the
// walk of every step.
TEST(LineDraw, SegmentsOffTheSurfaceSetTheSamePixelsAsTheFullWalk) {
  constexpr int W = 40, H = 30;
  struct Case {
    TPoint from, to;
  };
  const Case cases[] = {
      {{10, 10}, {5000, 1234}},    // leaves to the right, shallow
      {{5000, 1234}, {10, 10}},    // the same from outside in
      {{20, 15}, {-3000, 9000}},   // leaves downwards, steep
      {{-700, -650}, {900, 880}},  // crosses from corner to corner
      {{-100, 29}, {100, 31}},     // grazes the bottom row
      {{39, -500}, {41, 500}},     // grazes the right column
      {{-50, -60}, {-10, 200}},    // passes beside it
      {{0, 0}, {39, 29}},          // inside
      {{45, 3}, {-20000, 3}},      // along a row, from just beyond the edge
      {{7, 31}, {7, -40000}},      // along a column, from just below
      {{-20000000, 5}, {20, 12}},  // a vertex twenty million pixels off
  };
  for (const Case& c : cases)
    for (int pen : {1, 2, 3, 5}) {
      EXPECT_EQ(Drawn(W, H, c.from, c.to, pen), WalkEveryStep(W, H, c.from, c.to, pen))
          << c.from.X << "," << c.from.Y << " to " << c.to.X << "," << c.to.Y << " pen " << pen;
    }
  // And segments drawn at random around the surface.
  uint64_t seed = 12345;
  auto next = [&seed](int range) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return int(int64_t(seed >> 33) % (2 * range + 1)) - range;
  };
  for (int i = 0; i < 2000; ++i) {
    const int range = i % 2 ? 80 : 3000;
    const TPoint from{next(range) + W / 2, next(range) + H / 2}, to{next(range), next(range)};
    const int pen = 1 + i % 3;
    ASSERT_EQ(Drawn(W, H, from, to, pen), WalkEveryStep(W, H, from, to, pen))
        << from.X << "," << from.Y << " to " << to.X << "," << to.Y << " pen " << pen;
  }
}

// A report row cut mid-line reads as -999999.9 and puts a vertex two
// thousand million pixels away: drawing its segments takes no longer than
// drawing the surface's own.
TEST(LineDraw, AVertexFarOffTheSurfaceDrawsAtOnce) {
  RasterImage img(600, 400, kPanel);
  RasterCanvas canvas(img);
  const auto began = std::chrono::steady_clock::now();
  for (TPoint far : {TPoint{INT32_MAX, INT32_MAX / 3}, TPoint{300, INT32_MIN},
           TPoint{INT32_MIN, INT32_MIN}, TPoint{-1000000000, 200}}) {
    canvas.MoveTo(300, 200);
    canvas.LineTo(far.X, far.Y);
    canvas.LineTo(310, 210);
  }
  const auto took = std::chrono::steady_clock::now() - began;
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 200);
  EXPECT_EQ(img.ColorAt(300, 200), kBlack);
  EXPECT_EQ(img.ColorAt(300, 0), kBlack) << "the segment straight up reaches the top row";
  EXPECT_EQ(img.ColorAt(0, 200), kBlack) << "the segment straight left reaches the first column";
}

TEST(ShapeList, PaintsCurvesAndAxesFirstInListOrderAndOwnsItsObjects) {
  // A canvas that records the order of the first line of each object.
  struct Recorder : RasterCanvas {
    using RasterCanvas::RasterCanvas;
    std::vector<Color> order;
    void LineTo(int32_t x, int32_t y) override {
      order.push_back(PenColor());
      RasterCanvas::LineTo(x, y);
    }
  };
  RasterImage img(10, 10, kWhite);
  Recorder canvas(img);
  TShapeControler shapes;
  const Color colors[] = {Rgb(1, 0, 0), Rgb(2, 0, 0), Rgb(3, 0, 0), Rgb(4, 0, 0)};
  const uint8_t kinds[] = {7, 3, 0, 3};
  for (int i = 0; i < 4; ++i) {
    auto l = std::make_unique<TLine>();
    l->PenColor = colors[i];
    l->ShapeKind = kinds[i];
    l->PixelPoints = {{0, i}, {5, i}};
    shapes.Add(std::move(l));
  }
  PaintChart(shapes, canvas);
  EXPECT_EQ(canvas.order, (std::vector<Color>{colors[1], colors[2], colors[3], colors[0]}));
  shapes.ClearShapes();
  EXPECT_EQ(shapes.Count(), 0u);
}

}  // namespace
}  // namespace fe::chart
