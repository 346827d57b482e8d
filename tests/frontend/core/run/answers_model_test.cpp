// The answers file drives the real TOLVAN3: for a table of projects covering
// every source type and option, the model must take every line at the
// question it was written for. Checked through the echo file, which holds
// one record per answer taken: as many records as answer lines, each with the
// letter or the values of its line. The report must hold the tables asked for.
#include "run/answers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "../../../e2e/model_run.h"
#include "text/gbk.h"

using namespace fe;

namespace {

struct Case {
  const char* name;
  Source src;
  Environment settings;
  std::vector<AutoDistance> autos{{0, 10, 25000}};
  std::vector<DiscreteDistance> discretes{{0, 100}};
  RunMode mode = RunMode::Main;
  std::string rate = "5";
  // The tables the report must hold, worked out from the rows by hand:
  // automated passes, discrete passes (one per row sent for a point, flare
  // or volume source, one for an area source), a valley table.
  size_t autoPasses = 1, discretePasses = 1;
  bool complex = false;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

Source Typed(const char* type) {
  Source s = NewSource(1);
  s.SourceType = type;
  return s;
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  cases.push_back({"point_new_project", Typed(kPointSource), {}});
  {
    Case c{"point_urban_downwash_complex", Typed(kPointSource), {}};
    c.settings.Rural = false;
    c.settings.Downwash = 1;
    c.settings.BuildingHeight = "25";
    c.settings.BuildingMinDim = "30";  // larger than the maximum: the model swaps
    c.settings.BuildingMaxDim = "12.5";
    c.settings.ReceptorHeight = " 1.5";
    c.autos = {
        {0, 10, 1000}, {10, 1000, 5000}, {60, 5000, 20000}};  // 60 m above the stack: set to it
    c.discretes = {{0, 100}, {60, 800}, {20, 300}, {0, 0.5}, {41, 3000}, {0, 100000}};
    c.autoPasses = 3;
    c.discretePasses = 3;  // 100, 300 and 100000 m; 800 and 3000 m are complex rows
    c.complex = true;
    cases.push_back(c);
  }
  {
    Case c{"point_met_class_and_speed", Typed(kPointSource), {}};
    c.settings.MetMode = 2;
    c.settings.Stability = 3;
    c.settings.WindSpeed10m = "2.5";
    c.settings.AmbientTemp = "35";
    c.src.GasTemp = 20;        // gas cooler than the air: buoyancy set to 0
    c.src.StackHeight = 9.99;  // no fumigation question
    c.settings.SkipAuto = true;
    c.autoPasses = 0;
    cases.push_back(c);
  }
  {
    // Typed texts with a plus sign, as the validation lets them through.
    Case c{"point_typed_plus_signs", Typed(kPointSource), {}};
    c.settings.Downwash = 1;
    c.settings.BuildingHeight = "+25";
    c.settings.BuildingMinDim = "+10";
    c.settings.BuildingMaxDim = "+1.5e1";
    c.settings.ReceptorHeight = "+1.5";
    c.settings.MetMode = 2;
    c.settings.Stability = 3;
    c.settings.WindSpeed10m = "+2.5";
    cases.push_back(c);
  }
  {
    Case c{"point_class_only_skip_discrete", Typed(kPointSource), {}};
    c.settings.MetMode = 1;
    c.settings.Stability = 5;
    c.settings.SkipDiscrete = true;
    c.settings.EmissionUnit = "kg/h";
    c.rate = "36";
    c.discretes = {{60, 800}};
    c.discretePasses = 0;
    cases.push_back(c);
  }
  {
    Case c{"flare_split_at_release_height", Typed(kFlareSource), {}};
    // Rows at the release height and one 32-bit step above it: with a
    // split one step off, the model refuses the first as "not above the
    // stack height" (tried: the test then fails).
    float hs = FlareReleaseHeight(80, 10000);
    c.discretes = {
        {80.2, 500}, {81, 700}, {double(hs), 900}, {double(std::nextafter(hs, 1e3f)), 1100}};
    c.autos = {{0, 100, 3000}, {90, 3000, 10000}};
    c.autoPasses = 2;
    c.discretePasses = 2;  // 80.2 m and the release height itself
    c.complex = true;      // 81 m and the next 32-bit height above it
    cases.push_back(c);
  }
  {
    Case c{"flare_low_urban", Typed(kFlareSource), {}};
    c.src.FlareHeight = 9.5;
    c.settings.Rural = false;
    c.settings.Downwash = 1;
    c.settings.MetMode = 2;
    c.settings.Stability = 0;
    c.settings.WindSpeed10m = "3";
    cases.push_back(c);
  }
  {
    // Fields typed with the model's "D" exponent pass the check and go to
    // the model as typed or as the value they stand for.
    Case c{"point_typed_with_d_exponents", Typed(kPointSource), {}};
    c.rate = "5D-1";
    c.settings.AmbientTemp = "3.5D1";
    c.settings.ReceptorHeight = "15d-1";
    c.settings.Downwash = 1;
    c.settings.BuildingHeight = "2.5D1";
    c.settings.BuildingMinDim = "3D1";
    c.settings.BuildingMaxDim = "1.25d+1";
    c.settings.MetMode = 2;
    c.settings.Stability = 3;
    c.settings.WindSpeed10m = "25D-1";
    cases.push_back(c);
  }
  cases.push_back({"area_new_project", Typed(kAreaSource), {}});
  {
    Case c{"area_long_side_second", Typed(kAreaSource), {}};
    c.src.AreaLength = 20;
    c.src.AreaWidth = 80;
    c.src.AreaHeight = 2;  // low area: the model runs classes E and F only
    c.settings.EmissionUnit = "t/a";
    c.rate = "100";
    c.autos = {{0, 0, 500}, {0, 500, 3000}};
    c.discretes = {{0, 0}, {0, 0.5}, {0, 250}, {0, 100000}};
    cases.push_back(c);
  }
  {
    Case c{"area_skip_both_met_class", Typed(kAreaSource), {}};
    c.settings.SkipAuto = c.settings.SkipDiscrete = true;
    c.settings.MetMode = 1;
    c.settings.Stability = 2;
    c.settings.Rural = false;
    c.autoPasses = c.discretePasses = 0;
    cases.push_back(c);
  }
  cases.push_back({"volume_new_project", Typed(kVolumeSource), {}});
  {
    Case c{"volume_terrain_passes", Typed(kVolumeSource), {}};
    c.autos = {{0, 10, 2000}, {5, 2000, 2000}, {30, 2500, 8000}};
    c.discretes = {{0, 0.5}, {3, 150}, {50, 700}};
    c.settings.ReceptorHeight = "2";
    c.autoPasses = 3;
    c.discretePasses = 2;
    cases.push_back(c);
  }
  {
    Case c{"volume_urban_class_and_speed", Typed(kVolumeSource), {}};
    c.settings.Rural = false;
    c.settings.MetMode = 2;
    c.settings.Stability = 5;
    c.settings.WindSpeed10m = "4";
    c.settings.ReceptorHeight = "1.5";
    c.settings.SkipDiscrete = true;
    c.src.SigmaY0 = 0;  // a point-like volume
    c.discretePasses = 0;
    cases.push_back(c);
  }
  {
    Case c{"area_urban_receptor_class_and_speed", Typed(kAreaSource), {}};
    c.settings.Rural = false;
    c.settings.MetMode = 2;
    c.settings.Stability = 1;
    c.settings.WindSpeed10m = "5";
    c.settings.ReceptorHeight = "1.5";
    c.settings.SkipAuto = true;
    c.autoPasses = 0;
    cases.push_back(c);
  }
  {
    // The limits of the distance tables: 50 passes and 400 distances; the
    // model's terrain summary keeps only 50 entries but takes them all.
    Case c{"volume_table_limits", Typed(kVolumeSource), {}};
    c.autos.clear();
    for (int r = 0; r < 50; ++r) c.autos.push_back({r * 0.2, 100.0 + r * 100, 150.0 + r * 100});
    c.discretes.clear();
    for (int r = 0; r < 400; ++r) c.discretes.push_back({r < 200 ? 0.0 : 20.0, 50.0 + r * 25});
    c.autoPasses = 50;
    c.discretePasses = 400;
    cases.push_back(c);
  }
  {
    Case c{"area_protection", Typed(kAreaSource), {}};
    c.mode = RunMode::Protection;
    cases.push_back(c);
  }
  {
    Case c{"volume_protection", Typed(kVolumeSource), {}};
    c.mode = RunMode::Protection;
    cases.push_back(c);
  }
  return cases;
}

std::vector<std::string> Split(const std::string& text, const char* seps) {
  std::vector<std::string> out;
  size_t p = 0;
  while (p < text.size()) {
    size_t b = text.find_first_not_of(seps, p);
    if (b == std::string::npos) break;
    size_t e = text.find_first_of(seps, b);
    out.push_back(text.substr(b, e == std::string::npos ? std::string::npos : e - b));
    p = e == std::string::npos ? text.size() : e;
  }
  return out;
}

std::vector<std::string> Records(const std::string& file) {
  std::vector<std::string> lines;
  std::istringstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// Whether an echo record holds what an answer line gave. A terrain height
// above the release height `hs` is echoed as `hs`, to which the model sets it.
void ExpectEchoOf(const std::string& answer, const std::string& echo, size_t line, double hs) {
  SCOPED_TRACE(
      "answer line " + std::to_string(line + 1) + " \"" + answer + "\", echo \"" + echo + "\"");
  const char first = answer.empty() ? ' ' : answer[0];
  if (std::isalpha(static_cast<unsigned char>(first))) {
    EXPECT_EQ(echo, answer);
    return;
  }
  std::vector<std::string> given = Split(answer, " "), echoed = Split(echo, " ,");
  ASSERT_EQ(echoed.size(), given.size());
  for (size_t k = 0; k < given.size(); ++k) {
    // A typed field may carry the model's "D" exponent, which stod does not know.
    std::string g = given[k];
    for (char& ch : g)
      if (ch == 'D' || ch == 'd') ch = 'E';
    double a = std::stod(g), e = std::stod(echoed[k]);
    if (given.size() == 2 && k == 0 && a < 1 && answer.find("   ") != std::string::npos)
      a = 1;  // minimum distance
    if (given.size() == 1 && a > hs && std::fabs(e - hs) <= hs * 6e-4) continue;
    EXPECT_NEAR(e, a, std::fabs(a) * 6e-4 + 1e-9) << "value " << k + 1;
  }
}

class AnswersDriveTheModel : public ::testing::TestWithParam<Case> {};

TEST_P(AnswersDriveTheModel, EveryAnswerIsTakenAtItsQuestion) {
  const Case& c = GetParam();
  Answers a = BuildAnswers(c.src, "SO2", c.rate, c.settings, c.autos, c.discretes, c.mode);
  ASSERT_TRUE(a.ok()) << a.Error;
  std::string text;
  for (const std::string& l : a.Lines) text += Utf8ToGbk(l) + "\r\n";

  e2e::Run run = e2e::run_model(text, 30);
  ASSERT_EQ(run.status, 0) << run.console;
  for (const char* refusal : {"UNACCEPTABLE VALUE", "TRY AGAIN", "CAN NOT BE PROCESSED",
           "ASPECT RATIO EXCEEDS", "NOT ABOVE STACK HEIGHT", "NOT A VALID"})
    EXPECT_EQ(run.console.find(refusal), std::string::npos) << refusal;
  EXPECT_NE(run.console.find("Stop - Program terminated."), std::string::npos);

  // A point or flare source asked no fumigation question leaves its last
  // line, the second "N", unread.
  const bool stack = a.Lines[1] == "P" || a.Lines[1] == "F";
  if (stack) {
    EXPECT_EQ(a.Lines[a.Lines.size() - 2], "N");
    EXPECT_EQ(a.Lines.back(), "N");
  }
  const bool fumigation =
      run.console.find("DO YOU WISH TO MAKE A FUMIGATION CALCULATION?") != std::string::npos;
  const size_t unread = stack && !fumigation ? 1 : 0;
  std::vector<std::string> echo = Records(run.file("TOLVAN.DAT"));
  ASSERT_EQ(echo.size() + unread, a.Lines.size()) << run.file("TOLVAN.DAT");
  EXPECT_EQ(echo[0].substr(0, 23), "TOLVAN3 Input File for ");
  EXPECT_EQ(echo[1].substr(0, 1), a.Lines[1]);
  const double hs = c.src.SourceType == kFlareSource
                        ? FlareReleaseHeight(c.src.FlareHeight, c.src.HeatRelease)
                    : c.src.SourceType == kPointSource  ? c.src.StackHeight
                    : c.src.SourceType == kVolumeSource ? c.src.VolumeHeight
                                                        : 1e30;
  for (size_t i = 2; i < echo.size(); ++i) ExpectEchoOf(a.Lines[i], echo[i], i, hs);

  const std::string& report = run.file("TOLVAN.OUT");
  EXPECT_EQ(Count(report, "*** TOLVAN AUTOMATED DISTANCES ***"), c.autoPasses);
  EXPECT_EQ(Count(report, "*** TOLVAN DISCRETE DISTANCES ***"), c.discretePasses);
  EXPECT_EQ(Count(report, "*VALLEY 24-HR CALCS*") > 0, c.complex);
  EXPECT_EQ(Count(report, "*** SUMMARY OF TOLVAN MODEL RESULTS ***"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Projects, AnswersDriveTheModel, ::testing::ValuesIn(Cases()),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
