#pragma once
// The health protection distance of an area or volume source: the distance L
// at which the empirical formula
//   f(L) = Qc / Cm - (1 / A) * (B * L^C + 0.25 * S / 3.1415926)^0.5 * L^D
// is 0 (Qc the emission in kg/h, Cm the standard in mg/m3, S the source's
// area in m2), with A, B, C and D tabulated by distance band, source class and
// five-year mean wind speed u; L is then raised to the next step of a fixed
// ladder. Computed without the model.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "project/project.h"
#include "project/project_file.h"

namespace fe {

// The source class of the choice "工业企业大气污染源构成", by item index.
enum class HPDClass { I = 0, II = 1, III = 2 };

// The items of that choice, item 0 to 2 (class III is selected at start).
const std::array<std::string, 3>& HPDClassItems();
inline constexpr int kHPDClassAtStart = 2;

struct HPDCoefficientSet {
  double A = 0, B = 0, C = 0, D = 0;
  bool operator==(const HPDCoefficientSet&) const = default;
};

// A by probe (up to 2000 m, or above), class and u (below 2, from 2 to below
// 4, from 4); B, C and D by probe (up to 1000, up to 2000, above) and u (below
// 2, from 2), whatever the class.
HPDCoefficientSet HPDCoefficients(double probe, HPDClass sourceClass, double u);

// The emission rate in kg/h from a rate in the project's unit: "kg/h" as it
// is, "t/a" x 1000000 / 8760000, any other unit (g/s) x 3.6.
double QcInKgPerHour(double rate, const std::string& emissionUnit);

// f(L) in double.
double HPDFormula(double L, double Qc, double Cm, double S, const HPDCoefficientSet& k);

// The search: bands 1 to 3 with probes 100, 1500, 2500 over [0, 1000],
// [1000, 2000], [2000, 6000]; the first band whose ends give f of opposite
// signs (or 0 at an end) is halved until |f(mid)| < 1E-7, or at most
// kHPDMaxHalvings times, and ends the search with the last midpoint. When no
// band brackets a root, L is 5001. A NaN f at a band's end means no root in
// that band; a NaN f at a midpoint ends the search without a root (5001).
inline constexpr double kHPDNoRoot = 5001;
inline constexpr int kHPDMaxHalvings = 200;
struct HPDSolution {
  double L = kHPDNoRoot;
  int Band = 0;                    // 1 to 3: the band whose coefficients were taken last
  HPDCoefficientSet Coefficients;  // those coefficients
};
HPDSolution SolveHPD(double Qc, double Cm, double S, HPDClass sourceClass, double u);

// The ladder 50, 100, 200 ... 1000 (by 100), 1200 ... 5000 (by 200).
const std::vector<double>& HPDGradeSteps();
// The smallest step that is at least L; 5001 above 5000.
double HPDGradeStep(double L);

// The texts of the distance and the step: "0.000" and the general number
// form, "大于5000" above 5000.
std::string HPDDistanceText(double L);
std::string HPDStepText(double step);

// What the calculation needs of a source: the length and width of an area
// source, or those of a volume source; a source of another type is skipped.
struct HPDSource {
  std::string Name;
  std::string SourceType;
  double Length = 0, Width = 0;  // m
};
HPDSource HPDSourceOf(const Source& source);

// One pollutant column: its name, standard (mg/m3) and its rate for every
// source (index as the sources; a missing entry counts as no rate).
struct HPDPollutant {
  std::string Name;
  double Standard = 0;
  std::vector<double> Rates;
};

// The calculation's inputs as the project holds them: every source, every
// pollutant column with its standard and rates read as numbers, the emission
// unit and the five-year mean wind speed (m/s).
struct HPDInputs {
  std::vector<HPDSource> Sources;
  std::vector<HPDPollutant> Pollutants;
  std::string EmissionUnit;
  double MeanWindSpeed = 0;
};
HPDInputs HPDInputsOf(const ProjectFileData& project);

// One row of the health protection grid, columns 0 to 9: n, source name,
// source type, pollutant, A, B, C, D, L, step.
using HPDRow = std::array<std::string, 10>;

// The rows for every area or volume source and every pollutant with a rate
// above 0, numbered from 1, in source order and within a source in column
// order: exactly the data rows to show (below the title row). `beforePair`,
// when given, is called before each (source, pollutant) pair with its number
// from 1 and the number of pairs, for a progress display.
std::vector<HPDRow> HPDRows(const std::vector<HPDSource>& sources,
    const std::vector<HPDPollutant>& pollutants, const std::string& emissionUnit, double u,
    HPDClass sourceClass, const std::function<void(int pair, int pairCount)>& beforePair = {});

}  // namespace fe
