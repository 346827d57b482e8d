// A project the check passes, for the tests of the check on the core and of
// where the form shows a failure.
#pragma once

#include <optional>

#include "project/validation.h"

namespace fe::testing {

// A project that passes: the new project with a second source and pollutant.
struct Project {
  SourceSlots Sources;
  int SourceCount = 0, PollutantCount = 0;
  AutoDistanceSlots Autos;
  DiscreteDistanceSlots Discretes;
  CheckInput In;

  Project() {
    Sources[1] = NewSource(1);
    Sources[2] = NewSource(2);
    In.SourceRows = 2;
    In.PollutantNames = {"SO2", "NO2"};
    In.Standards = {"0.5", "0.24"};
    In.Rates = {{"5", ""}, {"", "2"}};
    In.AutoRows = {{"0", "10", "25000"}};
    In.DiscreteRows = {{"0", "100"}};
    In.Env.AmbientTemp = "20";
    In.Env.ReceptorHeight = "0";
    In.Env.BuildingHeight = "20";
    In.Env.BuildingMinDim = "10";
    In.Env.BuildingMaxDim = "15";
    In.Env.MeanWindSpeed5y = "3.1";
    In.Env.AnemometerHeight = "10";
    In.Env.WindSpeed10m = "2";
  }
  std::optional<CheckFailure> Check() {
    return CheckProject(In, {Sources, SourceCount, PollutantCount, Autos, Discretes});
  }
};

}  // namespace fe::testing
