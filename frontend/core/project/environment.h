// The environment and meteorology settings of a project as the form's
// controls hold them: edits as the text typed, combo boxes as the item index
// (-1 when nothing is selected), radios and check items as flags. The values
// below are those of the form at program start and of a new project.
#pragma once

#include <string>

namespace fe {

struct Environment {
  std::string EmissionUnit = "g/s";  // the unit of the whole rate table
  bool Rural = true;                 // "农村" checked, else "城市"
  std::string AmbientTemp = "20";    // °C
  std::string ReceptorHeight = "0";  // m
  std::string AnemometerHeight = "10";
  int Downwash = 0;  // 0 "不计算下洗", 1 "计算下洗"
  std::string BuildingHeight = "20", BuildingMinDim = "10", BuildingMaxDim = "15";
  int MixingHeightMethod = 0;
  int MetMode = -1;   // 0 full meteorology, 1 one class, 2 one class and wind speed
  int Stability = 0;  // 0..5 = A..F
  std::string WindSpeed10m = "2";
  std::string MeanWindSpeed5y = "3.1";
  bool SkipAuto = false, SkipDiscrete = false;
};

}  // namespace fe
