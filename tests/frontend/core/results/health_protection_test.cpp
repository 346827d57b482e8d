// The health protection distance against a calculation of its own, written
// here from the coefficient tables and the formula: long double, a fixed
// number of halvings, the bands tried in order.
#include "results/health_protection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "text/number_form.h"

using namespace fe;

namespace {

// ---- The separate calculation ----------------------------------------

struct RefK {
  long double A, B, C, D;
};

// The tables as printed, by band (1..3), class (0..2) and u.
RefK RefCoefficients(int band, int cls, double u) {
  // A: [near or far][class][u below 2 / 2 to below 4 / from 4]
  const long double a[2][3][3] = {{{400, 700, 530}, {400, 470, 350}, {400, 350, 260}},
      {{80, 380, 290}, {80, 250, 190}, {80, 190, 140}}};
  const int farBand = band == 3 ? 1 : 0;
  const int w = u >= 4 ? 2 : (u >= 2 ? 1 : 0);
  // B, C, D: [band][u below 2 / from 2]
  const long double bcd[3][2][3] = {{{0.01L, 1.85L, 0.78L}, {0.021L, 1.85L, 0.84L}},
      {{0.015L, 1.79L, 0.78L}, {0.036L, 1.77L, 0.84L}},
      {{0.015L, 1.79L, 0.57L}, {0.036L, 1.77L, 0.76L}}};
  const auto& k = bcd[band - 1][u >= 2 ? 1 : 0];
  return {a[farBand][cls][w], k[0], k[1], k[2]};
}

// The part of f that grows with L: f(L) = Qc / Cm - G(L).
long double RefG(long double L, long double S, const RefK& k) {
  const long double pi = 3.1415926L;
  return std::sqrt(k.B * std::pow(L, k.C) + S / 4 / pi) * std::pow(L, k.D) / k.A;
}

struct RefAnswer {
  long double L = 5001;
  int band = 3;
  long double slope = 1;  // |f'| at the root
};

RefAnswer RefSolve(long double ratio, long double S, int cls, double u) {
  const long double lo[3] = {0, 1000, 2000}, hi[3] = {1000, 2000, 6000};
  RefAnswer r;
  for (int b = 1; b <= 3; ++b) {
    const RefK k = RefCoefficients(b, cls, u);
    auto f = [&](long double L) { return ratio - RefG(L, S, k); };
    long double a = lo[b - 1], z = hi[b - 1];
    const long double fa = f(a), fz = f(z);
    r.band = b;
    if (fa == 0) return r.L = a, r;
    if (fz == 0) return r.L = z, r;
    if (!(fa * fz < 0)) continue;  // NaN or the same sign: none here
    for (int i = 0; i < 100; ++i) {
      const long double m = (a + z) / 2;
      if ((f(m) > 0) == (fa > 0)) a = m;
      else z = m;
    }
    r.L = (a + z) / 2;
    const long double h = 1e-4L * (r.L + 1);
    r.slope = std::fabs(f(r.L + h) - f(r.L - h)) / (2 * h);
    return r;
  }
  return r;
}

double RefStep(double L) {
  if (L <= 50) return 50;
  if (L <= 1000) return std::ceil(L / 100) * 100;
  if (L <= 5000) return 1000 + std::ceil((L - 1000) / 200) * 200;
  return 5001;
}

double RefQc(double rate, const std::string& unit) {
  if (unit == "kg/h") return rate;
  if (unit == "t/a") return rate * 1000 / 8760;  // a year of 8760 hours
  return rate * 3600 / 1000;                     // g/s
}

HPDClass Class(int cls) { return static_cast<HPDClass>(cls); }

}  // namespace

// ---- Coefficients, units, ladder ----------------------------------------

TEST(HealthProtection, CoefficientsByClassAndWind) {
  const double winds[] = {
      0.5, std::nextafter(2.0, 0.0), 1.99, 2, 3.1, 3.99, std::nextafter(4.0, 0.0), 4, 8};
  const double probes[] = {100, 1500, 2500};
  for (int cls = 0; cls < 3; ++cls)
    for (double u : winds)
      for (int band = 1; band <= 3; ++band) {
        const RefK r = RefCoefficients(band, cls, u);
        const HPDCoefficientSet k = HPDCoefficients(probes[band - 1], Class(cls), u);
        EXPECT_EQ(k.A, double(r.A)) << "class " << cls << " u " << u << " band " << band;
        EXPECT_EQ(k.B, double(r.B)) << "class " << cls << " u " << u << " band " << band;
        EXPECT_EQ(k.C, double(r.C)) << "class " << cls << " u " << u << " band " << band;
        EXPECT_EQ(k.D, double(r.D)) << "class " << cls << " u " << u << " band " << band;
      }
}

TEST(HealthProtection, ClassThreeAtTypicalWind) {
  EXPECT_EQ(HPDCoefficients(100, HPDClass::III, 3.1), (HPDCoefficientSet{350, 0.021, 1.85, 0.84}));
  EXPECT_EQ(HPDCoefficients(1500, HPDClass::III, 3.1).A, 350);
  EXPECT_EQ(HPDCoefficients(2500, HPDClass::III, 3.1).A, 190);
  // u exactly 2: middle column of A, the u >= 2 half for B, C, D; exactly 4: last column.
  EXPECT_EQ(HPDCoefficients(100, HPDClass::I, 2), (HPDCoefficientSet{700, 0.021, 1.85, 0.84}));
  EXPECT_EQ(HPDCoefficients(100, HPDClass::I, 4).A, 530);
}

TEST(HealthProtection, EmissionInKgPerHour) {
  EXPECT_DOUBLE_EQ(QcInKgPerHour(1, "g/s"), 3.6);
  EXPECT_EQ(QcInKgPerHour(8.76, "t/a"), 1);
  EXPECT_EQ(QcInKgPerHour(2.5, "kg/h"), 2.5);
  EXPECT_DOUBLE_EQ(QcInKgPerHour(2, "mg/s"), 7.2);  // any other unit counts as g/s
  for (double rate : {0.001, 0.37, 12.5, 4000.0})
    for (const char* unit : {"g/s", "kg/h", "t/a"})
      EXPECT_NEAR(QcInKgPerHour(rate, unit), RefQc(rate, unit), 1e-12 * RefQc(rate, unit))
          << rate << unit;
}

TEST(HealthProtection, Ladder) {
  struct Case {
    double L, step;
    const char* text;
  } cases[] = {
      {800, 800, "800"},
      {800.001, 900, "900"},
      {1000.5, 1200, "1200"},
      {5000, 5000, "5000"},
      {5000.5, 5001, "大于5000"},
      {0, 50, "50"},
      {50, 50, "50"},
      {50.0001, 100, "100"},
      {100, 100, "100"},
      {999.99, 1000, "1000"},
      {1000, 1000, "1000"},
      {1199.9, 1200, "1200"},
      {4800.01, 5000, "5000"},
      {6000, 5001, "大于5000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HPDGradeStep(c.L), c.step) << c.L;
    EXPECT_EQ(HPDGradeStep(c.L), RefStep(c.L)) << c.L;
    EXPECT_EQ(HPDStepText(HPDGradeStep(c.L)), c.text) << c.L;
  }
  // Every value from 0 to 5200 by 0.25 m against the separate ladder.
  for (int i = 0; i <= 20800; ++i) ASSERT_EQ(HPDGradeStep(i * 0.25), RefStep(i * 0.25)) << i * 0.25;
  EXPECT_EQ(HPDDistanceText(1234.5), "1234.500");
  EXPECT_EQ(HPDDistanceText(5000), "5000.000");
  EXPECT_EQ(HPDDistanceText(5000.0001), "大于5000");
  EXPECT_EQ(HPDDistanceText(5001), "大于5000");
}

// ---- The search ----------------------------------------------------------

// Each class and wind range, with Qc chosen so that the root of a band's
// formula lies just inside either end of that band (or nowhere).
TEST(HealthProtection, SearchAgainstSeparateCalculation) {
  const double winds[] = {1.99, 2, 3.99, 4};
  struct Target {
    int band;
    double L;  // the root of that band's formula; 0 for a ratio far above every band
  } targets[] = {{1, 0.5}, {1, 45}, {1, 999.99}, {2, 1000.01}, {2, 1500}, {2, 1999.99},
      {3, 2000.01}, {3, 3333}, {3, 5999.99}, {0, 0}};
  const double Cm = 0.5, S = 60 * 25;
  int seenBands[4] = {0, 0, 0, 0};
  for (int cls = 0; cls < 3; ++cls)
    for (double u : winds)
      for (const Target& t : targets) {
        const long double ratio = t.band ? RefG(t.L, S, RefCoefficients(t.band, cls, u)) : 1e6L;
        const double Qc = double(ratio * Cm);
        const RefAnswer ref = RefSolve((long double)Qc / Cm, S, cls, u);
        const HPDSolution got = SolveHPD(Qc, Cm, S, Class(cls), u);
        const std::string what = "class " + std::to_string(cls) + " u " + std::to_string(u) +
                                 " target " + std::to_string(t.band) + "@" + std::to_string(t.L);
        ++seenBands[ref.L > 5000 ? 0 : ref.band];
        EXPECT_EQ(got.Band, ref.band) << what;
        const RefK k = RefCoefficients(ref.band, cls, u);
        EXPECT_EQ(got.Coefficients,
            (HPDCoefficientSet{double(k.A), double(k.B), double(k.C), double(k.D)}))
            << what;
        if (ref.L > 5000 && ref.L == 5001) {
          EXPECT_EQ(got.L, 5001) << what;
        } else {
          // The search stops once |f| < 1E-7: the root is that close in f.
          const double tol = 2e-7 / double(ref.slope) + 1e-9;
          EXPECT_NEAR(got.L, double(ref.L), tol) << what;
        }
        EXPECT_EQ(HPDGradeStep(got.L), RefStep(double(ref.L))) << what;
      }
  // The targets really reach every band and the no-root end.
  for (int b = 0; b < 4; ++b) EXPECT_GT(seenBands[b], 0) << "band " << b;
}

TEST(HealthProtection, NoRootAnywhere) {
  struct Case {
    const char* name;
    double Qc, Cm, S;
  } cases[] = {
      {"emission far above every band", 1e5, 0.5, 1000},
      {"negative standard", 3.6, -0.5, 1000},
      {"zero standard: infinite ratio", 3.6, 0, 1000},
      {"zero emission and standard: NaN", 0, 0, 1000},
      {"negative area: NaN near the source", 3.6, 0.5, -1e9},
  };
  for (const Case& c : cases)
    for (int cls = 0; cls < 3; ++cls) {
      const HPDSolution got = SolveHPD(c.Qc, c.Cm, c.S, Class(cls), 3.1);
      const RefAnswer ref = RefSolve((long double)c.Qc / c.Cm, c.S, cls, 3.1);
      EXPECT_EQ(got.L, 5001) << c.name;
      EXPECT_EQ(ref.L, 5001) << c.name;
      EXPECT_EQ(got.Band, 3) << c.name;
      EXPECT_EQ(HPDDistanceText(got.L), "大于5000");
      EXPECT_EQ(HPDStepText(HPDGradeStep(got.L)), "大于5000");
    }
  // In the gap between band 2's top and band 3's bottom (class I, calm):
  // the bands' formulas jump at 2000 m, and a ratio between them has no root.
  const RefK k2 = RefCoefficients(2, 0, 1), k3 = RefCoefficients(3, 0, 1);
  const long double top2 = RefG(2000, 1000, k2), bottom3 = RefG(2000, 1000, k3);
  ASSERT_LT(top2, bottom3);
  const double Qc = double((top2 + bottom3) / 2 * 0.5);
  EXPECT_EQ(SolveHPD(Qc, 0.5, 1000, HPDClass::I, 1).L, 5001);
  EXPECT_EQ(RefSolve((long double)Qc / 0.5, 1000, 0, 1).L, 5001);
}

TEST(HealthProtection, NaNAtOneEndOfABandSkipsThatBand) {
  // A negative area makes the root's argument negative up to some distance
  // between 1000 and 2000 m (u >= 2): f is NaN at 0 and at 1000 m but not at
  // 2000 m. Bands 1 and 2 hold no root; band 3 does.
  const double S = -4 * 3.1415926 * 15000, Cm = 0.5;
  const long double ratio = RefG(3000, S, RefCoefficients(3, 2, 3.1));
  ASSERT_TRUE(std::isnan(double(RefG(1000, S, RefCoefficients(2, 2, 3.1)))));
  ASSERT_FALSE(std::isnan(double(RefG(2000, S, RefCoefficients(2, 2, 3.1)))));
  const double Qc = double(ratio * Cm);
  const RefAnswer ref = RefSolve((long double)Qc / Cm, S, 2, 3.1);
  ASSERT_EQ(ref.band, 3);
  const HPDSolution got = SolveHPD(Qc, Cm, S, HPDClass::III, 3.1);
  EXPECT_EQ(got.Band, 3);
  EXPECT_NEAR(got.L, double(ref.L), 2e-7 / double(ref.slope) + 1e-9);
}

TEST(HealthProtection, RootAtTheSourceEdge) {
  // Nothing emitted: f(0) = 0 exactly, and the search ends at once at 0 m.
  const HPDSolution got = SolveHPD(0, 0.5, 1000, HPDClass::II, 2.5);
  EXPECT_EQ(got.L, 0);
  EXPECT_EQ(got.Band, 1);
  EXPECT_EQ(HPDGradeStep(got.L), 50);
}

TEST(HealthProtection, SearchThatCannotReachTheToleranceEnds) {
  // An area so large that f is of the order 1E14, where neighbouring doubles
  // differ by more than 1E-7: the halving stops at its bound with the last
  // midpoint, as near the root as doubles allow.
  const double S = 1e30, Cm = 0.5;
  const long double ratio = RefG(3333.3333, S, RefCoefficients(3, 2, 3.1));
  const double Qc = double(ratio * Cm);
  const auto start = std::chrono::steady_clock::now();
  const HPDSolution got = SolveHPD(Qc, Cm, S, HPDClass::III, 3.1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  const RefAnswer ref = RefSolve((long double)Qc / Cm, S, 2, 3.1);
  ASSERT_EQ(ref.band, 3);
  EXPECT_EQ(got.Band, 3);
  EXPECT_NEAR(got.L, double(ref.L), 1e-6);
  EXPECT_EQ(HPDGradeStep(got.L), 3400);
}

TEST(HealthProtection, FormulaAgainstSeparateCalculation) {
  for (int cls = 0; cls < 3; ++cls)
    for (double u : {1.0, 3.0, 5.0})
      for (int band = 1; band <= 3; ++band)
        for (double L : {0.0, 1.0, 500.0, 1000.0, 1750.0, 4000.0, 6000.0}) {
          const RefK r = RefCoefficients(band, cls, u);
          const HPDCoefficientSet k{double(r.A), double(r.B), double(r.C), double(r.D)};
          const long double want = 7.2L / 0.3L - RefG(L, 2500, r);
          EXPECT_NEAR(HPDFormula(L, 7.2, 0.3, 2500, k), double(want),
              1e-12 * (1 + std::fabs(double(want))));
        }
}

// ---- The rows of the grid ---------------------------------------------------

TEST(HealthProtection, RowsForAreaAndVolumeSourcesWithARate) {
  const std::vector<HPDSource> sources = {{"面源A", kAreaSource, 40, 20},
      {"点源P", kPointSource, 0, 0}, {"体源V", kVolumeSource, 12, 8}};
  const std::vector<HPDPollutant> pollutants = {
      {"SO2", 0.5, {1, 3, 0}}, {"NO2", 0.24, {0, 2, 0.5}},
      {"TSP", 0.9, {-999999.9, 1, 2.5}},  // a cell that holds no number
      {"H2S", 0.01, {0.2}},               // no entry for the later sources
  };
  struct Want {
    int source;
    int pollutant;
  };
  for (const char* unit : {"g/s", "kg/h", "t/a"})
    for (int cls = 0; cls < 3; ++cls) {
      const double u = 2.7;
      std::vector<std::pair<int, int>> progress;
      const auto rows = HPDRows(sources, pollutants, unit, u, Class(cls),
          [&](int pair, int count) { progress.emplace_back(pair, count); });
      const std::vector<Want> wants = {{0, 0}, {0, 3}, {2, 1}, {2, 2}};
      ASSERT_EQ(rows.size(), wants.size()) << unit << " class " << cls;
      ASSERT_EQ(progress.size(), 12u);
      for (int i = 0; i < 12; ++i) EXPECT_EQ(progress[i], std::make_pair(i + 1, 12));
      for (size_t n = 0; n < rows.size(); ++n) {
        const HPDSource& s = sources[wants[n].source];
        const HPDPollutant& p = pollutants[wants[n].pollutant];
        const double Qc = RefQc(p.Rates[wants[n].source], unit);
        const RefAnswer ref = RefSolve((long double)Qc / p.Standard, s.Length * s.Width, cls, u);
        const RefK k = RefCoefficients(ref.band, cls, u);
        const HPDRow& row = rows[n];
        EXPECT_EQ(row[0], std::to_string(n + 1));
        EXPECT_EQ(row[1], s.Name);
        EXPECT_EQ(row[2], s.SourceType);
        EXPECT_EQ(row[3], p.Name);
        EXPECT_EQ(row[4], GeneralNumber(double(k.A)));
        EXPECT_EQ(row[5], GeneralNumber(double(k.B)));
        EXPECT_EQ(row[6], GeneralNumber(double(k.C)));
        EXPECT_EQ(row[7], GeneralNumber(double(k.D)));
        if (ref.L > 5000) {
          EXPECT_EQ(row[8], "大于5000");
          EXPECT_EQ(row[9], "大于5000");
        } else {
          char text[64];
          std::snprintf(text, sizeof text, "%.3f", double(ref.L));
          EXPECT_EQ(row[8], text) << unit << " class " << cls << " row " << n;
          EXPECT_EQ(row[9], std::to_string(int(RefStep(double(ref.L)))));
        }
      }
    }
}

TEST(HealthProtection, NoRowsWithoutAreaOrVolumeRates) {
  const std::vector<HPDSource> sources = {{"P", kPointSource, 10, 10}, {"A", kAreaSource, 10, 10}};
  const std::vector<HPDPollutant> pollutants = {{"SO2", 0.5, {5, 0}}};
  EXPECT_TRUE(HPDRows(sources, pollutants, "g/s", 3.1, HPDClass::III).empty());
  EXPECT_TRUE(HPDRows({}, pollutants, "g/s", 3.1, HPDClass::III).empty());
}

TEST(HealthProtection, SourceDimensionsByType) {
  Source area = NewSource(1);
  area.SourceType = kAreaSource;
  area.AreaLength = 30;
  area.AreaWidth = 15;
  area.VolumeLength = 1;
  EXPECT_EQ(HPDSourceOf(area).Length * HPDSourceOf(area).Width, 450);
  Source volume = area;
  volume.SourceType = kVolumeSource;
  volume.VolumeLength = 6;
  volume.VolumeWidth = 4;
  EXPECT_EQ(HPDSourceOf(volume).Length * HPDSourceOf(volume).Width, 24);
  EXPECT_EQ(HPDSourceOf(volume).Name, volume.Name);
  EXPECT_EQ(HPDSourceOf(volume).SourceType, kVolumeSource);
}

TEST(HealthProtection, ClassItems) {
  const auto& items = HPDClassItems();
  EXPECT_EQ(items[1].back(), ' ');  // item II ends in a blank
  EXPECT_EQ(items[0].rfind("Ⅰ类: ", 0), 0u);
  EXPECT_EQ(items[2].rfind("Ⅲ类: ", 0), 0u);
  EXPECT_NE(items[2].back(), ' ');
  EXPECT_EQ(kHPDClassAtStart, 2);
}
