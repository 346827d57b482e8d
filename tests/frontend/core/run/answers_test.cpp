// The answers file: the lines sent for each source type and setting, in the
// order of the model's questions. The expected lines are worked out from the
// model's dialogue (question by question) and the front end's unit rules.
#include "run/answers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "text/number_form.h"

using namespace fe;
using Lines = std::vector<std::string>;

namespace {

struct Project {
  Source src = NewSource(1);
  std::string pollutant = "SO2";
  std::string rate = "5";
  Environment settings;
  std::vector<AutoDistance> autos{{0, 10, 25000}};
  std::vector<DiscreteDistance> discretes{{0, 100}};

  Answers Build(RunMode mode = RunMode::Main) const {
    return BuildAnswers(src, pollutant, rate, settings, autos, discretes, mode);
  }
  Lines Lines_(RunMode mode = RunMode::Main) const {
    Answers a = Build(mode);
    EXPECT_TRUE(a.ok()) << a.Error;
    return a.Lines;
  }
};

Project WithType(const char* type) {
  Project p;
  p.src.SourceType = type;
  return p;
}

// Lines [from, from + n) of the answers.
Lines Slice(const Lines& l, size_t from, size_t n) {
  return Lines(l.begin() + long(from), l.begin() + long(std::min(l.size(), from + n)));
}

}  // namespace

TEST(Answers, NewProjectPointSourceLineByLine) {
  Project p;
  EXPECT_EQ(p.Lines_(), (Lines{
                            "TOLVAN3 Input File for 污染源1_SO2_点源", "P",
                            "5",       // g/s
                            "40",      // stack height
                            "1",       // diameter
                            "1.5",     // exit velocity
                            "373.15",  // 100 C
                            "293.15",  // 20 C
                            "0",       // receptor height as typed
                            "R",
                            "N",  // no downwash
                            "N",  // no row above the stack: no complex terrain
                            "Y",  // simple terrain above the stack base
                            "1",  // full meteorology
                            "Y", "0", "10   25000", "N", "Y", "0", "100", "0", "N",
                            "N",  // fumigation: rural and 40 m >= 10 m
                            "N",  // hard copy
                        }));
}

TEST(Answers, EveryTypeFollowsItsDialogue) {
  Project flare = WithType(kFlareSource);
  EXPECT_EQ(flare.Lines_(),
      (Lines{"TOLVAN3 Input File for 污染源1_SO2_火炬源", "F", "5", "80", "10000", "0", "R", "N",
          "N", "Y", "1", "Y", "0", "10   25000", "N", "Y", "0", "100", "0", "N", "N", "N"}));

  Project area = WithType(kAreaSource);
  EXPECT_EQ(
      area.Lines_(), (Lines{"TOLVAN3 Input File for 污染源1_SO2_面源", "A", "0.002", "10", "50",
                         "50", "0", "R", "Y", "1", "Y", "10   25000", "Y", "100", "0", "N"}));

  Project volume = WithType(kVolumeSource);
  EXPECT_EQ(volume.Lines_(),
      (Lines{"TOLVAN3 Input File for 污染源1_SO2_体源", "V", "5", "10", "11.6279", "4.6512", "0",
          "R", "Y", "1", "Y", "0", "10   25000", "N", "Y", "0", "100", "0", "N", "N"}));

  Project bad = WithType("烟囱");
  EXPECT_FALSE(bad.Build().ok());
}

TEST(Answers, RateUnitsAndTemperatures) {
  struct Case {
    const char* type;
    const char* unit;
    const char* rate;
    const char* sent;
    // clang-format off
    } cases[] = {
        {kPointSource, "kg/h", "3.6", "1"},
      // clang-format on
      {kPointSource, "t/a", "31.536", "1"},
      {kPointSource, "g/s", "5", "5"},
      {kPointSource, "mg/s", "5", "5"},  // any other unit text counts as g/s
      {kAreaSource, "g/s", "5", "0.002"},
      {kAreaSource, "kg/h", "36", "0.004"},
      {kVolumeSource, "t/a", "315.36", "10"},
  };
  for (const Case& c : cases) {
    Project p = WithType(c.type);
    p.settings.EmissionUnit = c.unit;
    p.rate = c.rate;
    EXPECT_EQ(p.Lines_()[2], c.sent) << c.type << " " << c.unit << " " << c.rate;
  }

  // The rate and the air temperature are read as the model reads numbers.
  Project d;
  d.rate = "3.6D0";
  d.settings.EmissionUnit = "kg/h";
  d.settings.AmbientTemp = "2.5d1";
  EXPECT_EQ(d.Lines_()[2], "1");
  EXPECT_EQ(d.Lines_()[7], "298.15");

  Project p;
  p.src.GasTemp = -100;
  p.settings.AmbientTemp = "abc";  // no number: 20 C
  EXPECT_EQ(Slice(p.Lines_(), 6, 2), (Lines{"173.15", "293.15"}));
  p.settings.AmbientTemp = "-60";
  EXPECT_EQ(p.Lines_()[7], "213.15");
}

TEST(Answers, AreaSidesLargerFirst) {
  Project p = WithType(kAreaSource);
  p.src.AreaLength = 20;
  p.src.AreaWidth = 80;
  EXPECT_EQ(Slice(p.Lines_(), 4, 2), (Lines{"80", "20"}));
  p.src.AreaLength = 80;
  p.src.AreaWidth = 20;
  EXPECT_EQ(Slice(p.Lines_(), 4, 2), (Lines{"80", "20"}));
}

TEST(Answers, AreaAspectIsJudgedOnTheStoredSides) {
  // 100.000004 / 10.0000004 is exactly 10 in decimal, but the sides are
  // stored as 100.0000076 and 10.0 in 32 bits, an aspect above 10 that the
  // model would answer by asking for both sides again.
  Project p = WithType(kAreaSource);
  p.src.AreaLength = 100.000004;
  p.src.AreaWidth = 10.0000004;
  EXPECT_FALSE(p.Build().ok());
  p.src.AreaLength = 100;
  p.src.AreaWidth = 10;  // exactly 10 is taken
  EXPECT_TRUE(p.Build().ok());
}

TEST(Answers, RatesTheModelWouldRefuse) {
  Project p;
  p.rate = "1e-50";  // above 0, but 0 in 32 bits: the model would start over
  EXPECT_FALSE(p.Build().ok());
  p.rate = "1e39";  // beyond the 32-bit range: unreadable for the model
  EXPECT_FALSE(p.Build().ok());
  p = WithType(kAreaSource);
  p.rate = "1e-44";  // 4e-48 g/(s m2) after the area: 0 for the model
  EXPECT_FALSE(p.Build().ok());
}

TEST(Answers, SkippedTables) {
  Project point;
  point.settings.SkipAuto = true;
  EXPECT_EQ(Slice(point.Lines_(), 13, 3), (Lines{"1", "N", "Y"}));
  point.settings.SkipDiscrete = true;
  point.discretes = {{60, 800}, {0, 100}};
  Lines l = point.Lines_();
  EXPECT_EQ(l[11], "N");  // no complex terrain
  EXPECT_EQ(Slice(l, 13, 3), (Lines{"1", "N", "N"}));

  Project area = WithType(kAreaSource);
  area.settings.SkipAuto = true;
  area.settings.SkipDiscrete = true;
  EXPECT_EQ(Slice(area.Lines_(), 9, 4), (Lines{"1", "N", "N", "N"}));
}

TEST(Answers, DiscreteRowsSplitAtTheStackHeight) {
  Project p;
  p.discretes = {{0, 100}, {60, 800}, {20, 300}};
  Lines l = p.Lines_();
  EXPECT_EQ(Slice(l, 11, 4), (Lines{"Y", "60  800", "0  0", "Y"}));
  EXPECT_EQ(Slice(l, 21, 10), (Lines{"Y", "0", "100", "0", "Y", "20", "300", "0", "N", "N"}));

  p.discretes = {{60, 800}, {45.5, 900}};
  l = p.Lines_();
  EXPECT_EQ(Slice(l, 11, 5), (Lines{"Y", "60  800", "45.5  900", "0  0", "Y"}));
  EXPECT_EQ(Slice(l, 22, 2), (Lines{"N", "N"}));  // discrete group is the single "N"
}

TEST(Answers, RowsThatWouldEndAListAreLeftOut) {
  // Distances 0 and 0.5: below 1 m they would end a pass of a point, flare or
  // volume source; an area pass ends only at 0. Complex rows need a height
  // and a distance of at least 1 m.
  Project p;
  p.src.StackHeight = 0.5;
  p.discretes = {{0, 0}, {0, 0.5}, {0.8, 200}, {3, 0.5}, {3, 400}};
  Lines l = p.Lines_();
  EXPECT_EQ(Slice(l, 11, 4), (Lines{"Y", "3  400", "0  0", "Y"}));
  EXPECT_EQ(l[l.size() - 4], "N");  // no discrete row left: 0.8 is above 0.5
  EXPECT_EQ(l[l.size() - 3], "N");  // hard copy: 0.5 m gets no fumigation question
  EXPECT_EQ(l.size(), 24u);

  Project v = WithType(kVolumeSource);
  v.discretes = {{0, 0}, {0, 0.5}, {200, 1}};
  EXPECT_EQ(Slice(v.Lines_(), 14, 6), (Lines{"Y", "200", "1", "0", "N", "N"}));

  Project a = WithType(kAreaSource);
  a.discretes = {{0, 0}, {0, 0.5}, {7, 300}};
  EXPECT_EQ(Slice(a.Lines_(), 12, 4), (Lines{"Y", "0.5", "300", "0"}));
}

TEST(Answers, FlareSplitsAtItsEffectiveReleaseHeight) {
  float hs = FlareReleaseHeight(80, 10000);
  EXPECT_NEAR(hs, 80 + 0.00456 * std::pow(10000, 0.478), 1e-4);
  EXPECT_NEAR(hs, 80.37, 0.01);

  Project p = WithType(kFlareSource);
  p.discretes = {{80.2, 500}, {81, 700}};
  Lines l = p.Lines_();
  EXPECT_EQ(Slice(l, 8, 4), (Lines{"Y", "81  700", "0  0", "Y"}));
  EXPECT_EQ(Slice(l, 18, 5), (Lines{"Y", "80.2", "500", "0", "N"}));

  // The split is taken in 32 bits: the height equal to the stored release
  // height is not above it; the next 32-bit value is.
  p.discretes = {{double(hs), 500}, {double(std::nextafter(hs, 1000.0f)), 700}};
  l = p.Lines_();
  EXPECT_EQ(l[8], "Y");
  EXPECT_EQ(l[10], "0  0");
  EXPECT_EQ(Slice(l, 18, 2), (Lines{"Y", GeneralNumber(double(hs))}));
}

// A stack's answers end with "N" and "N" whether or not the model asks the
// fumigation question; when it does not, the second is never read.
TEST(Answers, StacksEndWithNAndNWhetherOrNotFumigationIsAsked) {
  struct Case {
    const char* type;
    double height;
    bool rural;
    bool asked;
    // clang-format off
    } cases[] = {
        {kPointSource, 10, true, true},
      // clang-format on
      {kPointSource, 9.99, true, false},
      {kPointSource, 40, false, false},
      {kFlareSource, 9.8, true, true},  // 9.8 + 0.37 m of flame
      {kFlareSource, 9.5, true, false},
  };
  for (const Case& c : cases) {
    Project p = WithType(c.type);
    p.src.StackHeight = p.src.FlareHeight = c.height;
    p.settings.Rural = c.rural;
    Lines l = p.Lines_();
    // After the discrete group's closing "N": the two "N"s.
    size_t tail = 0;
    while (tail < l.size() && l[l.size() - 1 - tail] == "N") ++tail;
    EXPECT_EQ(tail, 3u) << c.type << " " << c.height << " " << c.rural << " asked " << c.asked;
  }
}

TEST(Answers, DownwashAndMeteorologyGroups) {
  Project p;
  p.settings.Downwash = 1;
  p.settings.BuildingHeight = " 25 ";
  p.settings.BuildingMinDim = "12.5";
  p.settings.BuildingMaxDim = "3e1";
  p.settings.Rural = false;
  p.settings.MetMode = 2;
  p.settings.Stability = 3;
  p.settings.WindSpeed10m = "2.5";
  Lines l = p.Lines_();
  EXPECT_EQ(Slice(l, 9, 5), (Lines{"U", "Y", "25", "12.5", "3e1"}));
  EXPECT_EQ(Slice(l, 15, 4), (Lines{"Y", "3", "4", "2.5"}));
  EXPECT_EQ(l.back(), "N");
  EXPECT_EQ(l[l.size() - 3], "N");  // the discrete group's end: urban, no fumigation
  EXPECT_EQ(l[l.size() - 4], "0");

  struct Met {
    int mode, stability;
    Lines sent;
    // clang-format off
    } mets[] = {
        {-1, 4, {"1"}},       {0, 4, {"1"}},       {1, -1, {"2", "1"}}, {1, 0, {"2", "1"}},
      // clang-format on
      {1, 5, {"2", "6"}},
      {2, 0, {"3", "1", "2"}},
  };
  for (const Met& m : mets) {
    Project q;
    q.settings.MetMode = m.mode;
    q.settings.Stability = m.stability;
    EXPECT_EQ(Slice(q.Lines_(), 13, m.sent.size()), m.sent) << m.mode << " " << m.stability;
  }

  Project bad;
  bad.settings.Downwash = 1;
  bad.settings.BuildingHeight = "high";
  EXPECT_FALSE(bad.Build().ok());
}

TEST(Answers, TypedNumbersWithAPlusSignAreTaken) {
  // The validation reads "+1.5" as 1.5 and the model takes a sign before
  // any number, so a typed plus sign must not stop the run.
  struct Case {
    std::string Environment::*field;
    const char* typed;
    // clang-format off
    } cases[] = {
        {&Environment::ReceptorHeight, "+1.5"}, {&Environment::BuildingHeight, "+25"},
      // clang-format on
      {&Environment::BuildingMinDim, "+1e1"},
      {&Environment::BuildingMaxDim, "+.5E2"},
      {&Environment::WindSpeed10m, "+2.5"},
  };
  for (const Case& c : cases) {
    Project p;
    p.settings.Downwash = 1;
    p.settings.MetMode = 2;
    p.settings.Stability = 3;
    p.settings.*c.field = c.typed;
    Answers a = p.Build();
    EXPECT_TRUE(a.ok()) << c.typed << ": " << a.Error;
    EXPECT_NE(std::find(a.Lines.begin(), a.Lines.end(), c.typed), a.Lines.end()) << c.typed;
  }
  Project p;
  p.settings.ReceptorHeight = "+";  // a sign alone is no number
  EXPECT_FALSE(p.Build().ok());
  p.settings.ReceptorHeight = "+1e39";  // beyond 32 bits, sign or not
  EXPECT_FALSE(p.Build().ok());
}

TEST(Answers, SeveralAutomatedPasses) {
  Project p = WithType(kVolumeSource);
  p.autos = {{0, 10, 1000}, {5, 1000, 5000}, {5, 5000, 0.00001}};
  EXPECT_EQ(Slice(p.Lines_(), 10, 10),
      (Lines{"Y", "0", "10   1000", "Y", "5", "1000   5000", "Y", "5", "5000   1E-5", "N"}));
  Project a = WithType(kAreaSource);
  a.autos = p.autos;
  a.autos[2].MaxDistance = 20000;
  EXPECT_EQ(Slice(a.Lines_(), 10, 2), (Lines{"Y", "10   20000"}));
}

TEST(Answers, ProtectionModeSendsFixedSettings) {
  Project v = WithType(kVolumeSource);
  Lines l = v.Lines_(RunMode::Protection);
  Lines head{"TOLVAN3 Input File for 污染源1_SO2_体源", "V", "5", "10", "11.6279", "4.6512", "0",
      "U", "N", "1", "Y", "10  5000", "Y"};
  EXPECT_EQ(Slice(l, 0, head.size()), head);
  ASSERT_EQ(l.size(), head.size() + 108 + 2);
  EXPECT_EQ(Slice(l, head.size(), 12),
      (Lines{"10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "150", "200"}));
  EXPECT_EQ(Slice(l, l.size() - 3, 3), (Lines{"5000", "0", "N"}));

  // The environment does not reach a protection run.
  v.settings.Rural = false;
  v.settings.ReceptorHeight = "7";
  v.settings.MetMode = 2;
  v.settings.SkipAuto = v.settings.SkipDiscrete = true;
  EXPECT_EQ(v.Lines_(RunMode::Protection), l);

  Project a = WithType(kAreaSource);
  a.src.AreaLength = 20;
  a.src.AreaWidth = 80;
  Lines la = a.Lines_(RunMode::Protection);
  EXPECT_EQ(Slice(la, 1, 12),
      (Lines{"A", "0.003125", "10", "80", "20", "0", "U", "Y", "1", "Y", "10  5000", "Y"}));
  EXPECT_EQ(la.size(), 13u + 108 + 2);

  EXPECT_FALSE(WithType(kPointSource).Build(RunMode::Protection).ok());
  EXPECT_EQ(AEPDDistances().size(), 108u);
}

TEST(Answers, FileIsGbkWithCrLf) {
  namespace fs = std::filesystem;
  fs::path path =
      fs::temp_directory_path() / ("answers_test_" + std::to_string(::getpid()) + ".Inp");
  ASSERT_TRUE(WriteAnswersFile(path.string(), {"TOLVAN3 Input File for 源_SO2_点源", "P"}));
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), "TOLVAN3 Input File for \xD4\xB4_SO2_\xB5\xE3\xD4\xB4\r\nP\r\n");
  fs::remove(path);
  EXPECT_FALSE(WriteAnswersFile("/nonexistent-folder/x/TOLVAN3.Inp", {"P"}));
}
