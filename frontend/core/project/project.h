#pragma once
// The project records of the front end: the emission sources, the parsed
// distance tables, the limits of a project and the values of a new one.
// Texts are UTF-8 in memory; the project and text files hold them in GBK.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace fe {

// One emission source. Every record carries the fields of all four types, so
// that changing a source's type back restores its earlier values.
struct Source {
  std::string Name;             // source name
  std::string SourceType;       // "点源", "面源", "体源" or "火炬源"
  double StackHeight = 0;       // point: stack height, m
  double AreaHeight = 0;        // area: release height, m
  double VolumeHeight = 0;      // volume: effective height, m
  double FlareHeight = 0;       // flare: stack height, m
  double ExitVelocity = 0;      // point: gas exit velocity, m/s
  double StdFlow = 0;           // point: gas flow at standard conditions, m3/h
  double ActualFlow = 0;        // point: gas flow at stack conditions, m3/h
  double StackDiameter = 0;     // point: inside diameter at the exit, m
  double GasTemp = 0;           // point: stack gas temperature, deg C
  double AreaLength = 0;        // area: length, m
  double AreaWidth = 0;         // area: width, m
  int32_t AngleMode = 0;        // area: 1 automatic angle search, 2 special angle
  double AreaAngle = 0;         // area: special angle, degrees
  double SigmaY0 = 0;           // volume: initial lateral dimension, m
  double SigmaZ0 = 0;           // volume: initial vertical dimension, m
  int32_t VolumePosition = 0;   // volume: 1 flat ground, 2 elevated, 3 on or next to a building
  double VolumeLength = 0;      // volume: length, m
  double VolumeWidth = 0;       // volume: width, m
  double BoundaryDistance = 0;  // all: nearest distance to the plant boundary, m
  double HeatRelease = 0;       // flare: total heat release rate, cal/s

  bool operator==(const Source&) const = default;
};

// One pass of the automated distances, metres.
struct AutoDistance {
  double RelHeight = 0;  // terrain height relative to the source base
  double MinDistance = 0;
  double MaxDistance = 0;
};

// One discrete receptor distance, metres.
struct DiscreteDistance {
  double RelHeight = 0;
  double Distance = 0;
};

// A fixed array indexed from 1 to N, as the project's tables are numbered.
template <typename T, int N>
class Slots {
 public:
  static constexpr int kSize = N;
  T& operator[](int i) { return items_.at(Index(i)); }
  const T& operator[](int i) const { return items_.at(Index(i)); }

 private:
  static size_t Index(int i) {
    if (i < 1 || i > N)
      throw std::out_of_range("slot " + std::to_string(i) + " outside 1.." + std::to_string(N));
    return static_cast<size_t>(i - 1);
  }
  std::array<T, N> items_{};
};

inline constexpr int kMaxSources = 50;
inline constexpr int kMaxPollutants = 20;
inline constexpr int kMaxAutoDistances = 50;
inline constexpr int kMaxDiscreteDistances = 400;

inline constexpr const char* kTooManySources = "污染源不能超过50个！";
inline constexpr const char* kTooManyPollutants = "污染物不能超过20个！";
inline constexpr const char* kTooManyAutoDistances = "自动距离分段不能超过50个！";
inline constexpr const char* kTooManyDiscreteDistances = "离散距离分段不能超过400个！";

using SourceSlots = Slots<Source, kMaxSources>;
using AutoDistanceSlots = Slots<AutoDistance, kMaxAutoDistances>;
using DiscreteDistanceSlots = Slots<DiscreteDistance, kMaxDiscreteDistances>;

// The source type texts.
inline constexpr const char* kPointSource = "点源";
inline constexpr const char* kAreaSource = "面源";
inline constexpr const char* kVolumeSource = "体源";
inline constexpr const char* kFlareSource = "火炬源";

// The new source number n: "污染源" + n, a point source with the new values
// of every field.
Source NewSource(int n);

// The pollutant names offered in the pollutant table, with their assessment
// standards in mg/m3 as written into the standard cell.
struct StandardPreset {
  const char* Name;
  const char* Standard;
};
inline constexpr std::array<StandardPreset, 8> StandardPresets{{
    {"SO2", "0.5"},
    {"TSP", "0.9"},
    {"PM10", "0.45"},
    {"NO2", "0.24"},
    {"HCl", "0.05"},
    {"H2S", "0.01"},
    {"NH3", "0.2"},
    {"Cl2", "0.1"},
}};

// True/false of the project flags, held as 32-bit integers; any non-zero
// value reads as true.
inline constexpr int32_t kTrue = -1;
inline constexpr int32_t kFalse = 0;

// The window caption for a project name.
std::string ProjectCaption(const std::string& projectName);
inline constexpr const char* kVersion = "2.3.110124";

// The caption of a source's row of the rate table: its name and, in
// parentheses, the emission unit ("污染源1(g/s)").
std::string RateRowCaption(const std::string& sourceName, const std::string& emissionUnit);

// The rate of a rate cell in g/s: kg/h divided by 3.6, t/a as a year of 365
// days, any other unit as g/s; text that is no number reads as -999999.9.
double RateInGramsPerSecond(const std::string& rateText, const std::string& emissionUnit);

// The rate an area source is given to the model, in g/(s m2): the rate in g/s
// over the area's length times width.
double AreaEmissionRate(
    const Source& source, const std::string& rateText, const std::string& emissionUnit);

}  // namespace fe
