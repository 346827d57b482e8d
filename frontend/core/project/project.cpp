/*
 * Supplies the starting values of a new source, the captions made from names, and the conversion
 * of typed emission rates into the model's units. An area rate is first converted to g/s and then
 * spread over the surface.
 */
#include "project/project.h"

#include "text/number.h"

namespace fe {

Source NewSource(int n) {
  Source s;
  s.Name = "污染源" + std::to_string(n);
  s.SourceType = kPointSource;
  s.StackHeight = 40;
  s.AreaHeight = 10;
  s.VolumeHeight = 10;
  s.FlareHeight = 80;
  s.ExitVelocity = 1.5;
  s.StdFlow = 3000;
  s.ActualFlow = 4098;
  s.StackDiameter = 1;
  s.GasTemp = 100;
  s.AreaLength = 50;
  s.AreaWidth = 50;
  s.AngleMode = 1;
  s.AreaAngle = 0;
  // The derived initial dimensions of the new volume: 50 / 4.3 and 10 / 2.15,
  // to four decimals as the derivation writes them.
  s.SigmaY0 = 11.6279;
  s.SigmaZ0 = 4.6512;
  s.VolumePosition = 1;
  s.VolumeLength = 50;
  s.VolumeWidth = 50;
  s.BoundaryDistance = 10;
  s.HeatRelease = 10000;
  return s;
}

std::string ProjectCaption(const std::string& projectName) {
  return std::string("Tolvan3Model ") + kVersion + "- " + projectName;
}

std::string RateRowCaption(const std::string& sourceName, const std::string& emissionUnit) {
  return sourceName + "(" + emissionUnit + ")";
}

double RateInGramsPerSecond(const std::string& rateText, const std::string& emissionUnit) {
  double rate = TextToNumber(rateText);
  // 1 g/s is 3.6 kg/h, so 18 kg/h gives 5.
  if (emissionUnit == "kg/h") return rate / 3.6;
  // Grams in a tonne over the seconds in 365 days: 31.536 t/a gives 1.
  if (emissionUnit == "t/a") return rate * 1000000 / 31536000;
  return rate;
}

double AreaEmissionRate(
    const Source& source, const std::string& rateText, const std::string& emissionUnit) {
  // 5 g/s over 50 m by 50 m gives 0.002; the result is finite only when both sides are non-zero.
  return RateInGramsPerSecond(rateText, emissionUnit) / (source.AreaLength * source.AreaWidth);
}

}  // namespace fe
