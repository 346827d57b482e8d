/*
 * Lays out the result chart and fills the shape list with its axes and curve. DrawChart takes the
 * value ranges from the selected result, derives steps and scales, fixes the origin and axis
 * pixels, and then rebuilds the shapes; StartupChart sets up only the state, with fixed ranges.
 * Everything drawn goes through the WorldToPixel conversions, which read the scales and the origin
 * from ChartState, so these must be set before any shape is built.
 */
#include "chart/chart.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "text/number.h"
#include "text/number_form.h"

namespace fe::chart {

namespace {

// Round of the front end: nearest, halves to the even neighbour (the
// default rounding mode).
// Values beyond the pixel range (an infinite quotient of a zero standard,
// say) are held at its ends.
int32_t RoundEven(long double v) {
  // NaN, as from 0 / 0 with a zero standard, fails both range tests below and would reach the
  // integer cast, where its result is undefined.
  if (std::isnan(v)) return 0;
  long double r = std::nearbyintl(v);
  if (r > INT32_MAX) return INT32_MAX;
  if (r < INT32_MIN) return INT32_MIN;
  return int32_t(r);
}

}  // namespace

// A scale is world units per pixel, hence the division. With the startup range of 1000 m on a
// width of 1000, the scale is 1000 / 850 and the origin 100, so x = 1000 lands on pixel 950.
int32_t ChartState::WorldToPixelX(double x) const {
  return RoundEven(static_cast<long double>(x) / ChartScaleX + ChartOriginX);
}
// Pixels count downwards, so a larger y is subtracted from the origin.
int32_t ChartState::WorldToPixelY(double y) const {
  return RoundEven(ChartOriginY - static_cast<long double>(y) / ChartScaleY);
}
double ChartState::PixelToWorldX(int32_t px) const {
  return double(static_cast<long double>(px - ChartOriginX) * ChartScaleX);
}
double ChartState::PixelToWorldY(int32_t py) const {
  return double(static_cast<long double>(ChartOriginY - py) * ChartScaleY);
}

// Needs the ranges and scales already set, and sets the origin first because the four axis
// positions are converted with it.
static void SetOriginAndAxes(ChartState& s, int32_t w, int32_t h) {
  s.ChartOriginX = RoundEven(w * 0.1L);
  s.ChartOriginY = RoundEven(h * 0.92L);
  s.AxisLeft = s.WorldToPixelX(s.ChartXMin);
  s.AxisRight = s.WorldToPixelX(s.ChartXMax);
  s.AxisBottom = s.WorldToPixelY(s.ChartYMin);
  s.AxisTop = s.WorldToPixelY(s.ChartYMax);
}

ChartState StartupChart(int32_t w, int32_t h) {
  ChartState s;
  s.ChartXMin = 0, s.ChartYMin = 0, s.ChartXMax = 1000, s.ChartYMax = 20;
  s.ChartStepX = 100, s.ChartStepY = 2;
  s.ChartScaleX = double((s.ChartXMax - s.ChartXMin) / (w * 0.85L));
  s.ChartScaleY = double((s.ChartYMax - s.ChartYMin) / (h * 0.85L));
  SetOriginAndAxes(s, w, h);
  return s;
}

// Works on decimal digits: cut to n, carry, then scale back by the exponent. For n = 2 and x =
// 1234, the product 123400 gives the digits 12 and exponent 5, and 1.2 / 10^(2 - 5) = 1200.
std::string RoundToSignificant(uint8_t n, double x) {
  if (n == 0 || x == 0) return "0";
  if (!std::isfinite(x)) return GeneralNumber(x);
  // X * 10^N in scientific notation with N significant digits. The decimal
  // digits of the extended product are taken to 18 places, then rounded to
  // N with a half going away from zero.
  long double scaled = static_cast<long double>(x) * std::pow(10.0L, n);
  // to_chars and from_chars: always a decimal point, whatever the locale the
  // program took from its environment.
  char buf[64];
  const auto written =
      std::to_chars(buf, buf + sizeof buf, scaled, std::chars_format::scientific, 17);
  std::string s(buf, written.ptr);
  bool negative = s[0] == '-';
  if (negative) s.erase(0, 1);
  size_t epos = s.find('e');
  int exponent = std::atoi(s.c_str() + epos + 1);
  std::string digits;
  for (size_t i = 0; i < epos; ++i)
    if (s[i] != '.') digits += s[i];
  // Beyond the 18 digits there is nothing to round: zeros follow.
  const bool up = n < digits.size() && digits[n] >= '5';
  // The rounding digit was looked at first because this cut removes it.
  digits.resize(n, '0');
  if (up) {
    int i = n - 1;
    while (i >= 0 && digits[size_t(i)] == '9') digits[size_t(i--)] = '0';
    // The carry ran through every digit. For n = 2 and x = 996, 99 becomes 00, then 10 with the
    // exponent raised from 4 to 5, which gives 1000.
    if (i < 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    } else {
      ++digits[size_t(i)];
    }
  }
  // The mantissa as the pattern writes it, "d.dd", its sign included.
  std::string mantissa = (negative ? "-" : "") + digits.substr(0, 1);
  if (n > 1) mantissa += "." + digits.substr(1);
  long double m = 0;
  std::from_chars(mantissa.data(), mantissa.data() + mantissa.size(), m);
  long double value = m / std::pow(10.0L, n - exponent);
  return GeneralNumber(double(value));
}

namespace {

// The list takes ownership of the line, and callers fill it in through the returned reference.
TLine& NewAxisLine(TShapeControler& shapes) {
  auto line = std::make_unique<TLine>();
  line->ShapeState = 1;
  line->ShapeKind = kKindAxis;
  line->BrushColor = kWhite;
  line->PenColor = kBlack;
  return static_cast<TLine&>(shapes.Add(std::move(line)));
}

// A tick or frame vertex given in pixels, with its world vertex.
void AddPixel(TLine& line, const ChartState& s, int32_t px, int32_t py) {
  line.AddPoint(TPoint{px, py}, TWorldPoint{s.PixelToWorldX(px), s.PixelToWorldY(py)});
}

// A title: two equal vertices, zero world vertices.
void AddTitle(
    TShapeControler& shapes, int32_t px, int32_t py, const std::string& caption, const char* tag) {
  TLine& t = NewAxisLine(shapes);
  t.AddPoint(TPoint{px, py}, TWorldPoint{});
  t.AddPoint(TPoint{px, py}, TWorldPoint{});
  t.Caption = caption;
  t.AxisTag = tag;
}

}  // namespace

// Both steps must be above 0 or the tick loops never end; DrawChart replaces a zero step for this
// reason. Ticks count from 0, which is also the lower end of both ranges wherever they are set
// here.
void BuildAxes(const ChartState& s, TShapeControler& shapes, const std::string& yTitle) {
  constexpr int32_t kTick = 6;
  double x = 0, xl = 0;
  // The extra 1 percent keeps the last tick when the summed steps drift slightly above the
  // maximum. With 1000 and a step of 100, the limit is 1010, so 1000 is drawn and 1100 is not.
  while (x <= s.ChartXMax * 1.01L) {
    const int32_t px = s.WorldToPixelX(x);
    TLine& bottom = NewAxisLine(shapes);
    AddPixel(bottom, s, px, s.AxisBottom);
    AddPixel(bottom, s, px, s.AxisBottom + kTick);
    bottom.Caption = GeneralNumber(x);
    bottom.AxisTag = "X";
    TLine& top = NewAxisLine(shapes);
    AddPixel(top, s, px, s.AxisTop);
    AddPixel(top, s, px, s.AxisTop - kTick);
    top.AxisTag = "X";
    // Kept for the title, since x has moved past the last tick when the loop ends.
    xl = x;
    x = x + s.ChartStepX;
  }
  AddTitle(shapes, s.WorldToPixelX(xl) + 27, s.AxisBottom + kTick, "( m)", "X");

  double y = 0, yl = 0;
  while (y <= s.ChartYMax * 1.01L) {
    const int32_t py = s.WorldToPixelY(y);
    TLine& left = NewAxisLine(shapes);
    AddPixel(left, s, s.AxisLeft, py);
    AddPixel(left, s, s.AxisLeft - kTick, py);
    left.Caption = GeneralNumber(y);
    left.AxisTag = "Y";
    TLine& right = NewAxisLine(shapes);
    AddPixel(right, s, s.AxisRight, py);
    AddPixel(right, s, s.AxisRight + kTick, py);
    right.AxisTag = "Y";
    yl = y;
    y = y + s.ChartStepY;
  }
  AddTitle(shapes, s.AxisLeft + 30, s.WorldToPixelY(yl) - 15, yTitle, "Y");

  // The fifth vertex repeats the first to close the frame.
  TLine& frame = NewAxisLine(shapes);
  AddPixel(frame, s, s.AxisLeft, s.AxisBottom);
  AddPixel(frame, s, s.AxisRight, s.AxisBottom);
  AddPixel(frame, s, s.AxisRight, s.AxisTop);
  AddPixel(frame, s, s.AxisLeft, s.AxisTop);
  AddPixel(frame, s, s.AxisLeft, s.AxisBottom);
}

// The result points into results, so it holds only as long as those vectors are left alone. An
// index out of range gives null, which DrawChart turns down.
const PResult* SelectedResult(const TResult& results, int source, int pollutant) {
  if (source < 0 || size_t(source) >= results.Sources.size()) return nullptr;
  const SResult& src = results.Sources[size_t(source)];
  if (pollutant < 0 || size_t(pollutant) >= src.Pollutants.size()) return nullptr;
  return &src.Pollutants[size_t(pollutant)];
}

// Names keep the order of Pollutants, so a position in this list is a valid pollutant index for
// SelectedResult.
std::vector<std::string> PollutantNamesOf(const TResult& results, int source) {
  std::vector<std::string> names;
  if (source < 0 || size_t(source) >= results.Sources.size()) return names;
  for (const PResult& p : results.Sources[size_t(source)].Pollutants) names.push_back(p.Name);
  return names;
}

// Returns false before touching the state or the shapes, so an earlier chart stays as it was.
bool DrawChart(ChartState& s, TShapeControler& shapes, const ChartInput& in) {
  if (!in.ResultsReady || in.Result == nullptr) return false;
  const PResult& r = *in.Result;
  s.ChartXMin = 0;
  s.ChartYMin = 0;
  s.ChartXMax = r.MaxDistance;
  s.ChartYMax = r.Pmax;
  if (in.Mode == Display::Concentration)
    s.ChartYMax = double(r.Standard * static_cast<long double>(s.ChartYMax) / 100);
  // Rounding to two digits takes off less than 5 percent, so the 10 percent added keeps a positive
  // maximum below the top. A standard of 0.5 with Pmax 36 gives 0.18, then 0.198, then 0.2.
  s.ChartYMax = TextToNumber(RoundToSignificant(2, double(s.ChartYMax * 1.1L)));

  s.ChartStepX = (s.ChartXMax - s.ChartXMin) / 10;
  if (s.ChartStepX == 0) s.ChartStepX = 0.1;
  s.ChartStepY = (s.ChartYMax - s.ChartYMin) / 10;
  // With an all-zero result the maximum is 0; a step of 0.1 then draws the tick at 0 and ends the
  // loop.
  if (s.ChartStepY == 0) s.ChartStepY = 0.1;
  s.ChartScaleX = double((s.ChartXMax - s.ChartXMin) / (in.pbWidth * 0.8L));
  if (s.ChartScaleX == 0) s.ChartScaleX = 0.01;
  s.ChartScaleY = double((s.ChartYMax - s.ChartYMin) / (in.pbHeight * 0.85L));
  // Keeps WorldToPixelY from dividing by zero when the range is empty.
  if (s.ChartScaleY == 0) s.ChartScaleY = 0.01;
  SetOriginAndAxes(s, in.pbWidth, in.pbHeight);

  // Old axes and curve go first, or the new ones would be added to them.
  shapes.ClearShapes();
  BuildAxes(s, shapes, kDisplayItems[in.Mode == Display::Concentration ? 0 : 1]);

  auto curve = std::make_unique<TLine>();
  curve->PenColor = kBlue;
  curve->ShapeKind = kKindCurve;
  for (const MyRecord& p : r.Points) {
    // Points must come in rising distance, because the first one beyond the axis ends the curve.
    if (p.Distance > s.ChartXMax) break;
    // Conc is divided by 1000 to match the unit of Standard: 90 with a standard of 0.5 plots as
    // 0.09, or as 18 percent.
    double y = in.Mode == Display::Concentration
                   ? double(p.Conc / 1000.0L)
                   : double(static_cast<long double>(p.Conc) / 1000 / r.Standard * 100);
    curve->AddPoint(
        TPoint{s.WorldToPixelX(p.Distance), s.WorldToPixelY(y)}, TWorldPoint{p.Distance, y});
    // Set only once a point exists, so a curve without points keeps its default state.
    curve->ShapeState = 1;
  }
  shapes.Add(std::move(curve));
  return true;
}

}  // namespace fe::chart
