// The chart of a real model run, on the raster, in the three picture files
// and on the clipboard. The expected pixels come from the chart's formulas
// worked here; the picture files are read back by independent programs:
// python3 for the bitmap and the PNGs, libwmf's wmf2gd for the placeable
// metafile and Inkscape for the enhanced metafile.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "chart/chart.h"
#include "chart/emf.h"
#include "chart/wmf.h"
#include "chart_raster.h"
#include "platform/command_output.h"
#include "platform/files.h"
#include "platform/test_folder.h"
#include "project/project_file.h"
#include "run/main_run.h"
#include "run/process_model_runner.h"
#include "text/number_form.h"

namespace fe::chart {
namespace {

using testing::CommandOutput;
using testing::ReadFile;
using testing::TestFolder;
using testing::WriteFile;

constexpr int kW = 635, kH = 417;  // an odd surface: 0.1 and 0.92 of it are not whole

struct Picture {
  int Width = 0, Height = 0, Bits = 0;
  Color At(int x, int y) const {
    const size_t i = (size_t(y) * size_t(Width) + size_t(x)) * 3;
    return Rgb(uint8_t(Rgb_[i]), uint8_t(Rgb_[i + 1]), uint8_t(Rgb_[i + 2]));
  }
  std::string Rgb_;
};

// Any picture file through the independent reader.
Picture Read(const std::string& file) {
  Picture p;
  const std::string ppm = file + ".ppm";
  std::istringstream head(CommandOutput("python3 " READ_PICTURE " '" + file + "' '" + ppm + "'"));
  head >> p.Width >> p.Height >> p.Bits;
  const std::string bytes = ReadFile(ppm);
  const std::string magic =
      "P6\n" + std::to_string(p.Width) + " " + std::to_string(p.Height) + "\n255\n";
  if (bytes.compare(0, magic.size(), magic) == 0) p.Rgb_ = bytes.substr(magic.size());
  if (p.Rgb_.size() != size_t(p.Width) * size_t(p.Height) * 3) p.Width = p.Height = 0;
  return p;
}

// ---- The chart's formulas, worked independently ----

int RoundHalfEven(long double v) { return int(std::nearbyintl(v)); }

struct Expected {
  double XMax, YMax;
  long double ScaleX, ScaleY;
  int OriginX, OriginY, Left, Right, Bottom, Top;
  std::vector<double> XTicks, YTicks;
  int Px(double x) const { return RoundHalfEven(x / ScaleX + OriginX); }
  int Py(double y) const { return RoundHalfEven(OriginY - y / ScaleY); }
};

// Two significant digits, a half going up.
double TwoDigits(double v) {
  const double unit = std::pow(10.0, std::floor(std::log10(v)) - 1);
  return std::floor(v / unit + 0.5) * unit;
}

Expected Formulas(double xMax, double yMax, double xShare) {
  Expected e{};
  e.XMax = xMax, e.YMax = yMax;
  e.ScaleX = double(xMax / (kW * static_cast<long double>(xShare)));
  e.ScaleY = double(yMax / (kH * 0.85L));
  e.OriginX = RoundHalfEven(kW / 10.0L);
  e.OriginY = RoundHalfEven(kH * 92 / 100.0L);
  e.Left = e.Px(0), e.Right = e.Px(xMax), e.Bottom = e.Py(0), e.Top = e.Py(yMax);
  for (double x = 0; x <= xMax * 1.01; x += xMax / 10) e.XTicks.push_back(x);
  for (double y = 0; y <= yMax * 1.01; y += yMax / 10) e.YTicks.push_back(y);
  return e;
}

// ---- A real run ----

struct ModelRun {
  PResult Result;
};

// The example project's first source and first pollutant through the real
// model, read and analysed as the main run does.
ModelRun RealRun() {
  namespace fs = std::filesystem;
  char cwd[4096];
  EXPECT_NE(::getcwd(cwd, sizeof cwd), nullptr);
  TestFolder dir;
  fs::create_directories(dir / "TOLVAN3/result");
  const RunPaths paths = RunPathsIn(dir / "TOLVAN3");
  fs::create_symlink(TOLVAN3_BIN, paths.Program);
  const FileRead file = ReadWholeFile(EXAMPLES_DIR "/chemical_plant.tvmd");
  EXPECT_TRUE(file);
  ProjectFileData project = ParseProject(file.Bytes, {});
  project.Sources.resize(1);
  project.Pollutants.resize(1);
  project.Pollutants[0].Rates.resize(1);
  TResult results;
  ProcessModelRunner runner;
  const RunOutcome out = RunProject(RunInputOf(project), RunMode::Main, results,
      ProjectAnswersWriter(project, paths.AnswersFile), runner, paths);
  EXPECT_TRUE(out.ok());
  EXPECT_EQ(::chdir(cwd), 0);
  ModelRun run;
  if (!results.Sources.empty() && !results.Sources[0].Pollutants.empty())
    run.Result = results.Sources[0].Pollutants[0];
  return run;
}

bool Dark(Color c) { return Red(c) + Green(c) + Blue(c) < 3 * 200; }
bool Bluish(Color c) { return Blue(c) > 150 && Red(c) + 60 < Blue(c) && Green(c) + 60 < Blue(c); }

// A pixel of the wanted kind within `radius` pixels of (x, y).
bool Near(const Picture& p, int x, int y, bool (*wanted)(Color), int radius = 1) {
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      const int xx = x + dx, yy = y + dy;
      if (xx >= 0 && yy >= 0 && xx < p.Width && yy < p.Height && wanted(p.At(xx, yy))) return true;
    }
  return false;
}

// Where a renderer puts a pixel of the chart: libwmf fits the extent of the
// drawing to its picture, so its scale and offset are read off the rendered
// frame (the longest dark row and column runs); other renderers draw 1:1.
struct Fit {
  double ScaleX = 1, OffsetX = 0, ScaleY = 1, OffsetY = 0;
  bool Identity() const { return ScaleX == 1 && OffsetX == 0 && ScaleY == 1 && OffsetY == 0; }
  int X(int x) const { return int(std::lround(ScaleX * x + OffsetX)); }
  int Y(int y) const { return int(std::lround(ScaleY * y + OffsetY)); }
  // One pixel of the chart in the rendering.
  int Radius() const { return std::max(1, int(std::lround(std::max(ScaleX, ScaleY)))); }
};

// The rows (columns) holding the two longest runs of dark pixels: the
// frame's edges.
std::pair<int, int> LongestRuns(const Picture& p, bool rows) {
  const int lines = rows ? p.Height : p.Width, length = rows ? p.Width : p.Height;
  std::vector<std::pair<int, int>> best;  // run, line
  for (int l = 0; l < lines; ++l) {
    int run = 0, longest = 0;
    for (int k = 0; k < length; ++k) {
      const bool dark = Dark(rows ? p.At(k, l) : p.At(l, k));
      run = dark ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    best.emplace_back(longest, l);
  }
  std::sort(best.rbegin(), best.rend());
  // The second edge: the best line more than a few lines from the first.
  for (size_t i = 1; i < best.size(); ++i)
    if (std::abs(best[i].second - best[0].second) > 5)
      return {std::min(best[0].second, best[i].second), std::max(best[0].second, best[i].second)};
  return {0, 0};
}

Fit FitOfFrame(const Picture& p, const Expected& e) {
  const auto [top, bottom] = LongestRuns(p, true);
  const auto [left, right] = LongestRuns(p, false);
  Fit f;
  f.ScaleX = double(right - left) / (e.Right - e.Left);
  f.OffsetX = left - f.ScaleX * e.Left;
  f.ScaleY = double(bottom - top) / (e.Bottom - e.Top);
  f.OffsetY = top - f.ScaleY * e.Top;
  return f;
}

void CheckPicture(const Picture& p, bool exact, const Expected& e,
    const std::vector<std::pair<int, int>>& curve, int titleBytes, const Fit& fit);

class RealRunChart : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    run_ = new ModelRun(RealRun());
    shapes_ = new TShapeControler;
    state_ = new ChartState(StartupChart(kW, kH));
    BuildAxes(*state_, *shapes_, kDisplayItems[0]);
    drawn_ =
        DrawChart(*state_, *shapes_, ChartInput{true, &run_->Result, Display::Percentage, kW, kH});
  }
  static void TearDownTestSuite() {
    delete shapes_;
    delete state_;
    delete run_;
  }

  Expected Want() const {
    return Formulas(run_->Result.MaxDistance, TwoDigits(run_->Result.Pmax * 1.1), 0.8);
  }
  std::vector<std::pair<int, int>> CurveVertices() const {
    const Expected e = Want();
    std::vector<std::pair<int, int>> v;
    const PResult& r = run_->Result;
    for (const MyRecord& p : r.Points) {
      if (p.Distance > e.XMax) break;
      v.emplace_back(e.Px(p.Distance), e.Py(p.Conc / 1000 / r.Standard * 100));
    }
    return v;
  }

  // The frame's corners, every tick and every curve vertex where the
  // formulas put them, in a rendering of the picture (within a pixel for a
  // metafile's renderer, exactly for our raster), and each caption's
  // rectangle holding ink.
  void CheckDrawing(const Picture& p, bool exact, const Fit& fit = Fit{}) const {
    const auto curve = CurveVertices();
    ASSERT_GT(curve.size(), 10u);
    CheckPicture(p, exact, Want(), curve, GbkLength(kDisplayItems[1]), fit);
  }

  static ModelRun* run_;
  static TShapeControler* shapes_;
  static ChartState* state_;
  static bool drawn_;
};
ModelRun* RealRunChart::run_;
TShapeControler* RealRunChart::shapes_;
ChartState* RealRunChart::state_;
bool RealRunChart::drawn_;

// The frame's corners, every tick and every curve vertex where the formulas
// put them, in a rendering of the picture (within a pixel for a metafile's
// renderer, exactly for our raster), and each caption's rectangle holding
// ink. `titleBytes`: the GBK length of the y title.
void CheckPicture(const Picture& p, bool exact, const Expected& e,
    const std::vector<std::pair<int, int>>& curve, int titleBytes, const Fit& fit) {
  if (fit.Identity()) {
    ASSERT_EQ(p.Width, kW);
    ASSERT_EQ(p.Height, kH);
  }
  auto black = [&](int x, int y) {
    if (exact) return p.At(x, y) == kBlack;
    return Near(p, fit.X(x), fit.Y(y), Dark, fit.Radius());
  };
  for (auto [x, y] :
      {std::pair{e.Left, e.Bottom}, {e.Right, e.Bottom}, {e.Right, e.Top}, {e.Left, e.Top}})
    EXPECT_TRUE(black(x, y)) << "frame corner " << x << "," << y;
  // A tick's pixels from the second on (the first touches the frame), and
  // none 3 pixels to either side of its middle.
  auto blank = [&](int x, int y) {
    if (exact) return p.At(x, y) == kWhite;
    return !Near(p, fit.X(x), fit.Y(y), Dark, 0);
  };
  for (double x : e.XTicks) {
    const int px = e.Px(x);
    for (int k = 2; k < 6; ++k) EXPECT_TRUE(black(px, e.Bottom + k)) << "bottom tick " << x;
    for (int k = 2; k < 6; ++k) EXPECT_TRUE(black(px, e.Top - k)) << "top tick " << x;
    for (int side : {-3, 3}) {
      EXPECT_TRUE(blank(px + side, e.Bottom + 3)) << "beside the bottom tick " << x;
      EXPECT_TRUE(blank(px + side, e.Top - 3)) << "beside the top tick " << x;
    }
    if (exact) {
      EXPECT_EQ(p.At(px, e.Top - 6), kWhite) << "end of the top tick " << x;
    }
  }
  for (double y : e.YTicks) {
    const int py = e.Py(y);
    for (int k = 2; k < 6; ++k) EXPECT_TRUE(black(e.Left - k, py)) << "left tick " << y;
    for (int k = 2; k < 6; ++k) EXPECT_TRUE(black(e.Right + k, py)) << "right tick " << y;
    for (int side : {-3, 3}) {
      EXPECT_TRUE(blank(e.Left - 3, py + side)) << "beside the left tick " << y;
      EXPECT_TRUE(blank(e.Right + 3, py + side)) << "beside the right tick " << y;
    }
    if (exact) {
      EXPECT_EQ(p.At(e.Left - 6, py), kWhite) << "end of the left tick " << y;
      EXPECT_EQ(p.At(e.Right + 6, py), kWhite) << "end of the right tick " << y;
    }
  }
  auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < kW && y < kH; };
  for (size_t i = 0; i + 1 < curve.size(); ++i) {
    const auto [x, y] = curve[i];
    if (!inside(x, y)) continue;  // a point above the y range lies beyond the picture
    if (exact) EXPECT_EQ(p.At(x, y), kBlue) << "curve vertex " << i;
    else
      EXPECT_TRUE(Near(p, fit.X(x), fit.Y(y), Bluish, fit.Radius()))
          << "curve vertex " << i << " at " << x << "," << y;
  }
  if (exact && !curve.empty() && inside(curve.back().first, curve.back().second)) {
    EXPECT_NE(p.At(curve.back().first, curve.back().second), kBlue) << "the curve's end pixel";
  }
  // Captions: the tick labels below and left of the axes, the two titles.
  std::vector<Rect> captions;
  for (double x : e.XTicks) {
    const int n = int(GeneralNumber(x).size());
    captions.push_back(Rect{e.Px(x) - 3 * n, e.Bottom + 6, e.Px(x) + 3 * n, e.Bottom + 20});
  }
  for (double y : e.YTicks) {
    const int n = int(GeneralNumber(y).size());
    // Beside the tick's outer end, 6 pixels left of the axis.
    captions.push_back(Rect{e.Left - 6 - 6 * n - 2, e.Py(y) - 7, e.Left - 6 - 2, e.Py(y) + 8});
  }
  captions.push_back(Rect{e.Px(e.XTicks.back()) + 27 - 12, e.Bottom + 6,
      e.Px(e.XTicks.back()) + 27 + 12, e.Bottom + 20});
  captions.push_back(Rect{e.Left + 30 - 6 * titleBytes - 2, e.Py(e.YTicks.back()) - 22, e.Left + 28,
      e.Py(e.YTicks.back()) - 7});
  for (const Rect& r : captions) {
    int ink = 0;
    for (int y = fit.Y(r.Top); y < fit.Y(r.Bottom); ++y)
      for (int x = fit.X(r.Left); x < fit.X(r.Right); ++x)
        if (x >= 0 && y >= 0 && x < p.Width && y < p.Height) ink += Dark(p.At(x, y));
    EXPECT_GT(ink, 3) << "caption at " << r.Left << "," << r.Top;
  }
}

TEST_F(RealRunChart, ObjectsAndRasterAtTheFormulasPixels) {
  ASSERT_TRUE(drawn_);
  const Expected e = Want();
  EXPECT_DOUBLE_EQ(state_->ChartYMax, e.YMax);
  EXPECT_EQ(state_->AxisLeft, e.Left);
  EXPECT_EQ(state_->AxisRight, e.Right);
  EXPECT_EQ(state_->AxisBottom, e.Bottom);
  EXPECT_EQ(state_->AxisTop, e.Top);
  const TShapeObj& curve = (*shapes_)[shapes_->Count() - 1];
  std::vector<std::pair<int, int>> got;
  for (const TPoint& p : curve.PixelPoints) got.emplace_back(p.X, p.Y);
  EXPECT_EQ(got, CurveVertices());
  EXPECT_EQ(shapes_->Count(), 2 * (e.XTicks.size() + e.YTicks.size()) + 3 + 1);

  const RasterImage img = RenderChart(*shapes_, kW, kH, kWhite);
  Picture p;
  p.Width = kW, p.Height = kH;
  for (uint32_t v : img.Pixels) p.Rgb_ += {char(v >> 16), char(v >> 8), char(v)};
  CheckDrawing(p, true);
}

TEST_F(RealRunChart, BitmapFileIs16ColoursWithThePixelsOfTheRaster) {
  TestFolder dir;
  const std::string file = dir / "chart.BMP";
  ASSERT_TRUE(WriteFileAtomically(file, PictureBytes(PictureKind::Bitmap, *shapes_, kW, kH)).Ok);
  const Picture p = Read(file);
  EXPECT_EQ(p.Bits, 4);
  const RasterImage img = RenderChart(*shapes_, kW, kH, kWhite);
  ASSERT_EQ(p.Width, img.Width);
  ASSERT_EQ(p.Height, img.Height);
  size_t differ = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) differ += p.At(x, y) != img.ColorAt(x, y);
  EXPECT_EQ(differ, 0u);
  CheckDrawing(p, true);
}

TEST_F(RealRunChart, PlaceableMetafileRenderedByLibwmf) {
  TestFolder dir;
  const std::string file = dir / "chart.wmf";
  const std::string bytes = PictureBytes(PictureKind::Metafile, *shapes_, kW, kH);
  ASSERT_EQ(bytes.substr(0, 4), std::string("\xD7\xCD\xC6\x9A", 4));
  ASSERT_TRUE(WriteFileAtomically(file, bytes).Ok);
  // Rendered at twice the size, so that a pixel of the chart is two.
  CommandOutput("wmf2gd --maxwidth=" + std::to_string(2 * kW) +
                " --maxheight=" + std::to_string(2 * kH) + " --maxsize -t png -o '" +
                dir / "chart.png" + "' '" + file + "' 2>&1");
  const Picture p = Read(dir / "chart.png");
  ASSERT_EQ(p.Width, 2 * kW);
  const Fit fit = FitOfFrame(p, Want());
  EXPECT_NEAR(fit.ScaleX, 2, 0.3);
  EXPECT_NEAR(fit.ScaleY, 2, 0.3);
  CheckDrawing(p, false, fit);
}

TEST_F(RealRunChart, EnhancedMetafileRenderedByInkscape) {
  TestFolder dir;
  const std::string file = dir / "chart.emf";
  ASSERT_TRUE(
      WriteFileAtomically(file, PictureBytes(PictureKind::EnhancedMetafile, *shapes_, kW, kH)).Ok);
  CommandOutput("cd '" + dir.path() + "' && HOME='" + dir.path() +
                "' inkscape --export-type=png --export-dpi=96 "
                "--export-background=white --export-background-opacity=1 "
                "--export-filename=chart.png chart.emf 2>&1");
  CheckDrawing(Read(dir / "chart.png"), false);
}

TEST_F(RealRunChart, ClipboardHoldsTheMetafileAndAPngOfTheSameDrawing) {
  const auto formats = ChartClipboardFormats(*shapes_, kW, kH);
  ASSERT_EQ(formats.size(), 2u);
  EXPECT_EQ(formats[0].MimeType, "image/emf");
  EXPECT_EQ(formats[0].Bytes, EmfPicture(*shapes_, kW, kH));
  EXPECT_EQ(formats[1].MimeType, "image/png");
  TestFolder dir;
  WriteFile(dir / "copy.png", formats[1].Bytes);
  const Picture p = Read(dir / "copy.png");
  const RasterImage img = RenderChart(*shapes_, kW, kH, kWhite);
  ASSERT_EQ(p.Width, kW);
  size_t differ = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) differ += p.At(x, y) != img.ColorAt(x, y);
  EXPECT_EQ(differ, 0u);
}

TEST_F(RealRunChart, PanelShowsTheChartOverItsOwnPainting) {
  QImage panel(kW, kH, QImage::Format_RGB32);
  panel.fill(QColor(0, 120, 215));
  const RasterImage onPanel = FromQImage(PaintChartOver(panel, *shapes_));
  const RasterImage onWhite = RenderChart(*shapes_, kW, kH, kWhite);
  ASSERT_EQ(onPanel.Width, kW);
  // Where the chart draws, the same pixels (the captions' white background
  // one line high); elsewhere the panel's colour.
  auto InCaption = [&](int x, int y) {
    for (size_t i = 0; i < shapes_->Count(); ++i) {
      const Rect r = CaptionRect((*shapes_)[i]);
      if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Top + kLineHeight) return true;
    }
    return false;
  };
  size_t differ = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const Color c = onWhite.ColorAt(x, y);
      const Color want = c == kWhite && !InCaption(x, y) ? Rgb(0, 120, 215) : c;
      differ += onPanel.ColorAt(x, y) != want;
    }
  EXPECT_EQ(differ, 0u);
}

// A curve towards a vertex a million pixels off the surface (a report row
// cut mid-line) leaves each picture in its own direction: the placeable
// metafile's 16-bit coordinates cannot hold the vertex, and a vertex cut to
// their range would turn the segment. The metafiles are rendered by
// Inkscape at twice the size (libwmf fits the drawing, not the picture's
// frame, to its output).
TEST(FarVertex, EveryPictureDrawsTheSegmentInItsDirection) {
  constexpr int W = 200, H = 100;
  TShapeControler shapes;
  auto curve = std::make_unique<TLine>();
  curve->PenColor = kBlue;
  curve->ShapeState = 1;
  curve->PixelPoints = {{10, 20}, {10 + 3000000, 20 + 1000000}, {150, 90}};
  curve->WorldPoints.resize(3);
  shapes.Add(std::move(curve));
  TestFolder dir;
  struct Shown {
    const char* name;
    PictureKind kind;
  };
  for (const Shown& shown :
      {Shown{"far.bmp", PictureKind::Bitmap}, Shown{"far.wmf", PictureKind::Metafile},
          Shown{"far.emf", PictureKind::EnhancedMetafile}}) {
    ASSERT_TRUE(WriteFileAtomically(dir / shown.name, PictureBytes(shown.kind, shapes, W, H)).Ok);
    std::string file = dir / shown.name;
    if (shown.kind != PictureKind::Bitmap) {
      CommandOutput("cd '" + dir.path() + "' && HOME='" + dir.path() +
                    "' inkscape --export-type=png --export-dpi=192 "
                    "--export-background=white --export-background-opacity=1 "
                    "--export-filename=shown.png '" +
                    shown.name + "' 2>&1");
      file = dir / "shown.png";
    }
    const Picture p = Read(file);
    ASSERT_GE(p.Width, W) << shown.name;
    const double scale = double(p.Width) / W;
    // The first segment falls one in three: in each column, ink within two
    // pixels of the line and none below it (the second segment lies right
    // of these columns).
    for (int x = 20; x <= 140; x += 10) {
      const double want = 20 + (x - 10) / 3.0;
      const int column = int((x + 0.5) * scale);
      int inkNear = 0, inkBelow = 0;
      for (int row = 0; row < p.Height; ++row) {
        if (p.At(column, row) == kWhite) continue;
        const double y = row / scale;
        if (std::abs(y - want) <= 2) ++inkNear;
        else if (y > want) ++inkBelow;
      }
      EXPECT_GT(inkNear, 0) << shown.name << " column " << x;
      EXPECT_EQ(inkBelow, 0) << shown.name << " column " << x;
    }
    std::filesystem::remove(dir / "shown.png");
  }
}

TEST(DefaultAxes, SavedAndCopiedBeforeAnyRun) {
  ChartState s = StartupChart(kW, kH);
  TShapeControler shapes;
  BuildAxes(s, shapes, kDisplayItems[0]);
  PResult none;
  EXPECT_FALSE(DrawChart(s, shapes, ChartInput{false, &none, Display::Concentration, kW, kH}));
  // 1000 m and 20 over 85 % of the surface each.
  const Expected e = Formulas(1000, 20, 0.85);
  EXPECT_EQ(s.AxisRight, e.Right);
  EXPECT_EQ(s.AxisTop, e.Top);
  TestFolder dir;
  ASSERT_TRUE(
      WriteFileAtomically(dir / "axes.bmp", PictureBytes(PictureKind::Bitmap, shapes, kW, kH)).Ok);
  const Picture bmp = Read(dir / "axes.bmp");
  EXPECT_EQ(bmp.Bits, 4);
  CheckPicture(bmp, true, e, {}, GbkLength(kDisplayItems[0]), Fit{});
  size_t blue = 0;
  for (int y = 0; y < bmp.Height; ++y)
    for (int x = 0; x < bmp.Width; ++x) blue += bmp.At(x, y) == kBlue;
  EXPECT_EQ(blue, 0u);  // no curve
  const auto formats = ChartClipboardFormats(shapes, kW, kH);
  ASSERT_EQ(formats.size(), 2u);
  EXPECT_EQ(formats[0].Bytes, EmfPicture(shapes, kW, kH));
  WriteFile(dir / "copy.png", formats[1].Bytes);
  CheckPicture(Read(dir / "copy.png"), true, e, {}, GbkLength(kDisplayItems[0]), Fit{});
}

}  // namespace
}  // namespace fe::chart
