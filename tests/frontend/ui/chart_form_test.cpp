// The chart page of the form, headless: the example project run from
// 刷新计算结果 with the real TOLVAN3, its chart on the panel pb at the pixels
// the chart's formulas give, the choosers and the display switch, the
// right-click menu, and the picture commands: saving in the three formats
// with their extension rules, the overwrite question and a failing write,
// and copying to the clipboard.
//
// Expected values: the scaling, the axes and every pixel are worked out here
// again from the record the run left for the selected source and pollutant
// (its points, standard, Pmax and largest distance) with the formulas written
// out below; the picture files are read back by an independent program
// (read_picture.py, python3's standard library only) and the metafiles
// rendered by libwmf's wmf2gd and by Inkscape.
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "form_fixture.h"
#include "main_form.h"
#include "platform/command_output.h"
#include "platform/file_size_limit.h"
#include "platform/other_process_lock.h"
#include "platform/test_folder.h"

namespace fe::testing {
namespace {

namespace fs = std::filesystem;

const std::string kExample = std::string(EXAMPLES_DIR) + "/chemical_plant.tvmd";
const char* kConcentrationTitle = "浓度( mg/m^3)";
const char* kPercentageTitle = "占标率( %)";

constexpr QRgb kBlackPx = 0x000000, kWhitePx = 0xFFFFFF, kBluePx = 0x0000FF;

// Pixels as 0xRRGGBB, row by row.
struct Pixels {
  int Width = 0, Height = 0, Bits = 0;
  std::vector<QRgb> Data;
  QRgb At(int x, int y) const { return Data[size_t(y) * size_t(Width) + size_t(x)]; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
};

Pixels FromImage(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  Pixels p;
  p.Width = rgb.width(), p.Height = rgb.height();
  for (int y = 0; y < p.Height; ++y)
    for (int x = 0; x < p.Width; ++x) p.Data.push_back(rgb.pixel(x, y) & 0xFFFFFF);
  return p;
}

// What the panel shows, painted as it paints on the screen.
Pixels PanelPixels(ui::MainForm& f) { return FromImage(f.pb->grab().toImage()); }

// The panel's own painting under the chart: the system highlight colour as
// its background, inside a raised bevel of one pixel (light above and on the
// left, dark on the right and below).
QRgb Palette(QPalette::ColorRole role) {
  return QApplication::palette().color(role).rgb() & 0xFFFFFF;
}
QRgb Highlight() { return Palette(QPalette::Highlight); }

// A bitmap or PNG file through the independent reader.
Pixels ReadPicture(const std::string& file) {
  Pixels p;
  const std::string ppm = file + ".ppm";
  std::istringstream head(
      CommandOutput("python3 " READ_PICTURE " '" + file + "' '" + ppm + "' 2>&1"));
  head >> p.Width >> p.Height >> p.Bits;
  const std::string bytes = ReadFile(ppm);
  const std::string magic =
      "P6\n" + std::to_string(p.Width) + " " + std::to_string(p.Height) + "\n255\n";
  if (p.Width <= 0 || bytes.compare(0, magic.size(), magic) != 0 ||
      bytes.size() != magic.size() + size_t(p.Width) * size_t(p.Height) * 3)
    return Pixels{};
  for (size_t i = magic.size(); i + 2 < bytes.size(); i += 3)
    p.Data.push_back(
        QRgb(uint8_t(bytes[i])) << 16 | QRgb(uint8_t(bytes[i + 1])) << 8 | uint8_t(bytes[i + 2]));
  return p;
}

size_t Differing(const Pixels& a, const Pixels& b) {
  if (a.Width != b.Width || a.Height != b.Height) return size_t(-1);
  size_t n = 0;
  for (size_t i = 0; i < a.Data.size(); ++i) n += a.Data[i] != b.Data[i];
  return n;
}

bool Dark(QRgb c) { return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100; }

// ---- The chart's formulas, worked here -------------------------------------

int RoundHalfEven(long double v) { return int(std::nearbyintl(v)); }

// Two significant digits, read back as a number.
double TwoSignificant(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1e", v);
  return std::strtod(buf, nullptr);
}

struct Expected {
  int W = 0, H = 0;
  double XMax = 0, YMax = 0, StepX = 0, StepY = 0;
  double ScaleX = 0, ScaleY = 0;
  int OriginX = 0, OriginY = 0, Left = 0, Right = 0, Bottom = 0, Top = 0;
  std::vector<double> XTicks, YTicks;
  std::vector<QPoint> Curve;
  int Px(double x) const { return RoundHalfEven(static_cast<long double>(x) / ScaleX + OriginX); }
  int Py(double y) const { return RoundHalfEven(OriginY - static_cast<long double>(y) / ScaleY); }
};

// The axes for the ranges on a surface of w x h, the x axis over `xShare`
// of the width, the y axis over 85 % of the height.
Expected Axes(
    int w, int h, double xMax, double yMax, double stepX, double stepY, long double xShare) {
  Expected e;
  e.W = w, e.H = h, e.XMax = xMax, e.YMax = yMax, e.StepX = stepX, e.StepY = stepY;
  e.ScaleX = double(xMax / (w * xShare));
  e.ScaleY = double(yMax / (h * 0.85L));
  if (e.ScaleX == 0) e.ScaleX = 0.01;
  if (e.ScaleY == 0) e.ScaleY = 0.01;
  e.OriginX = RoundHalfEven(w / 10.0L);
  e.OriginY = RoundHalfEven(h * 92 / 100.0L);
  e.Left = e.Px(0), e.Right = e.Px(xMax), e.Bottom = e.Py(0), e.Top = e.Py(yMax);
  for (double x = 0; x <= xMax * 1.01L; x += stepX) e.XTicks.push_back(x);
  for (double y = 0; y <= yMax * 1.01L; y += stepY) e.YTicks.push_back(y);
  return e;
}

Expected StartupAxes(int w, int h) { return Axes(w, h, 1000, 20, 100, 2, 0.85L); }

// The chart of a record in one display mode.
Expected ChartOf(const PResult& r, int w, int h, bool percentage) {
  const double yTop = percentage ? r.Pmax : r.Standard * r.Pmax / 100;
  const double yMax = TwoSignificant(yTop * 1.1);
  const double xMax = r.MaxDistance;
  Expected e = Axes(
      w, h, xMax, yMax, xMax / 10 == 0 ? 0.1 : xMax / 10, yMax / 10 == 0 ? 0.1 : yMax / 10, 0.8L);
  for (const MyRecord& p : r.Points) {
    if (p.Distance > xMax) break;
    const double y = percentage ? p.Conc / 1000 / r.Standard * 100 : p.Conc / 1000;
    e.Curve.emplace_back(e.Px(p.Distance), e.Py(y));
  }
  return e;
}

// The distance from a pixel to a segment, in pixels.
double SegmentDistance(QPoint p, QPoint a, QPoint b) {
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double len2 = dx * dx + dy * dy;
  double t = len2 == 0 ? 0 : ((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / len2;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x() - (a.x() + t * dx), p.y() - (a.y() + t * dy));
}

// True when a segment of the curve other than `skip` passes within 1.5
// pixels: the curve, drawn last, may cover that pixel.
bool NearCurve(const Expected& e, QPoint p, size_t skip = size_t(-1)) {
  for (size_t i = 0; i + 1 < e.Curve.size(); ++i)
    if (i != skip && e.Curve[i] != e.Curve[i + 1] &&
        SegmentDistance(p, e.Curve[i], e.Curve[i + 1]) <= 1.5)
      return true;
  return false;
}

// The frame's corners, every tick with its end pixel left unset, every
// curve vertex and the curve's unset end pixel, each caption holding ink.
// `background` is what shows where the chart does not draw: white in the
// pictures, the panel's colour on the screen.
void CheckChart(
    const Pixels& p, const Expected& e, const std::string& yTitle, QRgb background = kWhitePx) {
  ASSERT_EQ(p.Width, e.W);
  ASSERT_EQ(p.Height, e.H);
  int checked = 0;
  // Black, or the curve's blue where the curve runs over it.
  auto axis = [&](int x, int y, const char* what, double v) {
    if (!p.Inside(x, y)) return;
    ++checked;
    const QRgb c = p.At(x, y);
    if (NearCurve(e, QPoint(x, y)))
      EXPECT_TRUE(c == kBlackPx || c == kBluePx) << what << " " << v << " at " << x << "," << y;
    else EXPECT_EQ(c, kBlackPx) << what << " " << v << " at " << x << "," << y;
  };
  auto unset = [&](int x, int y, const char* what, double v) {
    if (!p.Inside(x, y) || NearCurve(e, QPoint(x, y))) return;
    ++checked;
    EXPECT_EQ(p.At(x, y), background) << what << " " << v << " at " << x << "," << y;
  };
  axis(e.Left, e.Bottom, "frame corner", 0);
  axis(e.Right, e.Bottom, "frame corner", 1);
  axis(e.Right, e.Top, "frame corner", 2);
  axis(e.Left, e.Top, "frame corner", 3);
  for (double x : e.XTicks) {
    const int px = e.Px(x);
    for (int k = 0; k < 6; ++k) {
      axis(px, e.Bottom + k, "bottom tick", x);
      axis(px, e.Top - k, "top tick", x);
    }
    unset(px, e.Top - 6, "end of the top tick", x);
    unset(px - 2, e.Top - 3, "beside the top tick", x);
    unset(px + 2, e.Top - 3, "beside the top tick", x);
  }
  for (double y : e.YTicks) {
    const int py = e.Py(y);
    for (int k = 0; k < 6; ++k) {
      axis(e.Left - k, py, "left tick", y);
      axis(e.Right + k, py, "right tick", y);
    }
    unset(e.Left - 6, py, "end of the left tick", y);
    unset(e.Right + 6, py, "end of the right tick", y);
  }
  // Every vertex that starts a segment of some length is the curve's blue.
  for (size_t i = 0; i + 1 < e.Curve.size(); ++i) {
    const QPoint v = e.Curve[i];
    if (e.Curve[i] == e.Curve[i + 1] || !p.Inside(v.x(), v.y())) continue;
    ++checked;
    EXPECT_EQ(p.At(v.x(), v.y()), kBluePx)
        << "curve vertex " << i << " at " << v.x() << "," << v.y();
  }
  // The curve's last vertex is the end pixel of its last segment: not set.
  if (e.Curve.size() >= 2) {
    const QPoint end = e.Curve.back();
    bool startsSegment = false;
    for (size_t i = 0; i + 1 < e.Curve.size(); ++i) startsSegment |= e.Curve[i] == end;
    if (p.Inside(end.x(), end.y()) && !startsSegment && !NearCurve(e, end, e.Curve.size() - 2)) {
      ++checked;
      EXPECT_NE(p.At(end.x(), end.y()), kBluePx)
          << "the curve's end pixel " << end.x() << "," << end.y();
    }
  }
  EXPECT_GT(checked, 200);
  // Ink in every caption: the tick labels, "( m)" and the y title.
  auto ink = [&](int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += p.Inside(x, y) && Dark(p.At(x, y));
    return n;
  };
  for (double x : e.XTicks) {
    char label[64];
    std::snprintf(label, sizeof label, "%.15g", x);
    const int n = int(std::strlen(label));
    EXPECT_GT(ink(e.Px(x) - 3 * n, e.Bottom + 6, e.Px(x) + 3 * n, e.Bottom + 20), 3)
        << "label of x " << x;
  }
  for (double y : e.YTicks)
    EXPECT_GT(ink(e.Left - 6 - 12, e.Py(y) - 7, e.Left - 8, e.Py(y) + 8), 3) << "label of y " << y;
  const int titleX = e.Px(e.XTicks.back()) + 27;
  EXPECT_GT(ink(titleX - 12, e.Bottom + 6, std::min(titleX + 12, e.W), e.Bottom + 20), 3) << "( m)";
  const int titleBytes = yTitle == kConcentrationTitle ? 13 : 10;  // GBK: 2 per Chinese character
  EXPECT_GT(ink(e.Left + 30 - 6 * titleBytes - 2, e.Py(e.YTicks.back()) - 22, e.Left + 28,
                e.Py(e.YTicks.back()) - 7),
      3)
      << yTitle;
}

// The caption rectangles of the chart: the x labels centred under their
// ticks, the y labels left of theirs, the two titles; each caption is one
// line of 6 pixels a byte, 14 pixels high, that fills its rectangle's width.
std::vector<QRect> CaptionLines(const Expected& e, const std::string& yTitle) {
  std::vector<QRect> out;
  auto bytes = [](double v) {
    char label[64];
    std::snprintf(label, sizeof label, "%.15g", v);
    return int(std::strlen(label));
  };
  for (double x : e.XTicks) {
    const int n = bytes(x);
    out.emplace_back(e.Px(x) - 3 * n, e.Bottom + 6, 6 * n, 14);
  }
  out.emplace_back(e.Px(e.XTicks.back()) + 27 - 12, e.Bottom + 6, 24, 14);  // "( m)"
  for (double y : e.YTicks) {
    const int n = bytes(y);
    out.emplace_back(e.Left - 6 - 6 * n - 2, e.Py(y) - 7, 6 * n, 14);
  }
  const int n = yTitle == kConcentrationTitle ? 13 : 10;
  out.emplace_back(e.Left + 30 - 6 * n - 2, e.Py(e.YTicks.back()) - 15 - 7, 6 * n, 14);
  return out;
}

// The pixels in which the panel differs from the panel's own painting with
// the chart of a white-backed picture over it: every pixel the chart draws
// (its ink and the captions' white) as in the picture, every other pixel the
// highlight colour, or the bevel's on the panel's edge.
size_t PanelDiffering(
    const Pixels& panel, const Pixels& picture, const Expected& e, const std::string& yTitle) {
  if (panel.Width != picture.Width || panel.Height != picture.Height) return size_t(-1);
  const std::vector<QRect> captions = CaptionLines(e, yTitle);
  const QRgb light = Palette(QPalette::Light), dark = Palette(QPalette::Dark);
  size_t n = 0;
  for (int y = 0; y < panel.Height; ++y)
    for (int x = 0; x < panel.Width; ++x) {
      QRgb want = picture.At(x, y);
      const bool drawn = want != kWhitePx || std::any_of(captions.begin(), captions.end(),
                                                 [&](const QRect& r) { return r.contains(x, y); });
      if (!drawn) {
        if (x == panel.Width - 1 || y == panel.Height - 1) want = dark;
        else if (x == 0 || y == 0) want = light;
        else want = Highlight();
      }
      n += panel.At(x, y) != want;
    }
  return n;
}

// The objects of the chart: a tick pair per tick value with the labels,
// the titles, the frame and, after a run, the curve.
void CheckObjects(const chart::TShapeControler& shapes, const Expected& e,
    const std::string& yTitle, bool curve) {
  ASSERT_EQ(shapes.Count(), 2 * (e.XTicks.size() + e.YTicks.size()) + 3 + (curve ? 1 : 0));
  size_t i = 0;
  for (double x : e.XTicks) {
    const chart::TShapeObj& bottom = shapes[i++];
    ASSERT_EQ(bottom.PixelPoints.size(), 2u);
    EXPECT_EQ(bottom.PixelPoints[0], (chart::TPoint{e.Px(x), e.Bottom}));
    EXPECT_EQ(bottom.PixelPoints[1], (chart::TPoint{e.Px(x), e.Bottom + 6}));
    EXPECT_NEAR(std::strtod(bottom.Caption.c_str(), nullptr), x, 1e-9 * std::max(1.0, x))
        << bottom.Caption;
    EXPECT_EQ(bottom.AxisTag, "X");
    const chart::TShapeObj& top = shapes[i++];
    EXPECT_EQ(top.PixelPoints[1], (chart::TPoint{e.Px(x), e.Top - 6}));
    EXPECT_EQ(top.Caption, "");
  }
  const chart::TShapeObj& xTitle = shapes[i++];
  EXPECT_EQ(xTitle.Caption, "( m)");
  EXPECT_EQ(xTitle.PixelPoints[1], (chart::TPoint{e.Px(e.XTicks.back()) + 27, e.Bottom + 6}));
  for (double y : e.YTicks) {
    const chart::TShapeObj& left = shapes[i++];
    EXPECT_EQ(left.PixelPoints[1], (chart::TPoint{e.Left - 6, e.Py(y)}));
    EXPECT_NEAR(std::strtod(left.Caption.c_str(), nullptr), y, 1e-9 * std::max(e.YMax, 1e-300))
        << left.Caption;
    const chart::TShapeObj& right = shapes[i++];
    EXPECT_EQ(right.PixelPoints[1], (chart::TPoint{e.Right + 6, e.Py(y)}));
  }
  const chart::TShapeObj& yTitleObj = shapes[i++];
  EXPECT_EQ(yTitleObj.Caption, yTitle);
  EXPECT_EQ(yTitleObj.PixelPoints[1], (chart::TPoint{e.Left + 30, e.Py(e.YTicks.back()) - 15}));
  const chart::TShapeObj& frame = shapes[i++];
  const std::vector<chart::TPoint> corners = {{e.Left, e.Bottom}, {e.Right, e.Bottom},
      {e.Right, e.Top}, {e.Left, e.Top}, {e.Left, e.Bottom}};
  EXPECT_EQ(frame.PixelPoints, corners);
  if (curve) {
    const chart::TShapeObj& c = shapes[i++];
    std::vector<QPoint> got;
    for (const chart::TPoint& v : c.PixelPoints) got.emplace_back(v.X, v.Y);
    EXPECT_EQ(got, e.Curve);
    EXPECT_EQ(c.PenColor, chart::kBlue);
  }
}

// ---- Metafiles rendered by other programs ----------------------------------------

// Dark and blue as a renderer that smooths its lines draws them.
bool Inked(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c) < 3 * 200; }
bool Bluish(QRgb c) {
  return qBlue(c) > 150 && qRed(c) + 60 < qBlue(c) && qGreen(c) + 60 < qBlue(c);
}

// Where a rendering puts a pixel of the chart. libwmf fits the extent of
// what is drawn to its picture, so the scale and offset are read off the
// rendered frame: the two rows and the two columns with the longest dark runs.
struct Fit {
  double ScaleX = 1, OffsetX = 0, ScaleY = 1, OffsetY = 0;
  int X(int x) const { return int(std::lround(ScaleX * x + OffsetX)); }
  int Y(int y) const { return int(std::lround(ScaleY * y + OffsetY)); }
  int Radius() const { return std::max(1, int(std::lround(std::max(ScaleX, ScaleY)))); }
};

std::pair<int, int> FrameLines(const Pixels& p, bool rows) {
  const int lines = rows ? p.Height : p.Width, length = rows ? p.Width : p.Height;
  std::vector<std::pair<int, int>> runs;  // longest run, line
  for (int l = 0; l < lines; ++l) {
    int run = 0, longest = 0;
    for (int k = 0; k < length; ++k) {
      run = Inked(rows ? p.At(k, l) : p.At(l, k)) ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    runs.emplace_back(longest, l);
  }
  std::sort(runs.rbegin(), runs.rend());
  for (size_t i = 1; i < runs.size(); ++i)
    if (std::abs(runs[i].second - runs[0].second) > 5)
      return {std::min(runs[0].second, runs[i].second), std::max(runs[0].second, runs[i].second)};
  return {0, 0};
}

bool NearInk(const Pixels& p, int x, int y, bool (*wanted)(QRgb), int radius) {
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx)
      if (p.Inside(x + dx, y + dy) && wanted(p.At(x + dx, y + dy))) return true;
  return false;
}

// The frame found in the rendering, every tick beside it where the chart
// puts it, every curve vertex in blue and ink under every x tick (its
// label), all within a pixel of the chart.
Fit CheckRendered(const Pixels& p, const Expected& e, const char* what) {
  Fit f;
  const auto [top, bottom] = FrameLines(p, true);
  const auto [left, right] = FrameLines(p, false);
  f.ScaleX = double(right - left) / (e.Right - e.Left);
  f.OffsetX = left - f.ScaleX * e.Left;
  f.ScaleY = double(bottom - top) / (e.Bottom - e.Top);
  f.OffsetY = top - f.ScaleY * e.Top;
  EXPECT_GT(f.ScaleX, 0.5) << what;
  EXPECT_GT(f.ScaleY, 0.5) << what;
  const int r = f.Radius();
  for (double x : e.XTicks) {
    const int px = e.Px(x);
    EXPECT_TRUE(NearInk(p, f.X(px), f.Y(e.Bottom + 3), Inked, r)) << what << " bottom tick " << x;
    EXPECT_TRUE(NearInk(p, f.X(px), f.Y(e.Top - 3), Inked, r)) << what << " top tick " << x;
    EXPECT_FALSE(NearInk(p, f.X(px - 3), f.Y(e.Top - 3), Inked, 0))
        << what << " beside the top tick " << x;
    int ink = 0;
    for (int y = f.Y(e.Bottom + 7); y < f.Y(e.Bottom + 19); ++y)
      for (int dx = -6; dx <= 6; ++dx)
        ink += p.Inside(f.X(px) + dx, y) && Inked(p.At(f.X(px) + dx, y));
    EXPECT_GT(ink, 3) << what << " label of x " << x;
  }
  for (double y : e.YTicks) {
    const int py = e.Py(y);
    EXPECT_TRUE(NearInk(p, f.X(e.Left - 3), f.Y(py), Inked, r)) << what << " left tick " << y;
    EXPECT_TRUE(NearInk(p, f.X(e.Right + 3), f.Y(py), Inked, r)) << what << " right tick " << y;
  }
  for (size_t i = 0; i + 1 < e.Curve.size(); ++i) {
    const QPoint v = e.Curve[i];
    if (!p.Inside(f.X(v.x()), f.Y(v.y()))) continue;
    EXPECT_TRUE(NearInk(p, f.X(v.x()), f.Y(v.y()), Bluish, r)) << what << " curve vertex " << i;
  }
  return f;
}

class ChartFormTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    UseRealModel();
  }

  ui::MainForm& Open() { return OpenForm(); }

  // The example project run from the result page's 刷新计算结果.
  ui::MainForm& RunExample() {
    ui::MainForm& f = Open();
    f.LoadProject(kExample);
    f.MainPageControl1->SetActivePageIndex(3);
    f.RzPageControl1->SetActivePageIndex(2);
    dialogs.Clear();
    f.suiButton9->click();
    EXPECT_TRUE(dialogs.MessageTexts().empty()) << dialogs.MessageTexts()[0];
    EXPECT_EQ(f.ResultsReady, kTrue);
    dialogs.Clear();
    return f;
  }

  const PResult& Record(ui::MainForm& f, int source, int pollutant) {
    return f.Results.Sources.at(size_t(source)).Pollutants.at(size_t(pollutant));
  }

  std::string Path(const std::string& name) { return ExeDir() + name; }
};

// ---- The chart of a run ------------------------------------------------------

TEST_F(ChartFormTest, TheExampleRunIsDrawnAtTheFormulasPixels) {
  ui::MainForm& f = RunExample();
  // The surface: 15 pixels inside its scroll box.
  EXPECT_EQ(f.pb->width(), f.ScrollBox1->width() - 15);
  EXPECT_EQ(f.pb->height(), f.ScrollBox1->height() - 15);
  ASSERT_EQ(f.ComboBox7->ItemIndex(), 0);
  ASSERT_EQ(f.ComboBox8->ItemIndex(), 0);
  const PResult& r = Record(f, 0, 0);
  ASSERT_GT(r.Points.size(), 10u);
  ASSERT_GT(r.Pmax, 0);
  const Expected e = ChartOf(r, f.pb->width(), f.pb->height(), false);
  ASSERT_GT(e.Curve.size(), 10u);
  EXPECT_EQ(f.Chart.ChartYMax, e.YMax);
  EXPECT_EQ(f.Chart.AxisLeft, e.Left);
  EXPECT_EQ(f.Chart.AxisRight, e.Right);
  EXPECT_EQ(f.Chart.AxisBottom, e.Bottom);
  EXPECT_EQ(f.Chart.AxisTop, e.Top);
  CheckObjects(*f.Shapes, e, kConcentrationTitle, true);
  CheckChart(PanelPixels(f), e, kConcentrationTitle, Highlight());
}

TEST_F(ChartFormTest, TheDisplaySwitchRescalesAndTheSourceBoxRefillsThePollutants) {
  ui::MainForm& f = RunExample();
  const int w = f.pb->width(), h = f.pb->height();
  // 占标率( %): the y axis in percent of the standard, its own title.
  f.findChild<QRadioButton*>("RzRadioGroup2_1")->click();
  ASSERT_EQ(f.RzRadioGroup2->ItemIndex(), 1);
  Expected e = ChartOf(Record(f, 0, 0), w, h, true);
  EXPECT_EQ(f.Chart.ChartYMax, e.YMax);
  CheckObjects(*f.Shapes, e, kPercentageTitle, true);
  CheckChart(PanelPixels(f), e, kPercentageTitle, Highlight());

  // Another pollutant of the same source.
  ASSERT_GT(f.ComboBox8->count(), 1);
  f.ComboBox8->SetItemIndex(1);
  f.ComboBox8->OnChange();
  e = ChartOf(Record(f, 0, 1), w, h, true);
  CheckObjects(*f.Shapes, e, kPercentageTitle, true);

  // The last source: its own pollutants in the pollutant box, the first chosen.
  const int last = f.ComboBox7->count() - 1;
  ASSERT_GT(last, 0);
  f.ComboBox7->SetItemIndex(last);
  f.ComboBox7->OnChange();
  const SResult& source = f.Results.Sources.at(size_t(last));
  ASSERT_EQ(f.ComboBox8->count(), int(source.Pollutants.size()));
  for (int j = 0; j < f.ComboBox8->count(); ++j)
    EXPECT_EQ(ui::S(f.ComboBox8->itemText(j)), source.Pollutants[size_t(j)].Name);
  EXPECT_EQ(f.ComboBox8->ItemIndex(), 0);
  e = ChartOf(Record(f, last, 0), w, h, true);
  CheckObjects(*f.Shapes, e, kPercentageTitle, true);
  CheckChart(PanelPixels(f), e, kPercentageTitle, Highlight());

  // Back to 浓度( mg/m^3).
  f.findChild<QRadioButton*>("RzRadioGroup2_0")->click();
  e = ChartOf(Record(f, last, 0), w, h, false);
  CheckObjects(*f.Shapes, e, kConcentrationTitle, true);
  CheckChart(PanelPixels(f), e, kConcentrationTitle, Highlight());
}

// Before any run the chart shows the axes of start-up and the handlers
// change nothing.
TEST_F(ChartFormTest, BeforeAnyRunTheDefaultAxesStayWhateverIsChosen) {
  ui::MainForm& f = Open();
  const Expected e = StartupAxes(f.pb->width(), f.pb->height());
  EXPECT_EQ(f.Chart.ChartXMax, 1000);
  EXPECT_EQ(f.Chart.ChartYMax, 20);
  EXPECT_EQ(f.Chart.ChartStepX, 100);
  EXPECT_EQ(f.Chart.ChartStepY, 2);
  CheckObjects(*f.Shapes, e, kConcentrationTitle, false);
  const Pixels before = PanelPixels(f);
  // The panel paints itself first: the highlight colour inside its bevel.
  ASSERT_NE(Highlight(), kWhitePx);
  ASSERT_NE(Palette(QPalette::Light), Palette(QPalette::Dark));
  EXPECT_EQ(before.At(0, 0), Palette(QPalette::Light));
  EXPECT_EQ(before.At(0, before.Height / 2), Palette(QPalette::Light));
  EXPECT_EQ(before.At(before.Width / 2, 0), Palette(QPalette::Light));
  EXPECT_EQ(before.At(before.Width - 1, before.Height / 2), Palette(QPalette::Dark));
  EXPECT_EQ(before.At(before.Width / 2, before.Height - 1), Palette(QPalette::Dark));
  EXPECT_EQ(before.At(before.Width - 1, before.Height - 1), Palette(QPalette::Dark));
  EXPECT_EQ(before.At(1, 1), Highlight());
  EXPECT_EQ(before.At(before.Width - 2, before.Height - 2), Highlight());
  size_t highlight = 0;
  for (QRgb c : before.Data) highlight += c == Highlight();
  EXPECT_GT(highlight, before.Data.size() * 9 / 10);
  CheckChart(before, e, kConcentrationTitle, Highlight());
  f.findChild<QRadioButton*>("RzRadioGroup2_1")->click();
  f.ComboBox7->OnChange();
  f.ComboBox8->OnChange();
  f.DrawChart();
  CheckObjects(*f.Shapes, e, kConcentrationTitle, false);
  EXPECT_EQ(Differing(PanelPixels(f), before), 0u);
}

TEST_F(ChartFormTest, TheRightButtonPopsThePictureMenuUp) {
  ui::MainForm& f = Open();
  f.MainPageControl1->SetActivePageIndex(3);
  f.RzPageControl1->SetActivePageIndex(2);
  QApplication::processEvents();
  ASSERT_FALSE(f.PopupMenu_pic->isVisible());
  QTest::mouseClick(f.pb, Qt::LeftButton, {}, QPoint(50, 40));
  EXPECT_FALSE(f.PopupMenu_pic->isVisible());
  QTest::mousePress(f.pb, Qt::RightButton, {}, QPoint(50, 40));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.PopupMenu_pic->isVisible(); }, 2000));
  EXPECT_EQ(f.PopupMenu_pic->geometry().topLeft(), f.pb->mapToGlobal(QPoint(50, 40)));
  const auto actions = f.PopupMenu_pic->actions();
  ASSERT_EQ(actions.size(), 2);
  EXPECT_EQ(actions[0], f.MenuItem3);
  EXPECT_EQ(f.MenuItem3->text(), "保存图片文件");
  EXPECT_EQ(f.MenuItem5->text(), "复制图片到剪贴板");
  f.PopupMenu_pic->close();
}

// ---- Saving ------------------------------------------------------------------------

// The bitmap saved is 4 bits per pixel and holds exactly what the panel
// shows; the metafiles are of the panel's size and, rendered by programs of
// their own, show the frame where the chart puts it.
TEST_F(ChartFormTest, TheThreeFormatsOfTheChartOfARun) {
  ui::MainForm& f = RunExample();
  const int w = f.pb->width(), h = f.pb->height();
  const Expected e = ChartOf(Record(f, 0, 0), w, h, false);

  dialogs.FileNames = {Path("chart"), Path("chart"), Path("chart")};
  dialogs.FilterIndexes = {1, 2, 3};
  f.MenuItem3->trigger();
  f.MenuItem3->trigger();
  f.MenuItem3->trigger();
  EXPECT_TRUE(dialogs.MessageTexts().empty());
  // The dialog: its three filters, the project folder, the proposed name.
  ASSERT_EQ(dialogs.History.size(), 3u);
  const FileDialogRequest& request = dialogs.History[0].Request;
  EXPECT_EQ(dialogs.History[0].Kind, "save");
  EXPECT_EQ(request.Filter, "Bitmaps (*.bmp);;Metafiles (*.wmf);;Enhanced Metafiles (*.emf)");
  EXPECT_EQ(request.InitialDir, f.ProjectDir);
  EXPECT_EQ(
      request.FileName, f.RzEdit1->Text() + "_" + f.ComboBox7->Text() + "_" + f.ComboBox8->Text());
  EXPECT_EQ(request.FileName,
      "某化工厂扩建项目_" + f.Results.Sources[0].Name + "_" + Record(f, 0, 0).Name);

  // The bitmap: 4 bits per pixel, on white the pixels the chart draws on
  // the panel, without the panel's background and bevel.
  const Pixels bmp = ReadPicture(Path("chart.BMP"));
  EXPECT_EQ(bmp.Bits, 4);
  EXPECT_EQ(PanelDiffering(PanelPixels(f), bmp, e, kConcentrationTitle), 0u);
  CheckChart(bmp, e, kConcentrationTitle);

  // The placeable metafile: its key, a box of the panel's size, rendered by
  // libwmf at that size with the frame where the chart puts it.
  const std::string wmf = ReadFile(Path("chart.WMF"));
  ASSERT_GT(wmf.size(), 22u);
  EXPECT_EQ(wmf.substr(0, 4), std::string("\xD7\xCD\xC6\x9A", 4));
  auto word = [&](const std::string& b, size_t at) {
    return int(uint8_t(b[at])) | int(uint8_t(b[at + 1])) << 8;
  };
  EXPECT_EQ(word(wmf, 10) - word(wmf, 6), w);
  EXPECT_EQ(word(wmf, 12) - word(wmf, 8), h);
  CommandOutput("wmf2gd --maxwidth=" + std::to_string(w) + " --maxheight=" + std::to_string(h) +
                " --maxsize -t png -o '" + Path("wmf.png") + "' '" + Path("chart.WMF") + "' 2>&1");
  const Pixels wmfPicture = ReadPicture(Path("wmf.png"));
  ASSERT_GT(wmfPicture.Width, 0) << "libwmf rendered nothing";
  CheckRendered(wmfPicture, e, "wmf");

  // The enhanced metafile: its header record and signature, rendered by Inkscape.
  const std::string emf = ReadFile(Path("chart.EMF"));
  ASSERT_GT(emf.size(), 88u);
  EXPECT_EQ(word(emf, 0), 1);
  EXPECT_EQ(emf.substr(40, 4), " EMF");
  CommandOutput("cd '" + ExeDir() + "' && HOME='" + ExeDir() +
                "' inkscape --export-type=png --export-dpi=96 "
                "--export-background=white --export-background-opacity=1 --export-filename=emf.png "
                "chart.EMF 2>&1");
  const Pixels emfPicture = ReadPicture(Path("emf.png"));
  ASSERT_EQ(emfPicture.Width, w) << "Inkscape rendered nothing of the panel's size";
  ASSERT_EQ(emfPicture.Height, h);
  const Fit fit = CheckRendered(emfPicture, e, "emf");
  // Inkscape draws the picture at its own size, one to one.
  EXPECT_NEAR(fit.ScaleX, 1, 0.01);
  EXPECT_NEAR(fit.OffsetX, 0, 1.5);
  EXPECT_NEAR(fit.ScaleY, 1, 0.01);
  EXPECT_NEAR(fit.OffsetY, 0, 1.5);
}

// The extension rules: exactly ".BMP" or ".bmp" (".WMF"/".wmf",
// ".EMF"/".emf") keeps the name; anything else, mixed case included, gets
// the capital extension appended.
TEST_F(ChartFormTest, TheExtensionRules) {
  ui::MainForm& f = Open();
  struct Case {
    const char* chosen;
    int filter;
    const char* written;
    const char* magic;
  } cases[] = {
      {"a", 1, "a.BMP", "BM"},
      {"b.bmp", 1, "b.bmp", "BM"},
      {"c.BMP", 1, "c.BMP", "BM"},
      {"d.Bmp", 1, "d.Bmp.BMP", "BM"},
      {"e.wmf", 1, "e.wmf.BMP", "BM"},
      {"f", 2, "f.WMF", "\xD7\xCD"},
      {"g.wmf", 2, "g.wmf", "\xD7\xCD"},
      {"h.wMF", 2, "h.wMF.WMF", "\xD7\xCD"},
      {"i", 3, "i.EMF", "\x01\x00"},
      {"j.emf", 3, "j.emf", "\x01\x00"},
      {"k.EMF", 3, "k.EMF", "\x01\x00"},
      {"l.bmp", 3, "l.bmp.EMF", "\x01\x00"},
  };
  for (const Case& c : cases) {
    dialogs.FileNames.push_back(Path(c.chosen));
    dialogs.FilterIndexes.push_back(c.filter);
    f.MenuItem3Click();
    EXPECT_EQ(ReadFile(Path(c.written)).substr(0, 2), std::string(c.magic, 2))
        << c.chosen << " -> " << c.written;
  }
  EXPECT_TRUE(dialogs.MessageTexts().empty());
  // Nothing but the files written.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(ExeDir())) files += entry.is_regular_file();
  EXPECT_EQ(files, int(std::size(cases)));
}

TEST_F(ChartFormTest, AnExistingFileIsReplacedOnlyOnYes) {
  ui::MainForm& f = Open();
  WriteFile(Path("old.BMP"), "the old picture");
  dialogs.FileNames = {Path("old"), Path("old.BMP")};
  dialogs.Answers = {Answer::No, Answer::Yes};
  f.MenuItem3Click();
  ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
  const auto& question = dialogs.History.back();
  EXPECT_EQ(question.Text, " 文件已经存在，是否覆盖？");
  EXPECT_EQ(question.Caption, "提示");
  EXPECT_EQ(question.ButtonSet, Buttons::YesNo);
  EXPECT_EQ(ReadFile(Path("old.BMP")), "the old picture");
  f.MenuItem3Click();
  EXPECT_EQ(dialogs.MessageTexts().size(), 2u);
  EXPECT_EQ(ReadFile(Path("old.BMP")).substr(0, 2), "BM");
  // Cancelling the dialog writes nothing and asks nothing.
  dialogs.Clear();
  f.MenuItem3Click();
  EXPECT_TRUE(dialogs.MessageTexts().empty());
}

// A write that fails half way (the file-size limit stops it after a few
// bytes, for root as well) leaves the existing file whole and nothing
// beside it, and says why.
TEST_F(ChartFormTest, AFailingWriteLeavesTheExistingFileAndSaysWhy) {
  ui::MainForm& f = Open();
  WriteFile(Path("kept.EMF"), "the old picture");
  dialogs.FileNames = {Path("kept")};
  dialogs.FilterIndexes = {3};
  dialogs.Answers = {Answer::Yes};
  ASSERT_TRUE(WithFileSizeLimit(16, [&] { f.MenuItem3Click(); }));

  const auto messages = dialogs.MessageTexts();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[1].find(Path("kept.EMF")), std::string::npos) << messages[1];
  EXPECT_NE(messages[1].find("文件过大"), std::string::npos) << messages[1];
  EXPECT_EQ(dialogs.History.back().Caption, "Tolvan3Model");
  EXPECT_EQ(ReadFile(Path("kept.EMF")), "the old picture");
  for (const auto& entry : fs::directory_iterator(ExeDir()))
    EXPECT_TRUE(entry.path().filename() == "kept.EMF" || entry.is_directory())
        << "a leftover " << entry.path();

  // A folder that does not exist: the system's reason, nothing written.
  dialogs.Clear();
  dialogs.FileNames = {Path("no/such/folder/chart")};
  f.MenuItem3Click();
  ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
  EXPECT_NE(dialogs.MessageTexts()[0].find("没有那个文件或目录"), std::string::npos)
      << dialogs.MessageTexts()[0];
  // In the words the grids' saves use, not in English.
  const std::string shown = Path("no/such/folder/chart");
  EXPECT_EQ(dialogs.MessageTexts()[0],
      "无法写入文件“" + shown + ".BMP”：" + std::string("没有那个文件或目录"));
}

// A picture is refused as the grids' exports are: over a read-only file (for
// root as well) and over one another program holds locked, after the
// overwrite question, with " 文件正在被编辑，不能覆盖!"; the old file stays
// as it was and nothing is left beside it.
TEST_F(ChartFormTest, APictureOverAReadOnlyOrAHeldFileIsRefused) {
  ui::MainForm& f = Open();
  WriteFile(Path("ro.BMP"), "read-only picture");
  ASSERT_EQ(::chmod(Path("ro.BMP").c_str(), 0444), 0);
  WriteFile(Path("held.WMF"), "held picture");
  testing::OtherProcessLock lock(Path("held.WMF"), testing::OtherProcessLock::WholeFile);
  ASSERT_TRUE(lock.Held());
  const struct {
    std::string chosen, file, old;
    int filter;
  } cases[] = {{Path("ro"), Path("ro.BMP"), "read-only picture", 1},
      {Path("held"), Path("held.WMF"), "held picture", 2}};
  for (const auto& c : cases) {
    dialogs.Clear();
    dialogs.FileNames = {c.chosen};
    dialogs.FilterIndexes = {c.filter};
    dialogs.Answers = {Answer::Yes};
    f.MenuItem3Click();
    EXPECT_EQ(dialogs.MessageTexts(),
        (std::vector<std::string>{" 文件已经存在，是否覆盖？", " 文件正在被编辑，不能覆盖!"}))
        << c.file;
    EXPECT_EQ(ReadFile(c.file), c.old);
  }
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(ExeDir()))
    if (!entry.is_directory()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"held.WMF", "ro.BMP"}));
}

// ---- Before any run, and the clipboard ----------------------------------------

// Before a run both commands give the default axes: the bitmap is the
// start-up chart, and the clipboard's PNG the same picture beside the
// metafile that is saved as .EMF.
TEST_F(ChartFormTest, BeforeAnyRunSavingAndCopyingGiveTheDefaultAxes) {
  ui::MainForm& f = Open();
  const Expected e = StartupAxes(f.pb->width(), f.pb->height());
  dialogs.FileNames = {Path("start"), Path("start")};
  dialogs.FilterIndexes = {1, 3};
  f.MenuItem3->trigger();
  f.MenuItem3->trigger();
  EXPECT_EQ(dialogs.History[0].Request.FileName, "新建项目__");
  const Pixels bmp = ReadPicture(Path("start.BMP"));
  EXPECT_EQ(bmp.Bits, 4);
  CheckChart(bmp, e, kConcentrationTitle);

  f.MenuItem5->trigger();
  ASSERT_EQ(clipboard.Formats.size(), 2u);
  EXPECT_EQ(clipboard.Formats[0].MimeType, "image/emf");
  EXPECT_EQ(clipboard.Formats[0].Bytes, ReadFile(Path("start.EMF")));
  EXPECT_EQ(clipboard.Formats[1].MimeType, "image/png");
  WriteFile(Path("copy.png"), clipboard.Formats[1].Bytes);
  const Pixels png = ReadPicture(Path("copy.png"));
  EXPECT_EQ(Differing(png, bmp), 0u);
  EXPECT_EQ(PanelDiffering(PanelPixels(f), png, e, kConcentrationTitle), 0u);
}

TEST_F(ChartFormTest, TheCopiedChartOfARunIsThePanelsPicture) {
  ui::MainForm& f = RunExample();
  f.findChild<QRadioButton*>("RzRadioGroup2_1")->click();
  f.CopyChartToClipboard();
  ASSERT_EQ(clipboard.Formats.size(), 2u);
  WriteFile(Path("copy.png"), clipboard.Formats[1].Bytes);
  const Pixels png = ReadPicture(Path("copy.png"));
  const Expected e = ChartOf(Record(f, 0, 0), f.pb->width(), f.pb->height(), true);
  EXPECT_EQ(PanelDiffering(PanelPixels(f), png, e, kPercentageTitle), 0u);
  CheckChart(png, e, kPercentageTitle);
  dialogs.FileNames = {Path("run")};
  dialogs.FilterIndexes = {3};
  f.MenuItem3Click();
  EXPECT_EQ(clipboard.Formats[0].Bytes, ReadFile(Path("run.EMF")));
}

}  // namespace
}  // namespace fe::testing
