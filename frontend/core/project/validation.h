#pragma once
// The check of a whole project before any calculation: the first failed
// check ends it, and says which page, cell and control show the bad value.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "project/project.h"

namespace fe {

// The project as the form holds it: grid texts as typed, edit texts, combo
// box item indexes (-1 for none) and check states.
struct CheckInput {
  int SourceRows = 0;                          // data rows of the source list
  std::vector<std::string> PollutantNames;     // row 1 of the pollutant table, one per column
  std::vector<std::string> Standards;          // row 2
  std::vector<std::vector<std::string>> Rates; // [source - 1][pollutant - 1]
  std::vector<std::array<std::string, 3>> AutoRows;      // relative height, minimum, maximum
  std::vector<std::array<std::string, 2>> DiscreteRows;  // relative height, distance
  std::string AmbientTemp, ReceptorHeight, BuildingHeight, BuildingMinDim, BuildingMaxDim,
      MeanWindSpeed5y, AnemometerHeight, WindSpeed10m;
  int Downwash = 0, MixingHeightMethod = 0, MetMode = -1, Stability = 0;
  bool SkipAuto = false, SkipDiscrete = false;
};

// Where the form shows a failure: the page to activate (-1: stay), the grid
// whose current cell moves (with Column and Row), the control to focus, and
// the message.
struct CheckFailure {
  int Page = -1;
  std::string Grid;  // "" when no cell moves
  int Column = -1, Row = -1;
  std::string Focus;  // "" when no control takes the focus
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

// The highest 10 m wind speed of a stability class (0 to 5 for A to F; -1,
// no class chosen, counts as A) and the message for a speed above it.
struct WindClassLimit {
  double MaxSpeed;
  const char* Message;
};
WindClassLimit WindLimitOfClass(int stability);

// Leading and trailing blanks removed (and the other control characters up to
// the blank, as the form's trimming does).
std::string Trim(const std::string& text);

}  // namespace fe
