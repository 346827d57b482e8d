// The two protection pages driven from their buttons: the protection
// distance run with the real TOLVAN3 behind the form, and the health
// protection distance from the form's own data.
//
// Expected values of the protection run come from an independent scan of the
// kept reports (fixed columns, report_scan.h), with the shares worked out in
// integer decimal arithmetic from the printed concentrations; those of the
// health distance from a formula and a bisection written again below.
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/stat.h>

#include "form_fixture.h"
#include "platform/files.h"
#include "platform/test_folder.h"
#include "project/project_file.h"
#include "run/report_scan.h"
#include "text/gbk.h"

namespace fe::testing {
namespace {

namespace fs = std::filesystem;
using ui::MainForm;

// A number as the grids write it in general form: no trailing zeros, no point
// for whole numbers (the values here have at most a few decimals).
std::string General(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.10f", v);
  std::string s = buf;
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

// A value with two decimals, rounded half away from zero on the double's
// exact value: a double times 100 is exact in the 64-bit mantissa of long
// double, and roundl rounds halves away from zero.
std::string TwoDecimals(double v) {
  const long long hundredths = std::llroundl(static_cast<long double>(v) * 100);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s%lld.%02lld", hundredths < 0 ? "-" : "",
      std::llabs(hundredths) / 100, std::llabs(hundredths) % 100);
  return buf;
}

// The share of the standard in percent: Conc (ug/m3) / Standard (mg/m3) / 10.
std::string ShareText(double conc, double standard) { return TwoDecimals(conc / standard / 10); }

// The protection distance as its meaning: E is the furthest point above the
// standard (a receptor or the summary maximum); the distance is the first
// receptor beyond E, E itself when none lies beyond, 0 when nothing exceeds.
double ExpectedProtection(const std::vector<MyRecord>& points, double standard) {
  double E = 0;
  bool any = false;
  for (const MyRecord& p : points)
    if (p.Conc / 1000 > standard) {
      E = std::max(E, p.Distance);
      any = true;
    }
  if (!any) return 0;
  double next = -1;
  for (const MyRecord& p : points)
    if (p.Method == kMethodSimple && p.Distance > E && (next < 0 || p.Distance < next))
      next = p.Distance;
  return next < 0 ? E : next;
}

struct Emission {
  std::string Pollutant;
  std::string Standard;
  std::vector<std::string> Rates;  // per source
};

ProjectFileData Project(const std::vector<Source>& sources, const std::vector<Emission>& emissions,
    const std::string& unit = "g/s", const std::string& meanWind = "3.1") {
  ProjectFileData d;
  d.ProjectName = "防护距离";
  d.Env.EmissionUnit = unit;
  d.Env.MeanWindSpeed5y = meanWind;
  d.Sources = sources;
  for (const Emission& e : emissions) d.Pollutants.push_back({e.Pollutant, e.Standard, e.Rates});
  d.AutoRows = {{"0", "10", "5000"}};
  d.DiscreteRows = {{"0", "100"}};
  return d;
}

Source Area(int n, const std::string& name, double length, double width) {
  Source s = NewSource(n);
  s.Name = name;
  s.SourceType = kAreaSource;
  s.AreaHeight = 2;
  s.AreaLength = length;
  s.AreaWidth = width;
  return s;
}

Source Volume(int n, const std::string& name, double length, double width) {
  Source s = NewSource(n);
  s.Name = name;
  s.SourceType = kVolumeSource;
  s.VolumeHeight = 5;
  s.VolumeLength = length;
  s.VolumeWidth = width;
  s.SigmaY0 = length / 4.3;
  s.SigmaZ0 = 5 / 2.15;
  return s;
}

Source Point(int n, const std::string& name) {
  Source s = NewSource(n);
  s.Name = name;
  return s;
}

class ProtectionForm : public FormTest {
 protected:
  // The project opened in the form as a file is.
  void Open(MainForm& f, const ProjectFileData& d) {
    const std::string path = ExeDir() + "project.tvmd";
    ASSERT_TRUE(WriteFileAtomically(path, SerializeProject(d)));
    f.LoadProject(path);
    ASSERT_EQ(f.SourceCount, static_cast<int>(d.Sources.size()));
    ASSERT_EQ(f.PollutantCount, static_cast<int>(d.Pollutants.size()));
  }
};

// The colour at the middle of the right half of a cell in a picture of the
// grid's cells, away from the text drawn at its left.
QRgb CellColour(const QImage& img, ui::StringGrid* grid, int col, int row) {
  const QRect r = grid->visualRect(grid->model()->index(row, col));
  return img.pixel(r.right() - 4, r.center().y());
}

TEST_F(ProtectionForm, RunOverAreaVolumeAndPointSources) {
  UseRealModel();
  MainForm& f = Start();
  const std::vector<Source> sources = {
      Area(1, "面源1", 60, 30), Point(2, "点源2"), Volume(3, "体源3", 20, 20)};
  // SO2 well above the standard near the sources, NO2 far below it; the
  // volume source emits no NO2.
  const std::vector<Emission> emissions = {
      {"SO2", "0.5", {"2", "2", "0.2"}}, {"NO2", "0.2", {"0.0001", "2", "0"}}};
  Open(f, Project(sources, emissions));
  f.MainPageControl1->SetActivePageIndex(0);

  f.suiButton14->click();  // the button on the sources page

  ASSERT_TRUE(dialogs.MessageTexts().empty()) << dialogs.MessageTexts().front();
  EXPECT_EQ(f.MainPageControl1->ActivePageIndex(), 3);
  EXPECT_EQ(f.RzPageControl1->ActivePageIndex(), 4);
  EXPECT_TRUE(f.MainPageControl1->isEnabled());
  EXPECT_FALSE(f.RzStatusBar1->isVisible());
  EXPECT_EQ(f.RzProgressBar1->value(), 100);
  EXPECT_TRUE(f.AEPDReady);
  // The point source is not run; the volume source only for its SO2.
  ASSERT_EQ(real.Requests.size(), 3u);

  // The kept reports, read again by the independent scan.
  struct Column {
    std::string title;
    std::vector<MyRecord> points;
    double standard;
  };
  std::vector<Column> columns;
  for (const auto& [source, pollutant, standard] :
      {std::tuple{"面源1", "SO2", 0.5}, {"面源1", "NO2", 0.2}, {"体源3", "SO2", 0.5}}) {
    const std::string kept = ExeDir() + "TOLVAN3/result/" + source + "_" + pollutant + ".out";
    ASSERT_TRUE(fs::exists(kept)) << kept;
    Column c{std::string(source) + "_" + pollutant, PointsOf(ScanReport(ReadFile(kept), true)),
        standard};
    columns.push_back(c);
  }
  EXPECT_FALSE(fs::exists(ExeDir() + "TOLVAN3/result/点源2_SO2.out"));

  ui::StringGrid* g = f.StringGrid7;
  ASSERT_EQ(g->ColCount(), 2 + 3);
  ASSERT_EQ(g->RowCount(), 111);
  EXPECT_EQ(g->Cell(0, 0), "序号");
  EXPECT_EQ(g->Cell(1, 0), "距离(m)");
  EXPECT_EQ(g->Cell(1, 1), "防护距离(m)");
  EXPECT_EQ(g->Cell(1, 2), "最大值");
  for (int r = 1; r <= 110; ++r) ASSERT_EQ(g->Cell(0, r), std::to_string(r));

  double largest = 0;
  for (size_t k = 0; k < columns.size(); ++k) {
    const Column& c = columns[k];
    const int col = static_cast<int>(k) + 2;
    SCOPED_TRACE(c.title);
    EXPECT_EQ(g->Cell(col, 0), c.title);
    std::vector<MyRecord> receptors;
    const MyRecord* max = nullptr;
    for (const MyRecord& p : c.points) {
      if (p.Method == kMethodSimple) receptors.push_back(p);
      if (p.Method == kMethodSimpleMax) max = &p;
    }
    ASSERT_EQ(receptors.size(), 108u);
    ASSERT_NE(max, nullptr);
    std::stable_sort(receptors.begin(), receptors.end(),
        [](const MyRecord& a, const MyRecord& b) { return a.Distance < b.Distance; });
    EXPECT_EQ(
        g->Cell(col, 2), ShareText(max->Conc, c.standard) + "%(" + General(max->Distance) + "m)");
    for (int r = 0; r < 108; ++r) {
      EXPECT_EQ(g->Cell(1, r + 3), General(receptors[r].Distance)) << "row " << r + 3;
      EXPECT_EQ(g->Cell(col, r + 3), ShareText(receptors[r].Conc, c.standard) + "%")
          << "row " << r + 3;
    }
    const double protection = ExpectedProtection(c.points, c.standard);
    EXPECT_EQ(g->Cell(col, 1), General(protection));
    largest = std::max(largest, protection);
    // The fixture means what it says: SO2 exceeds, NO2 does not.
    EXPECT_EQ(protection > 0, c.title.find("SO2") != std::string::npos);
  }
  ASSERT_GT(largest, 0);
  EXPECT_EQ(f.RzMemo3->Lines(), (QStringList{"大气环境防护距离", "建议距离（距面源中心）",
                                    QString::fromStdString(General(largest) + "米")}));

  // The memo of the method keeps its fixed lines.
  EXPECT_EQ(f.RzMemo4->Lines().size(), 15);
  EXPECT_EQ(f.RzMemo4->Lines().front(), "1、计算选项： ");
}

// The painter: while the run's records are ready, a share of at least 100 %
// outside the selection is filled red with its text again in black; the
// maximum's title is drawn again in red.
TEST_F(ProtectionForm, SharesOfAtLeastTheStandardAreRed) {
  UseRealModel();
  MainForm& f = Start();
  ui::StringGrid* g = f.StringGrid7;
  f.RzPageControl1->SetActivePageIndex(4);
  // Before any run nothing is painted over.
  g->SetColCount(3);
  g->SetRowCount(8);
  g->SetCell(2, 3, "150.00%");
  QImage before = g->viewport()->grab().toImage();
  EXPECT_NE(CellColour(before, g, 2, 3), qRgb(255, 0, 0));

  Open(f, Project({Area(1, "面源1", 60, 30)}, {{"SO2", "0.5", {"2"}}}));
  f.suiButton13->click();
  ASSERT_TRUE(dialogs.MessageTexts().empty()) << dialogs.MessageTexts().front();
  ASSERT_TRUE(f.AEPDReady);
  ASSERT_EQ(g->ColCount(), 3);
  g->SetSelection({2, 9, 2, 9});
  const struct {
    int row;
    const char* text;
    bool red;
  } cases[] = {
      {3, "100.00%", true},
      {4, "99.99%", false},
      {5, "100.00%(37m)", true},
      {6, "99.99%(37m)", false},
      {7, "100", true},
      {8, "abc%", false},
      {9, "250.00%", false},  // selected
      {10, "1000.5%", true},
      {11, "", false},
  };
  for (const auto& c : cases) g->SetCell(2, c.row, c.text);
  QImage img = g->viewport()->grab().toImage();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CellColour(img, g, 2, c.row) == qRgb(255, 0, 0), c.red);
    if (!c.red) continue;
    // The text is drawn again in black on the red.
    const QRect r = g->visualRect(g->model()->index(c.row, 2));
    int black = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) black += img.pixel(x, y) == qRgb(0, 0, 0);
    EXPECT_GT(black, 5);
  }
  // "最大值" in red; the distances beside it are not.
  auto redPixels = [&](int col, int row) {
    const QRect r = g->visualRect(g->model()->index(row, col));
    int red = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor px = img.pixelColor(x, y);
        red += px.red() > 150 && px.green() < 100 && px.blue() < 100;
      }
    return red;
  };
  ASSERT_EQ(g->Cell(1, 2), "最大值");
  EXPECT_GT(redPixels(1, 2), 5);
  EXPECT_EQ(redPixels(1, 3), 0);
}

// A failed run tells which step and file failed, gives the form back and
// marks the records as unready.
TEST_F(ProtectionForm, FailedRunIsReportedAndClearsTheFlag) {
  fs::create_directories(ExeDir() + "TOLVAN3/result");  // no model program
  runner.OnRun = [this](const ModelRunRequest&) {
    runner.Outcomes.push_back({ModelRunStatus::NotStarted, -1, "No such file or directory"});
  };
  MainForm& f = Start();
  Open(f, Project({Area(1, "面源1", 60, 30)}, {{"SO2", "0.5", {"2"}}}));
  f.suiButton16->click();
  ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
  EXPECT_NE(dialogs.MessageTexts()[0].find(ExeDir() + "TOLVAN3/TOLVAN3"), std::string::npos)
      << dialogs.MessageTexts()[0];
  EXPECT_FALSE(f.AEPDReady);
  EXPECT_TRUE(f.MainPageControl1->isEnabled());
  EXPECT_FALSE(f.RzStatusBar1->isVisible());
  EXPECT_EQ(f.RzPageControl1->ActivePageIndex(), 4);
}

// A run that fails after its first model run (the second model ends with a
// non-zero status, its input cut short) leaves nothing of the run before it
// on view: the grid and its description are emptied.
TEST_F(ProtectionForm, ARunThatFailsPartWayLeavesNoEarlierResultOnView) {
  UseRealModel();
  MainForm& f = Start();
  Open(f, Project({Area(1, "面源1", 60, 30), Volume(2, "体源2", 20, 20)},
              {{"SO2", "0.5", {"2", "0.2"}}}));
  f.suiButton13->click();
  ASSERT_TRUE(dialogs.MessageTexts().empty()) << dialogs.MessageTexts().front();
  ASSERT_EQ(f.StringGrid7->ColCount(), 4);
  ASSERT_FALSE(f.RzMemo3->toPlainText().isEmpty());

  const std::string program = ExeDir() + "TOLVAN3/TOLVAN3";
  fs::remove(program);
  WriteFile(program, "#!/bin/sh\nif [ -e ran ]; then head -n 3 | '" TOLVAN3_BIN
                     "'; else touch ran; exec '" TOLVAN3_BIN "'; fi\n");
  ::chmod(program.c_str(), 0755);
  dialogs.Clear();
  f.suiButton13->click();
  ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
  const std::string message = dialogs.MessageTexts()[0];
  EXPECT_NE(message.find("“体源2”的污染物“SO2”"), std::string::npos) << message;
  EXPECT_NE(message.find("退出状态"), std::string::npos) << message;
  EXPECT_FALSE(f.AEPDReady);
  EXPECT_TRUE(f.MainPageControl1->isEnabled());
  EXPECT_EQ(f.StringGrid7->Cells(), Table(2, 2));
  EXPECT_TRUE(f.RzMemo3->toPlainText().isEmpty());
}

// A report another program holds stops the run before anything starts.
TEST_F(ProtectionForm, ReportInUseStopsTheRun) {
  UseRealModel();
  const std::string report = ExeDir() + "TOLVAN3/TOLVAN.OUT";
  { std::ofstream(report) << "x"; }
  fs::permissions(report, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  MainForm& f = Start();
  Open(f, Project({Area(1, "面源1", 60, 30)}, {{"SO2", "0.5", {"2"}}}));
  f.suiButton15->click();
  EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{report + " 正在被使用，请检查"}));
  EXPECT_TRUE(runner.Requests.empty());
  EXPECT_FALSE(f.AEPDReady);
  EXPECT_TRUE(f.MainPageControl1->isEnabled());
}

// --- the health protection distance, worked out again ----------------------

struct Coefficients {
  double A, B, C, D;
};

// The coefficient tables: A by probe, class and u; B, C, D by probe and u.
Coefficients TableCoefficients(double probe, int sourceClass, double u) {
  const int uCol = u < 2 ? 0 : (u < 4 ? 1 : 2);
  static const double nearA[3][3] = {{400, 700, 530}, {400, 470, 350}, {400, 350, 260}};
  static const double farA[3][3] = {{80, 380, 290}, {80, 250, 190}, {80, 190, 140}};
  const double A = probe <= 2000 ? nearA[sourceClass][uCol] : farA[sourceClass][uCol];
  static const double bcd[3][2][3] = {{{0.01, 1.85, 0.78}, {0.021, 1.85, 0.84}},
      {{0.015, 1.79, 0.78}, {0.036, 1.77, 0.84}}, {{0.015, 1.79, 0.57}, {0.036, 1.77, 0.76}}};
  const int band = probe <= 1000 ? 0 : (probe <= 2000 ? 1 : 2);
  const double* k = bcd[band][u < 2 ? 0 : 1];
  return {A, k[0], k[1], k[2]};
}

struct Solved {
  double L;
  Coefficients k;
};

Solved Solve(double Qc, double Cm, double S, int sourceClass, double u) {
  const double probes[3] = {100, 1500, 2500};
  const double los[3] = {0, 1000, 2000}, his[3] = {1000, 2000, 6000};
  Coefficients k{};
  for (int b = 0; b < 3; ++b) {
    k = TableCoefficients(probes[b], sourceClass, u);
    auto f = [&](double L) {
      return Qc / Cm - (1 / k.A) * std::sqrt(k.B * std::pow(L, k.C) + 0.25 * S / 3.1415926) *
                           std::pow(L, k.D);
    };
    double lo = los[b], hi = his[b];
    double flo = f(lo), fhi = f(hi);
    if (flo == 0) return {lo, k};
    if (fhi == 0) return {hi, k};
    if (flo * fhi > 0) continue;
    double mid = lo, fm = 1;
    for (int n = 0; n < 1000 && !(std::fabs(fm) < 1e-7); ++n) {
      mid = (lo + hi) / 2;
      fm = f(mid);
      if (fm == 0) break;
      if (fm * fhi >= 0) {
        hi = mid;
        fhi = fm;
      } else {
        lo = mid;
      }
    }
    return {mid, k};
  }
  return {5001, k};
}

double Step(double L) {
  if (L > 5000) return 5001;
  if (L <= 50) return 50;
  if (L <= 1000) return std::ceil(L / 100) * 100;
  return 1000 + std::ceil((L - 1000) / 200) * 200;
}

std::string ThreeDecimals(double L) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", L);
  return buf;
}

struct HealthCase {
  std::string unit;
  std::string meanWind;
  int sourceClass;
};

using Rows = std::vector<std::vector<std::string>>;

// The rows the calculation should give for a project.
Rows ExpectedHealthRows(const ProjectFileData& d, int sourceClass) {
  Rows rows;
  const double u = std::strtod(d.Env.MeanWindSpeed5y.c_str(), nullptr);
  for (size_t i = 0; i < d.Sources.size(); ++i) {
    const Source& s = d.Sources[i];
    const bool area = s.SourceType == kAreaSource, volume = s.SourceType == kVolumeSource;
    for (const PollutantColumn& p : d.Pollutants) {
      const double rate = std::strtod(p.Rates[i].c_str(), nullptr);
      if (!(rate > 0) || !(area || volume)) continue;
      const double Qc = d.Env.EmissionUnit == "kg/h"  ? rate
                        : d.Env.EmissionUnit == "t/a" ? rate * 1000000 / 8760000
                                                      : rate * 3.6;
      const double S = area ? s.AreaLength * s.AreaWidth : s.VolumeLength * s.VolumeWidth;
      const Solved sol = Solve(Qc, std::strtod(p.Standard.c_str(), nullptr), S, sourceClass, u);
      const double step = Step(sol.L);
      rows.push_back({std::to_string(rows.size() + 1), s.Name, s.SourceType, p.Name,
          General(sol.k.A), General(sol.k.B), General(sol.k.C), General(sol.k.D),
          sol.L > 5000 ? "大于5000" : ThreeDecimals(sol.L),
          step > 5000 ? "大于5000" : General(step)});
    }
  }
  return rows;
}

Rows GridRows(ui::StringGrid* g) {
  Rows rows;
  for (int r = 1; r < g->RowCount(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < g->ColCount(); ++c) row.push_back(g->Cell(c, r));
    rows.push_back(row);
  }
  return rows;
}

const std::vector<std::string> kHealthHeader = {"序号", "污染源", "污染源类型", "污染物", "参数A",
    "参数B", "参数C", "参数D", "卫生防护距离计算值(m)", "卫生防护距离(m)"};

std::vector<std::string> HeaderOf(ui::StringGrid* g) {
  std::vector<std::string> h;
  for (int c = 0; c < g->ColCount(); ++c) h.push_back(g->Cell(c, 0));
  return h;
}

TEST_F(ProtectionForm, HealthProtectionDistances) {
  MainForm& f = Start();
  ui::RadioGroup* classes = f.RzRadioGroup3;
  ASSERT_EQ(classes->Count(), 3);
  EXPECT_EQ(classes->ItemIndex(), 2);
  EXPECT_TRUE(
      classes->findChild<QRadioButton*>("RzRadioGroup3_1")->text().endsWith("急性反应确定者 "));
  EXPECT_EQ(HeaderOf(f.StringGrid8), kHealthHeader);
  EXPECT_EQ(f.StringGrid8->Cell(0, 1), "1");

  // Two area sources, a point source (skipped) and a volume source; four
  // pollutants, of which some have no rate for some sources; the last rate
  // is so large that no band holds a root.
  const std::vector<Source> sources = {Area(1, "堆场", 100, 50), Point(2, "烟囱"),
      Volume(3, "车间", 30, 20), Area(4, "污水池", 10, 8)};
  const std::vector<Emission> emissions = {{"NH3", "0.2", {"0.5", "3", "0.02", "0"}},
      {"H2S", "0.01", {"0.01", "1", "0", "0.003"}}, {"TSP", "0.9", {"0", "2", "1.2", "0.4"}},
      {"HCl", "0.05", {"0", "0", "0", "900000"}}};
  const HealthCase cases[] = {{"g/s", "1.5", 0}, {"kg/h", "2", 1}, {"t/a", "3.1", 2},
      {"g/s", "4", 1}, {"t/a", "1.9999", 0}, {"kg/h", "3.9999", 2}};
  bool sawNoRoot = false;
  for (const HealthCase& c : cases) {
    SCOPED_TRACE(c.unit + " u=" + c.meanWind + " class " + std::to_string(c.sourceClass));
    const ProjectFileData d = Project(sources, emissions, c.unit, c.meanWind);
    Open(f, d);
    classes->SetItemIndex(c.sourceClass);
    f.suiButton19->click();
    ASSERT_TRUE(dialogs.MessageTexts().empty()) << dialogs.MessageTexts().front();
    EXPECT_EQ(f.MainPageControl1->ActivePageIndex(), 3);
    EXPECT_EQ(f.RzPageControl1->ActivePageIndex(), 5);
    EXPECT_TRUE(f.MainPageControl1->isEnabled());
    EXPECT_FALSE(f.RzStatusBar1->isVisible());
    const Rows expected = ExpectedHealthRows(d, c.sourceClass);
    ASSERT_EQ(expected.size(), 7u);
    EXPECT_EQ(f.StringGrid8->RowCount(), 8);
    EXPECT_EQ(GridRows(f.StringGrid8), expected);
    EXPECT_EQ(HeaderOf(f.StringGrid8), kHealthHeader);
    for (const auto& row : expected) sawNoRoot = sawNoRoot || row[8] == "大于5000";
  }
  EXPECT_TRUE(sawNoRoot);

  // Fewer rows: none of the earlier ones stay behind.
  std::vector<Emission> fewer = {emissions[0]};
  const ProjectFileData d = Project(sources, fewer, "g/s", "3.1");
  Open(f, d);
  classes->SetItemIndex(2);
  f.suiButton20->click();
  const Rows expected = ExpectedHealthRows(d, 2);
  ASSERT_EQ(expected.size(), 2u);
  EXPECT_EQ(f.StringGrid8->RowCount(), 3);
  EXPECT_EQ(GridRows(f.StringGrid8), expected);

  // None at all (only a point source emits): the earlier rows stay.
  fewer[0].Rates = {"0", "3", "0", "0"};
  Open(f, Project(sources, fewer, "g/s", "3.1"));
  f.suiButton21->click();
  EXPECT_TRUE(dialogs.MessageTexts().empty());
  EXPECT_EQ(GridRows(f.StringGrid8), expected);
  EXPECT_TRUE(f.MainPageControl1->isEnabled());
}

// The progress before every pair as the main run gives it, and 100 at the end.
TEST_F(ProtectionForm, HealthProgressPerPair) {
  MainForm& f = Start();
  Open(
      f, Project({Area(1, "面源1", 60, 30), Volume(2, "体源2", 20, 20)},
             {{"SO2", "0.5", {"1", "1"}}, {"NO2", "0.2", {"1", "0"}}, {"TSP", "0.9", {"1", "1"}}}));
  f.RzProgressBar1->setValue(50);
  std::vector<int> seen;
  QObject::connect(
      f.RzProgressBar1, &QProgressBar::valueChanged, [&](int v) { seen.push_back(v); });
  f.suiButton18->click();
  // 2 sources and 3 pollutants: k / 7 for k = 1..6.
  EXPECT_EQ(seen, (std::vector<int>{0, 14, 29, 43, 57, 71, 86, 100}));
  EXPECT_EQ(f.StringGrid8->RowCount(), 6);
}

// The distances of the health grid are drawn again in bold.
TEST_F(ProtectionForm, HealthDistanceColumnIsBold) {
  MainForm& f = Start();
  ui::StringGrid* g = f.StringGrid8;
  f.MainPageControl1->SetActivePageIndex(3);
  f.RzPageControl1->SetActivePageIndex(5);
  g->SetCell(8, 1, "1200");
  g->SetCell(9, 1, "1200");
  g->SetSelection({0, 1, 0, 1});
  for (int c = 0; c < g->ColCount(); ++c) g->setColumnWidth(c, 60);
  const QImage img = g->viewport()->grab().toImage();
  auto dark = [&](int col) {
    const QRect r = g->visualRect(g->model()->index(1, col));
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += qGray(img.pixel(x, y)) < 128;
    return n;
  };
  EXPECT_GT(dark(8), 0);
  EXPECT_GT(dark(9), dark(8) * 1.15) << dark(9) << " against " << dark(8);
}

}  // namespace
}  // namespace fe::testing
