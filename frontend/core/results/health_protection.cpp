/*
 * Finds the distance at which the emission formula reaches 0 and rounds it up to a ladder step,
 * one text row per source and pollutant. HPDInputsOf turns the project's texts into numbers, and
 * HPDRows takes each pair through QcInKgPerHour, SolveHPD and HPDGradeStep. SolveHPD asks
 * HPDCoefficients for a new set in each distance band it tries. kHPDNoRoot lies just above the
 * last step, so a failed search passes through the same rounding and text functions as a found
 * distance.
 */
#include "results/health_protection.h"

#include <cmath>

#include "text/fixed_decimals.h"
#include "text/number.h"
#include "text/number_form.h"

namespace fe {

const std::array<std::string, 3>& HPDClassItems() {
  static const std::array<std::string, 3> items = {
      "Ⅰ类: 与无组织排放源共存的排放同种有害气体的排气筒的排放量, "
      "大于标准规定的允许排放量的三分之一者",
      "Ⅱ类: 与无组织排放源共存的排放同种有害气体的排气筒的排放量, "
      "小于标准规定的允许排放量的三分之一, "
      "或无排气筒, 但按急性反应确定者 ",
      "Ⅲ类: 无排放同种有害物质的排气筒与无组织排放源共存, "
      "且无组织排放的有害物质的容许浓度是按慢性反应指标确定者",
  };
  return items;
}

HPDCoefficientSet HPDCoefficients(double probe, HPDClass sourceClass, double u) {
  // A: rows class I, II, III; columns u < 2, 2 <= u < 4, u >= 4.
  static const double kNear[3][3] = {
      {400, 700, 530}, {400, 470, 350}, {400, 350, 260}};  // probe up to 2000
  static const double kFar[3][3] = {
      {80, 380, 290}, {80, 250, 190}, {80, 190, 140}};  // probe above 2000
  const int windColumn = u < 2 ? 0 : (u < 4 ? 1 : 2);
  // The enum value is the row index, unchecked, so it must stay 0 to 2 in the order of the table
  // rows.
  const int classRow = static_cast<int>(sourceClass);
  HPDCoefficientSet k;
  k.A = (probe <= 2000 ? kNear : kFar)[classRow][windColumn];

  // B, C, D: rows probe up to 1000, up to 2000, above; u < 2 or u >= 2.
  struct BCD {
    double B, C, D;
  };
  static const BCD kCalm[3] = {{0.01, 1.85, 0.78}, {0.015, 1.79, 0.78}, {0.015, 1.79, 0.57}};
  static const BCD kWindy[3] = {{0.021, 1.85, 0.84}, {0.036, 1.77, 0.84}, {0.036, 1.77, 0.76}};
  // Probe 1500 with class II and u = 3 takes A = 470 from kNear, and row 1 of kWindy: B = 0.036, C
  // = 1.77, D = 0.84.
  const int probeRow = probe <= 1000 ? 0 : (probe <= 2000 ? 1 : 2);
  const BCD& bcd = (u < 2 ? kCalm : kWindy)[probeRow];
  k.B = bcd.B;
  k.C = bcd.C;
  k.D = bcd.D;
  return k;
}

double QcInKgPerHour(double rate, const std::string& emissionUnit) {
  if (emissionUnit == "kg/h") return rate;
  // 8760 t/a gives 1000 kg/h.
  if (emissionUnit == "t/a") return rate * 1000000 / 8760000;
  return rate * 3.6;
}

double HPDFormula(double L, double Qc, double Cm, double S, const HPDCoefficientSet& k) {
  // At L = 0 the second term vanishes and f is Qc / Cm; it falls as L grows, since the tabulated
  // coefficients are all positive.
  return Qc / Cm - (1 / k.A) * std::pow(k.B * std::pow(L, k.C) + 0.25 * S / 3.1415926, 0.5) *
                       std::pow(L, k.D);
}

HPDSolution SolveHPD(double Qc, double Cm, double S, HPDClass sourceClass, double u) {
  struct Band {
    double Probe, Lo, Hi;
  };
  static const Band kBands[3] = {{100, 0, 1000}, {1500, 1000, 2000}, {2500, 2000, 6000}};
  HPDSolution sol;
  for (int b = 0; b < 3; ++b) {
    const HPDCoefficientSet k = HPDCoefficients(kBands[b].Probe, sourceClass, u);
    // Set before any test, so that a search without a root still returns the coefficients of band
    // 3 for the grid.
    sol.Band = b + 1;
    sol.Coefficients = k;
    auto f = [&](double L) { return HPDFormula(L, Qc, Cm, S, k); };
    double lo = kBands[b].Lo, hi = kBands[b].Hi;
    const double flo = f(lo);
    double fhi = f(hi);
    // Zero ends are taken before the sign test: signbit counts 0 as positive, so a root at one end
    // would be lost when the other end is positive.
    if (flo == 0) {
      sol.L = lo;
      return sol;
    }
    if (fhi == 0) {
      sol.L = hi;
      return sol;
    }
    // NaN also carries a sign bit and could pass for a bracket below.
    if (std::isnan(flo) || std::isnan(fhi)) continue;
    // Same sign: no root in this band. Compared by sign, as a product of two
    // tiny values would underflow to 0 and look like a bracket.
    if (std::signbit(flo) == std::signbit(fhi)) continue;
    for (int i = 0; i < kHPDMaxHalvings; ++i) {
      const double mid = (lo + hi) / 2;
      const double fm = f(mid);
      if (std::isnan(fm)) {
        sol.L = kHPDNoRoot;
        return sol;
      }
      if (fm == 0) {
        sol.L = mid;
        return sol;
      }
      // hi keeps the sign of fhi and lo the opposite one, so the root stays between them and f(lo)
      // need not be stored.
      if (std::signbit(fm) == std::signbit(fhi)) {
        hi = mid;
        fhi = fm;
      } else {
        lo = mid;
      }
      sol.L = mid;
      if (std::fabs(fm) < 1E-7) break;
    }
    return sol;
  }
  return sol;
}

const std::vector<double>& HPDGradeSteps() {
  static const std::vector<double> steps = [] {
    std::vector<double> s = {50};
    for (int d = 100; d <= 1000; d += 100) s.push_back(d);
    for (int d = 1200; d <= 5000; d += 200) s.push_back(d);
    return s;
  }();
  return steps;
}

double HPDGradeStep(double L) {
  // A distance equal to a step keeps it: 1000 gives 1000, 1000.5 gives 1200. Band 3 reaches 6000,
  // so a real root such as 5500 also ends as 5001.
  for (double step : HPDGradeSteps())
    if (L <= step) return step;
  return kHPDNoRoot;
}

std::string HPDDistanceText(double L) { return L > 5000 ? "大于5000" : FixedDecimals(L, 3, 15); }

std::string HPDStepText(double step) { return step > 5000 ? "大于5000" : GeneralNumber(step); }

HPDSource HPDSourceOf(const Source& source) {
  HPDSource s{source.Name, source.SourceType};
  if (source.SourceType == kAreaSource) {
    s.Length = source.AreaLength;
    s.Width = source.AreaWidth;
  } else if (source.SourceType == kVolumeSource) {
    s.Length = source.VolumeLength;
    s.Width = source.VolumeWidth;
  }
  return s;
}

std::vector<HPDRow> HPDRows(const std::vector<HPDSource>& sources,
    const std::vector<HPDPollutant>& pollutants, const std::string& emissionUnit, double u,
    HPDClass sourceClass, const std::function<void(int pair, int pairCount)>& beforePair) {
  std::vector<HPDRow> rows;
  const int pairCount = static_cast<int>(sources.size() * pollutants.size());
  int pair = 0;
  for (size_t i = 0; i < sources.size(); ++i) {
    const HPDSource& source = sources[i];
    for (const HPDPollutant& pollutant : pollutants) {
      // Called before the skip below, so the progress also counts pairs that give no row and
      // reaches pairCount.
      if (beforePair) beforePair(++pair, pairCount);
      const double rate = i < pollutant.Rates.size() ? pollutant.Rates[i] : 0;
      // Written as a negation so that a NaN rate is skipped too.
      if (!(rate > 0) || (source.SourceType != kAreaSource && source.SourceType != kVolumeSource))
        continue;
      const double Qc = QcInKgPerHour(rate, emissionUnit);
      const HPDSolution sol =
          SolveHPD(Qc, pollutant.Standard, source.Length * source.Width, sourceClass, u);
      const HPDCoefficientSet& k = sol.Coefficients;
      // Numbered by the rows already stored, not by pair, so skipped pairs leave no gaps.
      rows.push_back({std::to_string(rows.size() + 1), source.Name, source.SourceType,
          pollutant.Name, GeneralNumber(k.A), GeneralNumber(k.B), GeneralNumber(k.C),
          GeneralNumber(k.D), HPDDistanceText(sol.L), HPDStepText(HPDGradeStep(sol.L))});
    }
  }
  return rows;
}

HPDInputs HPDInputsOf(const ProjectFileData& project) {
  HPDInputs in;
  for (const Source& source : project.Sources) in.Sources.push_back(HPDSourceOf(source));
  for (const PollutantColumn& column : project.Pollutants) {
    HPDPollutant p{column.Name, TextToNumber(column.Standard), {}};
    // Every rate is kept, even an unusable one, because HPDRows finds a source's rate by its
    // position.
    for (const std::string& rate : column.Rates) p.Rates.push_back(TextToNumber(rate));
    in.Pollutants.push_back(std::move(p));
  }
  in.EmissionUnit = project.Env.EmissionUnit;
  in.MeanWindSpeed = TextToNumber(project.Env.MeanWindSpeed5y);
  return in;
}

}  // namespace fe
