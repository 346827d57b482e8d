/*
 * Takes a project fixture that passes the check, changes a setting or a few, runs the check and
 * compares the message of the failure, or expects none. Grid cells and environment settings go in
 * as text through In, while the sources carry numbers. The check also writes to the project: it
 * trims names in place and fills the parsed distance tables, so each case starts from a fresh
 * fixture. Several cases rest on the rule that a bound is applied to the value after rounding to
 * 32 bits, not to the text as typed.
 */
#include "project/validation.h"

#include <functional>
#include <gtest/gtest.h>

#include "project/check_fixture.h"
#include "text/number.h"

namespace fe {
namespace {

using testing::Project;

TEST(CheckProject, AValidProjectPassesAndFillsTheDistanceTables) {
  Project p;
  p.In.AutoRows = {{"0", "10", "1000"}, {"0", "1000", "5000"}};  // touching ranges pass
  p.In.DiscreteRows = {{"0", "100"}, {"5", "0"}};                // distance 0 passes
  EXPECT_FALSE(p.Check());
  EXPECT_EQ(p.SourceCount, 2);
  EXPECT_EQ(p.PollutantCount, 2);
  // The parsed tables count from 1 and the input rows from 0, so Autos[2] holds AutoRows[1], and
  // Discretes[1] holds DiscreteRows[0].
  EXPECT_EQ(p.Autos[2].MinDistance, 1000);
  EXPECT_EQ(p.Autos[2].MaxDistance, 5000);
  EXPECT_EQ(p.Discretes[1].Distance, 100);
  EXPECT_EQ(p.Discretes[2].RelHeight, 5);
}

// A bound that protects a model answer holds for the 32-bit value the model
// will read, worked out by hand: 1E-50 is 0 in 32 bits, 1E-40 a tiny value
// above 0, 1E-40 g/s over 1000 x 1000 m is 1E-46, 0 in 32 bits; 372.3 is held
// as 372.29998779, so 3723 over it is 10.0000003; 100000.001 is held as
// 100000, 100000.01 as 100000.0078; 3.0000001 as 3, 3.0000002 as 3.00000024;
// 0.99999999 as 1.
TEST(CheckProject, BoundsAreComparedOnTheValueTheModelHolds) {
  // Each helper returns a change to be applied later, inside the loop. The values are captured by
  // copy because the helper's own parameters are gone by then. The source type has to be set as
  // well, since the area fields of a source of another type are not checked.
  auto area = [](double length, double width) {
    return [length, width](Project& p) {
      p.Sources[1].SourceType = "面源";
      p.Sources[1].AreaLength = length;
      p.Sources[1].AreaWidth = width;
    };
  };
  // Joins two changes into one and runs them in the order given. Both functions are held by copy,
  // so temporaries can be passed in.
  auto then = [](std::function<void(Project&)> a, std::function<void(Project&)> b) {
    return [a, b](Project& p) {
      a(p);
      b(p);
    };
  };
  auto rate = [](const char* v) { return [v](Project& p) { p.In.Rates[0][0] = v; }; };
  // Stability counts from 0 for class A, which allows at most 3 m/s. Mode 2 is needed for the
  // limit to be tested, because mode 1 ignores the 10 m wind.
  auto classA = [](const char* v) {
    return [v](Project& p) {
      p.In.Env.MetMode = 2;
      p.In.Env.Stability = 0;
      p.In.Env.WindSpeed10m = v;
    };
  };
  // The kg/h case shows that the bound holds after the conversion to g/s: 1e-45 alone would round
  // to the smallest 32-bit value, about 1.4e-45, but divided by 3.6 it is about 2.8e-46, which
  // rounds to 0 and fails. The area pair 372.3 and 3723 is tried both ways round because the ratio
  // is limited in both directions.
  const struct {
    const char* what;
    std::function<void(Project&)> change;
    std::string message;  // "": passes
  } cases[] = {
      {"rate 1E-50", rate("1E-50"), "污染物排放速率无效！"},
      {"rate 1E-40", rate("1E-40"), ""},
      {"rate 1e-45 kg/h", then(rate("1e-45"), [](Project& p) { p.In.Env.EmissionUnit = "kg/h"; }),
          "污染物排放速率无效！"},
      {"area rate 1E-40 over 1000 x 1000 m", then(area(1000, 1000), rate("1E-40")),
          "污染物排放速率无效！"},
      {"area 372.3 x 3723", area(372.3, 3723), "面源长度与宽度比不得大于10！"},
      {"area 3723 x 372.3", area(3723, 372.3), "面源长度与宽度比不得大于10！"},
      {"area 100 x 1000", area(100, 1000), ""},
      {"exit velocity 1E-50", [](Project& p) { p.Sources[1].ExitVelocity = 1e-50; },
          "烟气排放速率无效！"},
      {"exit velocity 1E-40", [](Project& p) { p.Sources[1].ExitVelocity = 1e-40; }, ""},
      {"stack diameter 1E-50", [](Project& p) { p.Sources[1].StackDiameter = 1e-50; },
          "排气筒出口内径无效！"},
      {"discrete distance 100000.001", [](Project& p) { p.In.DiscreteRows[0][1] = "100000.001"; },
          ""},
      {"discrete distance 100000.01", [](Project& p) { p.In.DiscreteRows[0][1] = "100000.01"; },
          "离散距离距离无效！"},
      {"class A wind 3.0000001", classA("3.0000001"), ""},
      {"class A wind 3.0000002", classA("3.0000002"), "A稳定度下，风速应小于等于3m/s！"},
      {"building height 0.99999999", [](Project& p) { p.In.Env.BuildingHeight = "0.99999999"; },
          ""},
  };
  for (const auto& c : cases) {
    Project p;
    c.change(p);
    const auto f = p.Check();
    // A pass is turned into the empty string, so one comparison covers both outcomes, and a wrong
    // result prints the message that was given.
    EXPECT_EQ(f ? f->Message : "", c.message) << c.what;
  }
}

TEST(CheckProject, PassesTheBoundaryValues) {
  std::vector<std::pair<const char*, std::function<void(Project&)>>> passing = {
      {"case-different names",
          [](Project& p) {
            // Names that differ only in case are different names, so this is no duplicate.
            p.Sources[1].Name = "a";
            p.Sources[2].Name = "A";
          }},
      {"other type's fields are not checked", [](Project& p) { p.Sources[1].AreaLength = -5; }},
      {"area ratio 0.1 and angle 360",
          [](Project& p) {
            // The type comes first in importance here: with another type the length, width and
            // angle below would not be looked at, and the case would pass without testing
            // anything. 10 over 100 is the lowest ratio allowed, 0.1.
            p.Sources[1].SourceType = "面源";
            p.Sources[1].AreaLength = 10;
            p.Sources[1].AreaWidth = 100;
            p.Sources[1].AreaAngle = 360;
          }},
      {"area ratio 10",
          [](Project& p) {
            p.Sources[1].SourceType = "面源";
            p.Sources[1].AreaLength = 1000;
            p.Sources[1].AreaWidth = 100;
          }},
      {"boundary 0 and 25000",
          [](Project& p) {
            // Both ends of the range belong to it, and the two sources take one end each.
            p.Sources[1].BoundaryDistance = 0;
            p.Sources[2].BoundaryDistance = 25000;
          }},
      {"rate 0 counts as given",
          [](Project& p) {
            // A typed 0 is accepted, unlike 1E-50 in the test above, which is typed as more than 0
            // but becomes 0 in 32 bits. Every row and every column here still keeps one rate above
            // 0.
            p.In.Rates = {{"0", "1"}, {"2", "0"}};
          }},
      {"temperature bounds", [](Project& p) { p.In.Env.AmbientTemp = "-60"; }},
      {"mean wind 20", [](Project& p) { p.In.Env.MeanWindSpeed5y = "20"; }},
      {"met mode 0 ignores the anemometer",
          [](Project& p) {
            p.In.Env.MetMode = 0;
            // The same field with an unusable number fails in the typed field test below, so the
            // pass here comes from the mode alone.
            p.In.Env.AnemometerHeight = "abc";
          }},
      {"met mode 1 ignores the 10 m wind",
          [](Project& p) {
            p.In.Env.MetMode = 1;
            p.In.Env.WindSpeed10m = "";
          }},
      {"class E at 5",
          [](Project& p) {
            p.In.Env.MetMode = 2;
            p.In.Env.Stability = 4;
            p.In.Env.WindSpeed10m = "5";
          }},
      {"wind 1 in class A",
          [](Project& p) {
            // Stability is not set in this case, so it is class A only as long as the fixture
            // starts with index 0.
            p.In.Env.MetMode = 2;
            p.In.Env.WindSpeed10m = "1";
          }},
      {"building 1 with downwash off", [](Project& p) { p.In.Env.BuildingHeight = "1"; }},
      {"skipped automated table",
          [](Project& p) {
            p.In.Env.SkipAuto = true;
            // The cells are left empty on purpose: with the table in use they hold no numbers, so
            // only the skip flag can let them pass.
            p.In.AutoRows = {{"", "", ""}};
          }},
      {"skipped discrete table",
          [](Project& p) {
            p.In.Env.SkipDiscrete = true;
            p.In.DiscreteRows = {{"", ""}};
          }},
      {"equal heights",
          [](Project& p) {
            // Rows at the same height may leave a gap, here from 1000 to 2000 m, just as they may
            // touch.
            p.In.AutoRows = {{"5", "10", "1000"}, {"5", "2000", "5000"}};
          }},
  };
  for (auto& [what, change] : passing) {
    Project p;
    change(p);
    auto f = p.Check();
    EXPECT_FALSE(f) << what << ": " << (f ? f->Message : "");
  }
}

// The typed fields are numbers as the model reads them: its "D" exponent is
// one, and a value beyond the 32-bit range, which the model would ask for
// again, is none, also where only a lower bound is checked.
TEST(CheckProject, TypedFieldsAreNumbersAsTheModelReadsThem) {
  struct Field {
    const char* what;
    std::function<void(Project&, const std::string&)> set;
    std::string message;
    // clang-format off
  } fields[] = {
      {"standard", [](Project& p, const std::string& v) { p.In.Standards[1] = v; }, "污染物标准无效！"},
      // clang-format on
      {"rate", [](Project& p, const std::string& v) { p.In.Rates[1][1] = v; },
          "污染物排放速率无效！"},
      {"receptor height", [](Project& p, const std::string& v) { p.In.Env.ReceptorHeight = v; },
          "预测点离地高度无效！"},
      {"building height", [](Project& p, const std::string& v) { p.In.Env.BuildingHeight = v; },
          "建筑物高度不可小于1m！"},
      {"building minimum", [](Project& p, const std::string& v) { p.In.Env.BuildingMinDim = v; },
          "建筑物最近距离不可小于1m！"},
      {"building maximum", [](Project& p, const std::string& v) { p.In.Env.BuildingMaxDim = v; },
          "建筑物最远距离不可小于1m！"},
      {"anemometer height", [](Project& p, const std::string& v) { p.In.Env.AnemometerHeight = v; },
          "测风高度无效！"},
      {"relative height", [](Project& p, const std::string& v) { p.In.AutoRows[0][0] = v; },
          "相对高度无效！"},
      {"discrete height", [](Project& p, const std::string& v) { p.In.DiscreteRows[0][0] = v; },
          "离散距离相对高度无效！"},
  };
  for (const Field& f : fields) {
    // The largest 32-bit value is about 3.4028e38, so 3.5e38 lies just above it. All four texts
    // fit a double and lie far above every lower bound, so a check that only compared the double
    // with its minimum would let them through.
    for (const char* beyond : {"3.5e38", "1e39", "1D39", "1e300"}) {
      Project p;
      f.set(p, beyond);
      auto failure = p.Check();
      // This has to be an ASSERT, since the next line reads the message through the result.
      ASSERT_TRUE(failure) << f.what << " " << beyond;
      EXPECT_EQ(failure->Message, f.message) << f.what << " " << beyond;
    }
    // All four spell 15, a value inside the bounds of every field listed. They cover both cases of
    // the "D" exponent, a leading plus and a decimal point with no digit after it.
    for (const char* taken : {"1.5D1", "1.5d+1", "+15.", "1.5E1"}) {
      Project p;
      f.set(p, taken);
      auto failure = p.Check();
      EXPECT_FALSE(failure) << f.what << " " << taken << ": " << (failure ? failure->Message : "");
    }
  }
  // The values read from the grids are the decimals typed.
  Project p;
  // Worked out: 1D1 is 10, 2.5d4 is 25000, 5D-1 is 0.5 and 1.D2 is 100.
  p.In.AutoRows = {{"0", "1D1", "2.5d4"}};
  p.In.DiscreteRows = {{"5D-1", "1.D2"}};
  EXPECT_FALSE(p.Check());
  EXPECT_EQ(p.Autos[1].MinDistance, 10);
  EXPECT_EQ(p.Autos[1].MaxDistance, 25000);
  EXPECT_EQ(p.Discretes[1].RelHeight, 0.5);
  EXPECT_EQ(p.Discretes[1].Distance, 100);
}

TEST(CheckProject, TrimsNamesAlsoWhenALaterCheckFails) {
  Project p;
  p.Sources[1].Name = "  烟囱 ";
  p.In.PollutantNames = {" SO2 ", "NO2\t"};
  // The temperature is the one setting that fails. Names trimmed in spite of it show that the
  // trimming does not depend on the check succeeding, so callers see the changed names after a
  // failure too.
  p.In.Env.AmbientTemp = "x";
  auto f = p.Check();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Message, "环境气温无效！");
  EXPECT_EQ(p.Sources[1].Name, "烟囱");
  EXPECT_EQ(p.In.PollutantNames, (std::vector<std::string>{"SO2", "NO2"}));
}

TEST(CheckProject, AFailedRowLeavesEarlierRowsParsedAndLaterOnesAlone) {
  Project p;
  // 777 occurs in none of the rows, so finding it afterwards proves that the third entry was not
  // written.
  p.Autos[3].MaxDistance = 777;
  p.In.AutoRows = {{"0", "10", "1000"}, {"1", "x", "5000"}, {"2", "6000", "7000"}};
  auto f = p.Check();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Message, "最小距离无效！");
  EXPECT_EQ(p.Autos[1].MaxDistance, 1000);
  // The unreadable minimum is stored as kNoNumber before the check stops, so after a failure the
  // tables are a mix: row 1 parsed, row 2 partly marked, row 3 with its old content.
  EXPECT_EQ(p.Autos[2].MinDistance, kNoNumber);
  EXPECT_EQ(p.Autos[3].MaxDistance, 777);
}

}  // namespace
}  // namespace fe
