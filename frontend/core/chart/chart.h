#pragma once
// The chart of one source's and pollutant's concentrations against distance:
// its scaling, the world-to-pixel transforms, and the objects of axes and
// curve.
#include <cstdint>
#include <string>
#include <vector>

#include "chart/shapes.h"
#include "results/records.h"

namespace fe::chart {

// The display switch "显示方式" of the chart, items in order.
inline constexpr const char* kDisplayItems[2] = {"浓度( mg/m^3)", "占标率( %)"};
enum class Display { Concentration = 0, Percentage = 1 };

struct ChartState {
  double ChartXMin = 0, ChartXMax = 1000;  // m
  double ChartYMin = 0, ChartYMax = 20;    // mg/m3 or %
  double ChartStepX = 100, ChartStepY = 2;
  double ChartScaleX = 1, ChartScaleY = 1;     // world units per pixel
  int32_t ChartOriginX = 0, ChartOriginY = 0;  // pixel of world 0
  int32_t AxisLeft = 0, AxisRight = 0, AxisBottom = 0, AxisTop = 0;

  // Nearest integer, halves to even; the quotients in extended precision.
  int32_t WorldToPixelX(double x) const;
  int32_t WorldToPixelY(double y) const;
  double PixelToWorldX(int32_t px) const;
  double PixelToWorldY(int32_t py) const;
};

// The chart at start for a surface of the given size: 0 to 1000 m by 100,
// 0 to 20 by 2, both axes over 85 % of the surface.
ChartState StartupChart(int32_t pbWidth, int32_t pbHeight);

// X rounded to N significant digits, in the general number form; "0" for
// N = 0 or X = 0. Halves of the decimal digits go away from zero.
std::string RoundToSignificant(uint8_t n, double x);

// Appends the ticks, the two titles and the frame for the state. `yTitle` is
// the selected item of the display switch.
void BuildAxes(const ChartState& state, TShapeControler& shapes, const std::string& yTitle);

// What the chart is drawn from: the form's plain values.
struct ChartInput {
  bool ResultsReady = false;
  const PResult* Result = nullptr;  // the selected source's selected pollutant; null: none selected
  Display Mode = Display::Concentration;
  int32_t pbWidth = 0, pbHeight = 0;
};

// The pollutant record of source box index `source` and pollutant box index
// `pollutant` (-1: nothing selected), or null when either is not selected or
// out of range.
const PResult* SelectedResult(const TResult& results, int source, int pollutant);

// The names of a source's run pollutants in their order, for the pollutant
// box; empty for an index out of range.
std::vector<std::string> PollutantNamesOf(const TResult& results, int source);

// Rescales the chart for the input and rebuilds axes and curve. Does nothing
// and answers false unless results are ready and a pollutant is selected;
// true when the surface must be repainted.
bool DrawChart(ChartState& state, TShapeControler& shapes, const ChartInput& input);

}  // namespace fe::chart
