#pragma once
// The check of a whole project before any calculation: the first failed
// check ends it, and names the field of the project that holds the bad value.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "project/environment.h"
#include "project/project.h"
#include "project/project_file.h"
#include "text/latin.h"  // Trim, for the names the check trims

namespace fe {

// The project as the form holds it: grid texts as typed, and the
// environment settings.
struct CheckInput {
  int SourceRows = 0;                                // data rows of the source list
  std::vector<std::string> PollutantNames;           // row 1 of the pollutant table, one per column
  std::vector<std::string> Standards;                // row 2
  std::vector<std::vector<std::string>> Rates;       // [source - 1][pollutant - 1]
  std::vector<std::array<std::string, 3>> AutoRows;  // relative height, minimum, maximum
  std::vector<std::array<std::string, 2>> DiscreteRows;  // relative height, distance
  Environment Env;
};

// The project as the form reads it (ReadProject), as the check takes it.
CheckInput CheckInputOf(const ProjectFileData& project);

// The field of the project a failed check names. A field of a source, a
// pollutant or a distance row comes with its number in CheckFailure.
enum class CheckField {
  Counts,       // the number of sources or of pollutants
  SourceNames,  // the source names as a whole (empty or repeated)
  SourceName,   // the name of Source (a control character, or too long for a file name)
  SourceType,   // the type of Source
  PointBoundary,
  StackHeight,
  StackDiameter,
  ExitVelocity,
  GasTemp,  // of Source, a point
  AreaBoundary,
  AreaHeight,
  AreaLength,
  AreaWidth,
  AreaAngle,  // of Source, an area
  VolumeBoundary,
  VolumeHeight,
  SigmaY0,
  SigmaZ0,  // of Source, a volume
  FlareBoundary,
  FlareHeight,
  HeatRelease,     // of Source, a flare
  PollutantNames,  // the pollutant names as a whole (empty or repeated)
  PollutantName,   // the name of Pollutant (a control character, or too long for a file name)
  Standard,        // the standard of Pollutant
  Rate,            // the rate of Source for Pollutant
  SourceRates,     // every rate of Source (all empty)
  PollutantRates,  // every rate of Pollutant (all empty)
  AmbientTemp,
  ReceptorHeight,
  Downwash,
  BuildingHeight,
  BuildingMinDim,
  BuildingMaxDim,
  MeanWindSpeed5y,
  MixingHeightMethod,
  MetMode,
  Stability,
  AnemometerHeight,
  WindSpeed10m,
  AutoHeight,
  AutoMin,
  AutoMax,  // of automated distance Row
  DiscreteHeight,
  DiscreteDistance,  // of discrete distance Row
};
// The number of fields; every value below it is one a check can name.
inline constexpr int kCheckFieldCount = static_cast<int>(CheckField::DiscreteDistance) + 1;

// The first failed check: the field it names, the numbers (from 1; 0 where
// they do not apply) of the source, pollutant or distance row, and the message.
struct CheckFailure {
  CheckField Field = CheckField::Counts;
  int Source = 0, Pollutant = 0, Row = 0;
  std::string Message;
};

// The project data the check writes: the counts, the trimmed source names,
// and the parsed distance tables.
struct CheckTargets {
  SourceSlots& Sources;
  int& SourceCount;
  int& PollutantCount;
  AutoDistanceSlots& AutoDistances;
  DiscreteDistanceSlots& DiscreteDistances;
};

// Runs the checks in their fixed order. Also trims the pollutant names in
// input.PollutantNames (the form writes them back into the grid, also when a
// later check fails). Returns the first failure, or nothing when all pass.
std::optional<CheckFailure> CheckProject(CheckInput& input, CheckTargets targets);

// What the model will hold for an edit's text sent to it as typed: its 32-bit
// value, NaN (which fails every comparison) when the model would refuse the
// text. The check compares the bounds of such answers on it.
double ModelHeldValue(const std::string& typed);

// The highest 10 m wind speed of a stability class (0 to 5 for A to F; -1,
// no class chosen, counts as A) and the message for a speed above it.
struct WindClassLimit {
  double MaxSpeed;
  const char* Message;
};
WindClassLimit WindLimitOfClass(int stability);

}  // namespace fe
