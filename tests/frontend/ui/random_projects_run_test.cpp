// A seeded campaign over random projects that the check passes: every source
// type, every emission unit, both settings, every choice of meteorology,
// downwash, rows above the stack (complex terrain), skipped tables, rates of
// 0 and empty rates, numbers typed in every form the reading takes. Each
// project is opened in the form from its file and run by the real model;
// every answers file the form writes must be taken by the model exactly
// (dialogue_check.h); then the project is saved by the form, opened again on
// a fresh form and run a second time, and every result grid must come out
// the same.
#include <QApplication>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <set>

#include "dialogue_form_test.h"
#include "main_form.h"
#include "project/project_file.h"
#include "text/number.h"
#include "text/number_form.h"

namespace fe::testing {
namespace {

namespace fs = std::filesystem;
using ui::MainForm;

class Random {
 public:
  explicit Random(uint32_t seed) : gen_(seed) {}
  double Real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(gen_); }
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }
  bool Chance(double p) { return Real(0, 1) < p; }
  template <typename T>
  const T& Pick(const std::vector<T>& v) {
    return v[static_cast<size_t>(Int(0, static_cast<int>(v.size()) - 1))];
  }

 private:
  std::mt19937 gen_;
};

// A value rounded to `decimals` places, so that it is a short decimal.
double Round(double v, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(v * scale) / scale;
}

// The value as a user may type it: plainly, with a plus sign, with an "E" or
// a "D" exponent.
std::string Typed(Random& r, double v) {
  const std::string plain = GeneralNumber(v);
  switch (r.Int(0, 5)) {
    case 0: return v < 0 ? plain : "+" + plain;
    case 1: return GeneralNumber(v * 10) + "E-1";
    case 2: return GeneralNumber(v * 100) + "D-2";
    default: return plain;
  }
}

Source RandomSource(Random& r, int n) {
  Source s = NewSource(n);
  s.Name = "源" + std::to_string(n);
  s.SourceType = r.Pick<std::string>({kPointSource, kFlareSource, kAreaSource, kVolumeSource});
  s.BoundaryDistance = Round(r.Real(0, 800), 0);
  s.StackHeight = Round(r.Real(5, 90), 1);
  s.StackDiameter = Round(r.Real(0.3, 3), 2);
  s.ExitVelocity = Round(r.Real(2, 25), 1);
  s.GasTemp = Round(r.Real(30, 250), 0);
  s.FlareHeight = Round(r.Real(5, 70), 1);
  s.HeatRelease = Round(r.Real(1000, 500000), 0);
  s.AreaHeight = Round(r.Real(0, 12), 1);
  s.AreaLength = Round(r.Real(10, 150), 0);
  s.AreaWidth = Round(s.AreaLength / r.Real(0.2, 5), 0);
  s.VolumeHeight = Round(r.Real(1, 25), 1);
  s.SigmaY0 = Round(r.Real(1, 15), 4);
  s.SigmaZ0 = Round(r.Real(0.5, 10), 4);
  return s;
}

ProjectFileData RandomProject(Random& r) {
  ProjectFileData p = NewProjectValues();
  p.ProjectName = "随机项目";
  Environment& e = p.Env;
  e.EmissionUnit = r.Pick<std::string>({"g/s", "kg/h", "t/a"});
  e.Rural = r.Chance(0.5);
  e.AmbientTemp = Typed(r, Round(r.Real(-20, 40), 1));
  e.ReceptorHeight = r.Chance(0.7) ? "0" : Typed(r, Round(r.Real(0, 3), 1));
  e.Downwash = r.Int(0, 1);
  e.BuildingHeight = Typed(r, Round(r.Real(5, 40), 0));
  e.BuildingMinDim = Typed(r, Round(r.Real(5, 60), 0));
  e.BuildingMaxDim = Typed(r, Round(r.Real(5, 60), 0));
  e.MeanWindSpeed5y = Typed(r, Round(r.Real(0.5, 8), 1));
  e.MetMode = r.Int(-1, 2);
  e.Stability = r.Int(0, 5);
  if (e.MetMode == 2) {
    const double limits[] = {3, 5, 10, 20, 5, 4};
    e.WindSpeed10m = Typed(r, Round(r.Real(1, limits[e.Stability]), 1));
  }
  e.SkipAuto = r.Chance(0.15);
  e.SkipDiscrete = r.Chance(0.15);

  const int sources = r.Int(1, 3), pollutants = r.Int(1, 2);
  p.Sources.clear();
  for (int n = 1; n <= sources; ++n) p.Sources.push_back(RandomSource(r, n));
  const std::vector<std::pair<std::string, std::string>> presets = {{"SO2", "0.5"}, {"TSP", "0.9"},
      {"PM10", "0.45"}, {"NO2", "0.24"}, {"HCl", "0.05"}, {"H2S", "0.01"}, {"NH3", "0.2"},
      {"Cl2", "0.1"}};
  const int first = r.Int(0, 7);
  p.Pollutants.clear();
  for (int c = 0; c < pollutants; ++c) {
    const auto& [name, standard] = presets[static_cast<size_t>((first + c * 3) % 8)];
    PollutantColumn col{name, standard, {}};
    for (int n = 0; n < sources; ++n) {
      const int kind = r.Int(0, 9);
      col.Rates.push_back(kind == 0 ? "0" : kind == 1 ? "" : Typed(r, Round(r.Real(0.01, 30), 2)));
    }
    p.Pollutants.push_back(col);
  }
  // Every source and every pollutant keeps at least one rate.
  for (int n = 0; n < sources; ++n) {
    bool any = false;
    for (const auto& col : p.Pollutants) any = any || !col.Rates[size_t(n)].empty();
    if (!any) p.Pollutants[0].Rates[size_t(n)] = "1.5";
  }
  for (auto& col : p.Pollutants) {
    bool any = false;
    for (const auto& rate : col.Rates) any = any || !rate.empty();
    if (!any) col.Rates[0] = "2";
  }

  // Automated ranges in rising order, heights that do not fall.
  p.AutoRows.clear();
  double height = r.Chance(0.6) ? 0 : Round(r.Real(0, 10), 0), min = Round(r.Real(10, 200), 0);
  for (int k = r.Int(1, 2); k > 0; --k) {
    const double max = min + Round(r.Real(500, 6000), 0);
    p.AutoRows.push_back({Typed(r, height), Typed(r, min), Typed(r, max)});
    height += Round(r.Real(0, 10), 0);
    min = max;
  }
  // Discrete rows, some of them high above the stacks: complex terrain.
  p.DiscreteRows.clear();
  for (int k = r.Int(1, 4); k > 0; --k) {
    const double h = r.Chance(0.3) ? Round(r.Real(20, 160), 0) : Round(r.Real(0, 15), 0);
    p.DiscreteRows.push_back({Typed(r, h), Typed(r, Round(r.Real(50, 8000), 0))});
  }
  return p;
}

using RandomProjectsRun = DialogueCheckedFormTest;

// What a run shows: the result grid of every source, the statistics, the
// protection distances.
std::vector<Table> ResultGrids(MainForm& f) {
  std::vector<Table> grids;
  for (int i = 0; i < f.ComboBox3->count(); ++i) {
    f.ComboBox3->SetItemIndex(i);
    f.ComboBox3Change();
    grids.push_back(f.StringGrid5->Cells());
  }
  grids.push_back(f.StringGrid6->Cells());
  grids.push_back(f.StringGrid7->Cells());
  return grids;
}

std::vector<Table> OpenAndRun(MainForm& f, const std::string& file, bool& ok) {
  f.LoadProject(file);
  f.suiButton9Click();
  ok = f.ResultsReady != 0;
  f.suiButton13Click();
  return ResultGrids(f);
}

TEST_F(RandomProjectsRun, EveryAnswersFileIsTakenExactlyAndASavedProjectRunsTheSame) {
  const char* count = std::getenv("TOLVAN3_RANDOM_PROJECTS");
  const int projects = count ? std::atoi(count) : 100;
  Random r(20110124);
  int types[4] = {}, units = 0, complexRows = 0;
  std::set<std::string> unitsSeen;
  for (int k = 1; k <= projects; ++k) {
    const ProjectFileData p = RandomProject(r);
    SCOPED_TRACE("project " + std::to_string(k) + "\n" + SerializeProject(p));
    for (const Source& s : p.Sources)
      for (int t = 0; t < 4; ++t)
        if (s.SourceType == std::vector<std::string>{
                                kPointSource, kFlareSource, kAreaSource, kVolumeSource}[size_t(t)])
          ++types[t];
    unitsSeen.insert(p.Env.EmissionUnit);
    for (const auto& row : p.DiscreteRows)
      if (TextToNumber(row.Height) >= 20) ++complexRows;

    const std::string first = ExeDir() + "random.tvmd", saved = ExeDir() + "saved.tvmd";
    e2e::write_file(first, SerializeProject(p));
    bool ran = false;
    MainForm& f = Fresh();
    const std::vector<Table> once = OpenAndRun(f, first, ran);
    ASSERT_TRUE(dialogs.MessageTexts().empty()) << dialogs.MessageTexts()[0];
    ASSERT_TRUE(ran);
    ASSERT_TRUE(f.SaveProject(saved));

    MainForm& g = Fresh();
    const std::vector<Table> twice = OpenAndRun(g, saved, ran);
    ASSERT_TRUE(dialogs.MessageTexts().empty()) << dialogs.MessageTexts()[0];
    ASSERT_TRUE(ran);
    EXPECT_EQ(once, twice);
  }
  units = static_cast<int>(unitsSeen.size());
  // The campaign reaches what it is meant to reach.
  for (int t = 0; t < 4; ++t) EXPECT_GT(types[t], 0) << "source type " << t;
  EXPECT_EQ(units, 3);
  EXPECT_GT(complexRows, 0);
  EXPECT_GT(real.Runs(), 2 * projects);
}

}  // namespace
}  // namespace fe::testing
