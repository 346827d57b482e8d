// The main run from the form's own buttons, with the real TOLVAN3 in the
// model folder beside the (test's) executable: the example project end to
// end, the progress bar, the result views and their handlers, the painter,
// and every step that can fail, made to fail for real (the tests run as root,
// so no permission bit alone is used).
//
// Expected values: the points come from the independent column scan of each
// kept report (tests/frontend/core/run/report_scan.h, which cuts the values
// from the report's fixed columns, not through the program's reader); the
// order, Pmax, D10, the grades and the colours are worked out here again from
// those points with the rules written out below; numbers in the grids are
// compared as numbers, two-decimal cells against a rounding written out here.
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include "form_fixture.h"
#include "main_form.h"
#include "platform/other_process_lock.h"
#include "platform/test_folder.h"
#include "project/project_file.h"
#include "run/report_scan.h"

namespace fe::testing {
namespace {

namespace fs = std::filesystem;

const std::string kExample = std::string(EXAMPLES_DIR) + "/chemical_plant.tvmd";

// A number cell of a grid, as a number.
double Number(const std::string& text) {
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  EXPECT_TRUE(!text.empty() && *end == '\0') << "not a number: '" << text << "'";
  return v;
}

// Two decimals as the grids show them: the value's 18 significant digits,
// then one rounding half away from zero.
std::string Fixed2(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17e", std::fabs(v));
  std::string digits = std::string(1, buf[0]) + std::string(buf + 2, 17);
  const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
  // digits[k] stands for 10^(exponent - k); keep those down to 10^-2.
  const int keep = exponent + 3;
  std::string kept;  // the digits from 10^max(exponent,0) down to 10^-2
  if (keep < 0) {
    kept = "000";
  } else {
    kept = digits.substr(0, static_cast<size_t>(std::min(keep, 18)));
    kept.append(static_cast<size_t>(std::max(0, keep - 18)), '0');
    if (keep < 18 && digits[static_cast<size_t>(keep)] >= '5') {
      int k = static_cast<int>(kept.size()) - 1;
      while (k >= 0 && kept[static_cast<size_t>(k)] == '9') kept[static_cast<size_t>(k--)] = '0';
      if (k >= 0) ++kept[static_cast<size_t>(k)];
      else kept.insert(kept.begin(), '1');
    }
    if (kept.size() < 3) kept.insert(0, 3 - kept.size(), '0');
  }
  std::string out = kept.substr(0, kept.size() - 2) + "." + kept.substr(kept.size() - 2);
  const bool zero = kept.find_first_not_of('0') == std::string::npos;
  return (v < 0 && !zero ? "-" : "") + out;
}

std::string GbkText(const std::string& bytes) {
  iconv_t cd = ::iconv_open("UTF-8", "GBK");
  std::string out(bytes.size() * 3 + 4, '\0');
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size(), outLeft = out.size();
  char* o = out.data();
  ::iconv(cd, &in, &inLeft, &o, &outLeft);
  ::iconv_close(cd);
  out.resize(out.size() - outLeft);
  return out;
}

// The kept report's lines as the viewer should show them.
QStringList ReportViewLines(const std::string& path) {
  QStringList lines;
  for (const auto& l : ReportLines(GbkText(ReadFile(path)))) lines << QString::fromStdString(l);
  return lines;
}

// One pollutant of one source as worked out here from its kept report.
struct Worked {
  std::string name;
  double standard = 0;
  std::vector<MyRecord> points;  // in the order the result grid shows them
  double pmax = 0, from = 0, to = 0;
  std::string report;  // path of the kept report
};

// The points sorted by exchange: for every position k and every later v, the
// two change places when v lies nearer and k is no complex-terrain point.
void ExchangeSort(std::vector<MyRecord>& p) {
  for (size_t k = 0; k + 1 < p.size(); ++k)
    for (size_t v = k + 1; v < p.size(); ++v)
      if (p[v].Distance < p[k].Distance && p[k].Method != kMethodComplex) std::swap(p[k], p[v]);
}

Worked WorkOut(const std::string& report, const std::string& name, double standard) {
  Worked w;
  w.name = name;
  w.standard = standard;
  w.report = report;
  const Scan scan = ScanReport(ReadFile(report));
  w.points = PointsOf(scan);
  ExchangeSort(w.points);
  if (scan.hasMax) w.pmax = scan.maxConc / standard / 10;
  // The D10 walk: an exceeding point sets both ends, the first one after it
  // that does not exceed closes the range.
  for (const auto& p : w.points) {
    if (p.Conc / 1000 > standard / 10) w.from = w.to = p.Distance;
    else if (w.to == w.from) w.to = p.Distance;
  }
  return w;
}

std::string GradeOf(const std::vector<Worked>& pollutants, double boundary) {
  std::string grade = "三";
  for (const auto& w : pollutants) {
    if (w.pmax >= 80 && w.to >= 5000 && w.to >= boundary) grade = "一";
    else if (w.pmax >= 10 && w.to >= 20 && w.to >= boundary && grade != "一") grade = "二";
  }
  return grade;
}

enum class Colour { None, Red, Yellow, Green };
Colour ColourOf(double concUg, double standard) {
  const double x = concUg / 1000;
  if (x > standard) return Colour::Red;
  if (x >= 0.8 * standard) return Colour::Yellow;
  if (x > 0.1 * standard) return Colour::Green;
  return Colour::None;
}

class MainRunFormTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    modelDir_ = ExeDir() + "TOLVAN3/";
    UseRealModel();
  }

  ui::MainForm& Open(const std::string& project = kExample) {
    ui::MainForm& form = OpenForm();
    form.LoadProject(project);
    EXPECT_TRUE(dialogs.MessageTexts().empty());
    dialogs.Clear();
    return form;
  }

  // The example cut down to its first two sources and three pollutants; the
  // second source emits no PM10.
  std::string TwoByThree() {
    ProjectFileData p = ParseProject(ReadFile(kExample), {});
    p.Sources.resize(2);
    p.Pollutants.resize(3);
    for (auto& c : p.Pollutants) c.Rates.resize(2);
    p.Pollutants[2].Rates[1] = "0";
    const std::string path = ExeDir() + "two_by_three.tvmd";
    WriteFile(path, SerializeProject(p));
    return path;
  }

  // Every source's pollutants with a rate above 0, worked out from the kept
  // reports, as the grids on the form hold the project.
  std::vector<std::vector<Worked>> WorkOutAll(ui::MainForm& f) {
    std::vector<std::vector<Worked>> all;
    for (int i = 1; i < f.StringGrid1->RowCount(); ++i) {
      std::vector<Worked> source;
      for (int j = 1; j < f.StringGrid2->ColCount(); ++j) {
        if (!(std::strtod(f.StringGrid2->Cell(j, i + 2).c_str(), nullptr) > 0)) continue;
        const std::string name = f.StringGrid2->Cell(j, 1);
        const std::string stem = f.StringGrid1->Cell(1, i) + "_" + name;
        source.push_back(WorkOut(modelDir_ + "result/" + stem + ".out", name,
            std::strtod(f.StringGrid2->Cell(j, 2).c_str(), nullptr)));
      }
      all.push_back(std::move(source));
    }
    return all;
  }

  // Everything a failed run must leave: its message naming the file, the
  // pages enabled again, the status bar hidden, the flag cleared.
  void ExpectFailedRun(ui::MainForm& f, const std::string& file) {
    const auto messages = dialogs.MessageTexts();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(file), std::string::npos) << messages[0];
    EXPECT_TRUE(f.MainPageControl1->isEnabled());
    EXPECT_TRUE(f.RzStatusBar1->isHidden());
    EXPECT_EQ(f.ResultsReady, kFalse);
  }

  // Presses 刷新计算结果 on the result page with the flag set by an earlier run.
  void PressRun(ui::MainForm& f) {
    f.ResultsReady = kTrue;
    dialogs.Clear();
    f.suiButton9->click();
  }

  std::string Script(const std::string& body) {
    const std::string program = modelDir_ + "TOLVAN3";
    fs::remove(program);
    WriteFile(program, "#!/bin/sh\n" + body);
    ::chmod(program.c_str(), 0755);
    return program;
  }

  std::string modelDir_;
};

TEST_F(MainRunFormTest, ExampleProjectThroughTheRealModel) {
  ui::MainForm& f = Open();
  f.MainPageControl1->SetActivePageIndex(0);
  f.suiButton11->click();  // 刷新计算结果 on the source page
  ASSERT_TRUE(dialogs.MessageTexts().empty()) << dialogs.MessageTexts()[0];
  EXPECT_EQ(f.ResultsReady, kTrue);
  EXPECT_TRUE(f.MainPageControl1->isEnabled());
  EXPECT_TRUE(f.RzStatusBar1->isHidden());
  EXPECT_EQ(f.RzProgressBar1->value(), 100);
  EXPECT_EQ(f.MainPageControl1->ActivePageIndex(), 3);
  EXPECT_EQ(f.RzPageControl1->ActivePageIndex(), 0);
  EXPECT_EQ(real.Runs(), 22);

  const int sources = f.StringGrid1->RowCount() - 1;
  const int pollutants = f.StringGrid2->ColCount() - 1;
  ASSERT_EQ(sources, 8);
  ASSERT_EQ(pollutants, 4);
  const auto all = WorkOutAll(f);

  // Kept copies under their stems; a pollutant a source does not emit has none.
  for (int i = 1; i <= sources; ++i)
    for (int j = 1; j <= pollutants; ++j) {
      const std::string stem =
          modelDir_ + "result/" + f.StringGrid1->Cell(1, i) + "_" + f.StringGrid2->Cell(j, 1);
      const bool emitted = std::strtod(f.StringGrid2->Cell(j, i + 2).c_str(), nullptr) > 0;
      EXPECT_EQ(fs::exists(stem + ".out"), emitted) << stem;
      EXPECT_EQ(fs::exists(stem + ".inp"), emitted) << stem;
    }

  // The choosers.
  ASSERT_EQ(f.ComboBox3->count(), sources);
  for (int i = 0; i < sources; ++i) {
    EXPECT_EQ(ui::S(f.ComboBox3->itemText(i)),
        f.StringGrid1->Cell(1, i + 1) + "_" + f.StringGrid1->Cell(2, i + 1));
    EXPECT_EQ(ui::S(f.ComboBox5->itemText(i)), f.StringGrid1->Cell(1, i + 1));
    EXPECT_EQ(ui::S(f.ComboBox7->itemText(i)), f.StringGrid1->Cell(1, i + 1));
  }
  for (ui::ComboBox* box : {f.ComboBox3, f.ComboBox5, f.ComboBox6, f.ComboBox7, f.ComboBox8})
    EXPECT_EQ(box->ItemIndex(), 0);
  ASSERT_EQ(f.ComboBox6->count(), static_cast<int>(all[0].size()));
  for (size_t k = 0; k < all[0].size(); ++k) {
    EXPECT_EQ(ui::S(f.ComboBox6->itemText(static_cast<int>(k))), all[0][k].name);
    EXPECT_EQ(ui::S(f.ComboBox8->itemText(static_cast<int>(k))), all[0][k].name);
  }

  // The result grid of every source, in both display modes.
  for (int mode = 0; mode < 2; ++mode) {
    f.RzRadioGroup1->SetItemIndex(mode);
    for (int s = 0; s < sources; ++s) {
      f.ComboBox3->SetItemIndex(s);
      emit f.ComboBox3->activated(s);  // as the user picks it
      const auto& ws = all[static_cast<size_t>(s)];
      const std::string item = ui::S(f.ComboBox3->itemText(s));
      EXPECT_EQ(ui::S(f.RzGroupBox11->title()),
          "计算结果--" + item + (mode == 0 ? ":浓度(mg/m^3)" : ":占标率(%)"));
      ASSERT_EQ(f.StringGrid5->ColCount(), static_cast<int>(ws.size()) + 4) << item;
      const size_t rows = ws.empty() ? 0 : ws[0].points.size();
      ASSERT_EQ(f.StringGrid5->RowCount(), static_cast<int>(rows) + 1) << item;
      const char* head[] = {"序号", "算法", "相对高度(m)", "距离(m)"};
      for (int c = 0; c < 4; ++c) EXPECT_EQ(f.StringGrid5->Cell(c, 0), head[c]);
      for (size_t c = 0; c < ws.size(); ++c) {
        EXPECT_EQ(f.StringGrid5->Cell(static_cast<int>(c) + 4, 0), ws[c].name);
        ASSERT_EQ(ws[c].points.size(), rows);
      }
      for (size_t r = 1; r <= rows; ++r) {
        const int row = static_cast<int>(r);
        const MyRecord& p0 = ws[0].points[r - 1];
        EXPECT_EQ(f.StringGrid5->Cell(0, row), std::to_string(r));
        EXPECT_EQ(f.StringGrid5->Cell(1, row), p0.Method);
        EXPECT_DOUBLE_EQ(Number(f.StringGrid5->Cell(2, row)), p0.RelHeight);
        EXPECT_DOUBLE_EQ(Number(f.StringGrid5->Cell(3, row)), p0.Distance);
        for (size_t c = 0; c < ws.size(); ++c) {
          const MyRecord& p = ws[c].points[r - 1];
          const std::string cell = f.StringGrid5->Cell(static_cast<int>(c) + 4, row);
          if (mode == 0)
            EXPECT_NEAR(Number(cell), p.Conc / 1000, std::abs(p.Conc / 1000) * 1e-12)
                << item << " row " << r;
          else EXPECT_EQ(cell, Fixed2(p.Conc / ws[c].standard / 10)) << item << " row " << r;
        }
      }
    }
  }

  // The statistics: Pmax and D10 per source and pollutant, the grades.
  ASSERT_EQ(f.StringGrid6->ColCount(), 2 * pollutants + 2);
  ASSERT_EQ(f.StringGrid6->RowCount(), sources + 2);
  EXPECT_EQ(f.StringGrid6->Cell(2 * pollutants + 1, 0), "建议评价等级");
  std::string overall = "三";
  for (int p = 1; p <= pollutants; ++p) {
    EXPECT_EQ(f.StringGrid6->Cell(2 * p - 1, 0), f.StringGrid2->Cell(p, 1));
    EXPECT_EQ(f.StringGrid6->Cell(2 * p, 0), f.StringGrid2->Cell(p, 1));
    EXPECT_EQ(f.StringGrid6->Cell(2 * p - 1, 1), "Pmax(%)");
    EXPECT_EQ(f.StringGrid6->Cell(2 * p, 1), "D10(m)");
  }
  for (int i = 0; i < sources; ++i) {
    const int row = i + 2;
    EXPECT_EQ(f.StringGrid6->Cell(0, row), f.StringGrid1->Cell(1, i + 1));
    const auto& ws = all[static_cast<size_t>(i)];
    for (int p = 1; p <= pollutants; ++p) {
      const std::string name = f.StringGrid2->Cell(p, 1);
      auto w = std::find_if(ws.begin(), ws.end(), [&](const Worked& x) { return x.name == name; });
      const std::string pmaxCell = f.StringGrid6->Cell(2 * p - 1, row),
                        d10Cell = f.StringGrid6->Cell(2 * p, row);
      if (w == ws.end()) {
        EXPECT_EQ(pmaxCell, "-");
        EXPECT_EQ(d10Cell, "-");
        continue;
      }
      EXPECT_EQ(pmaxCell, Fixed2(w->pmax)) << w->report;
      const size_t dash = d10Cell.find('-', 1);
      ASSERT_NE(dash, std::string::npos) << d10Cell;
      EXPECT_DOUBLE_EQ(Number(d10Cell.substr(0, dash)), w->from) << w->report;
      EXPECT_DOUBLE_EQ(Number(d10Cell.substr(dash + 1)), w->to) << w->report;
    }
    const std::string grade = GradeOf(ws, f.Sources[i + 1].BoundaryDistance);
    EXPECT_EQ(f.StringGrid6->Cell(2 * pollutants + 1, row), grade) << f.StringGrid1->Cell(1, i + 1);
    if (grade == "一" || (grade == "二" && overall == "三")) overall = grade;
  }
  EXPECT_EQ(f.RzMemo1->Lines(),
      QStringList(
          {ui::Q("建议本次大气环境影响评价等级为：" + overall + "级"), "详细情况见数据统计结果"}));

  // The report viewer: the first source's first pollutant after a fill; a
  // source picked in ComboBox5 lists its own pollutants; a pollutant picked
  // in ComboBox6 shows its report.
  EXPECT_EQ(f.RzMemo2->Lines(), ReportViewLines(all[0][0].report));
  const int yard = 4;  // 原料堆场: PM10 and 非甲烷总烃 only
  ASSERT_EQ(all[yard].size(), 2u);
  f.ComboBox5->SetItemIndex(yard);
  emit f.ComboBox5->activated(yard);
  ASSERT_EQ(f.ComboBox6->count(), 2);
  EXPECT_EQ(ui::S(f.ComboBox6->itemText(0)), all[yard][0].name);
  EXPECT_EQ(ui::S(f.ComboBox6->itemText(1)), all[yard][1].name);
  EXPECT_EQ(f.ComboBox6->ItemIndex(), 0);
  EXPECT_EQ(f.RzMemo2->Lines(), ReportViewLines(all[yard][0].report));
  f.ComboBox6->SetItemIndex(1);
  emit f.ComboBox6->activated(1);
  EXPECT_EQ(f.RzMemo2->Lines(), ReportViewLines(all[yard][1].report));
  EXPECT_GT(f.RzMemo2->Lines().size(), 50);
}

// The painter: every colour the worked-out concentrations call for, on the
// cells the grid shows, and the simple-terrain maximum's method in red.
TEST_F(MainRunFormTest, ResultGridColoursByTheShareOfTheStandard) {
  ui::MainForm& f = Open();
  f.suiButton9->click();
  ASSERT_TRUE(dialogs.MessageTexts().empty());
  f.RzPageControl1->SetActivePageIndex(0);
  f.resize(1000, 700);
  QApplication::processEvents();
  const auto all = WorkOutAll(f);

  auto pixel = [&](int col, int row, QPoint inset) {
    f.StringGrid5->scrollToItem(f.StringGrid5->item(row, col));
    QApplication::processEvents();
    const QRect rect = f.StringGrid5->visualItemRect(f.StringGrid5->item(row, col));
    const QImage image = f.StringGrid5->viewport()->grab().toImage();
    return image.pixelColor(rect.bottomRight() - inset);
  };
  auto hasRed = [&](int col, int row) {
    f.StringGrid5->scrollToItem(f.StringGrid5->item(row, col));
    QApplication::processEvents();
    const QRect rect = f.StringGrid5->visualItemRect(f.StringGrid5->item(row, col));
    const QImage image = f.StringGrid5->viewport()->grab(rect).toImage();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 200 && c.green() < 80 && c.blue() < 80) return true;
      }
    return false;
  };

  std::map<Colour, int> seen;
  bool maximumSeen = false;
  for (int s = 0; s < static_cast<int>(all.size()); ++s) {
    f.ComboBox3->SetItemIndex(s);
    emit f.ComboBox3->activated(s);
    // Nothing selected but the current cell, which sits in column 1.
    f.StringGrid5->SetSelection({1, 1, 0, 0});
    ASSERT_LT(f.StringGrid5->Col(), 4);
    const auto& ws = all[static_cast<size_t>(s)];
    for (size_t c = 0; c < ws.size(); ++c) {
      for (size_t r = 0; r < ws[c].points.size(); ++r) {
        const Colour want = ColourOf(ws[c].points[r].Conc, ws[c].standard);
        if (seen[want]++ > 2) continue;  // a few cells of each kind are enough
        const QColor got = pixel(static_cast<int>(c) + 4, static_cast<int>(r) + 1, QPoint(2, 2));
        switch (want) {
          case Colour::Red: EXPECT_EQ(got, QColor(255, 0, 0)); break;
          case Colour::Yellow: EXPECT_EQ(got, QColor(255, 255, 0)); break;
          case Colour::Green: EXPECT_EQ(got, QColor(0, 128, 0)); break;
          case Colour::None: EXPECT_EQ(got, f.StringGrid5->palette().base().color()); break;
        }
      }
    }
    for (size_t r = 0; r < (ws.empty() ? 0 : ws[0].points.size()); ++r) {
      const int row = static_cast<int>(r) + 1;
      if (ws[0].points[r].Method == kMethodSimpleMax && row != f.StringGrid5->Row()) {
        EXPECT_TRUE(hasRed(1, row)) << s;
        maximumSeen = true;
      } else if (!maximumSeen && r < 3) {
        EXPECT_FALSE(hasRed(1, row));
      }
    }
  }
  EXPECT_TRUE(maximumSeen);
  EXPECT_GT(seen[Colour::None], 0);
  EXPECT_GT(seen[Colour::Green] + seen[Colour::Yellow] + seen[Colour::Red], 0);

  // A selected cell is left as the grid draws it; without results nothing is coloured.
  for (int s = 0; s < static_cast<int>(all.size()); ++s)
    for (size_t c = 0; c < all[s].size(); ++c)
      for (size_t r = 0; r < all[s][c].points.size(); ++r)
        if (ColourOf(all[s][c].points[r].Conc, all[s][c].standard) != Colour::None) {
          f.ComboBox3->SetItemIndex(s);
          emit f.ComboBox3->activated(s);
          const int col = static_cast<int>(c) + 4, row = static_cast<int>(r) + 1;
          f.StringGrid5->SetSelection({col, row, col, row});
          EXPECT_EQ(pixel(col, row, QPoint(2, 2)), f.StringGrid5->palette().highlight().color());
          f.StringGrid5->SetSelection({1, 1, 0, 0});
          f.ResultsReady = kFalse;
          EXPECT_EQ(pixel(col, row, QPoint(2, 2)), f.StringGrid5->palette().base().color());
          return;
        }
  FAIL() << "no coloured cell";
}

// 2 sources and 3 pollutants: the bar before each of the six pairs, then
// 100; the status bar shown and the pages disabled while the bar moves, and
// the bar painted each time it moves although the event loop does not run.
TEST_F(MainRunFormTest, ProgressOfTwoSourcesAndThreePollutants) {
  ui::MainForm& f = Open(TwoByThree());
  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++paints;
      return false;
    }
  } counter;
  f.MainPageControl1->SetActivePageIndex(3);
  QApplication::processEvents();
  f.RzProgressBar1->installEventFilter(&counter);
  std::vector<int> values, paintsBefore;
  std::vector<bool> shown, disabled;
  QObject::connect(f.RzProgressBar1, &QProgressBar::valueChanged, [&](int v) {
    values.push_back(v);
    paintsBefore.push_back(counter.paints);
    shown.push_back(!f.RzStatusBar1->isHidden());
    disabled.push_back(!f.MainPageControl1->isEnabled());
  });
  f.RzProgressBar1->setValue(50);  // as a run before this one may leave it
  values.clear(), paintsBefore.clear(), shown.clear(), disabled.clear();
  const int paintsAtStart = counter.paints;
  f.suiButton9->click();
  ASSERT_TRUE(dialogs.MessageTexts().empty());
  EXPECT_EQ(values, (std::vector<int>{0, 14, 29, 43, 57, 71, 86, 100}));
  EXPECT_EQ(real.Runs(), 5);  // the second source's PM10 is not run
  for (size_t k = 0; k + 1 < values.size(); ++k) {
    EXPECT_TRUE(shown[k]) << values[k];
    EXPECT_TRUE(disabled[k]) << values[k];
  }
  // Each value was painted before the next was set.
  for (size_t k = 1; k < paintsBefore.size(); ++k)
    EXPECT_GT(paintsBefore[k], paintsBefore[k - 1]) << values[k];
  EXPECT_GT(paintsBefore[0], paintsAtStart - 1);
  EXPECT_TRUE(f.RzStatusBar1->isHidden());
  EXPECT_TRUE(f.MainPageControl1->isEnabled());
  // The pollutant the second source does not emit: "-" in its row.
  EXPECT_EQ(f.StringGrid6->Cell(5, 3), "-");
  EXPECT_EQ(f.StringGrid6->Cell(6, 3), "-");
  f.RzProgressBar1->removeEventFilter(&counter);
}

// A project that fails the check: its message only, no model run, and the
// last run's results stay on view with their flag.
TEST_F(MainRunFormTest, AProjectThatFailsTheCheckIsNotRun) {
  ui::MainForm& f = Open();
  f.suiButton9->click();
  ASSERT_TRUE(dialogs.MessageTexts().empty());
  const int runs = real.Runs();
  const Table grid = f.StringGrid6->Cells();
  f.StringGrid2->SetCell(1, 2, "abc");  // the first standard is no number
  dialogs.Clear();
  f.suiButton9->click();
  EXPECT_EQ(dialogs.MessageTexts().size(), 1u);
  EXPECT_EQ(real.Runs(), runs);
  EXPECT_EQ(f.ResultsReady, kTrue);
  EXPECT_EQ(f.StringGrid6->Cells(), grid);
  EXPECT_TRUE(f.MainPageControl1->isEnabled());
  EXPECT_TRUE(f.RzStatusBar1->isHidden());
}

// Each step that can stop a run, made to happen for real.
TEST_F(MainRunFormTest, ModelFolderMissing) {
  ui::MainForm& f = Open();
  fs::remove_all(modelDir_);
  PressRun(f);
  ExpectFailedRun(f, modelDir_);
  EXPECT_EQ(real.Runs(), 0);
}

TEST_F(MainRunFormTest, AnswersFileCannotBeWritten) {
  ui::MainForm& f = Open();
  fs::create_directories(modelDir_ + "TOLVAN3.Inp/held");  // a folder where the file goes
  PressRun(f);
  ExpectFailedRun(f, modelDir_ + "TOLVAN3.Inp");
  EXPECT_EQ(real.Runs(), 0);
}

TEST_F(MainRunFormTest, ModelProgramMissingOrNotAProgram) {
  ui::MainForm& f = Open();
  const std::string program = modelDir_ + "TOLVAN3";
  fs::remove(program);
  PressRun(f);
  ExpectFailedRun(f, program);

  // Executable bits on bytes that are no program: exec refuses it, root or not.
  WriteFile(program, std::string("\x7f"
                                 "garbage\x01\x02",
                         10));
  ::chmod(program.c_str(), 0755);
  PressRun(f);
  ExpectFailedRun(f, program);

  // A folder in the program's place.
  fs::remove(program);
  fs::create_directory(program);
  PressRun(f);
  ExpectFailedRun(f, program);
}

TEST_F(MainRunFormTest, ModelThatNeverEndsIsStopped) {
  ui::MainForm& f = Open();
  const std::string program = Script("exec sleep 60\n");
  f.ModelWaitLimit = std::chrono::milliseconds(300);
  const auto start = std::chrono::steady_clock::now();
  PressRun(f);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  ExpectFailedRun(f, program);
  EXPECT_EQ(real.Runs(), 1);
}

TEST_F(MainRunFormTest, ModelEndsWithoutAReport) {
  ui::MainForm& f = Open();
  Script("cat > /dev/null\nexit 0\n");
  PressRun(f);
  ExpectFailedRun(f, modelDir_ + "TOLVAN.OUT");
}

TEST_F(MainRunFormTest, ResultFolderMissingOrAFile) {
  ui::MainForm& f = Open();
  const std::string kept =
      modelDir_ + "result/" + f.StringGrid1->Cell(1, 1) + "_" + f.StringGrid2->Cell(1, 1) + ".out";
  fs::remove_all(modelDir_ + "result");
  PressRun(f);
  ExpectFailedRun(f, kept);

  WriteFile(modelDir_ + "result", "not a folder");
  PressRun(f);
  ExpectFailedRun(f, kept);

  // Once the folder is back, the same form runs to the end.
  fs::remove(modelDir_ + "result");
  fs::create_directory(modelDir_ + "result");
  dialogs.Clear();
  f.suiButton9->click();
  EXPECT_TRUE(dialogs.MessageTexts().empty());
  EXPECT_EQ(f.ResultsReady, kTrue);
  EXPECT_EQ(f.StringGrid6->RowCount(), 10);
}

// The curves on the chart (the axes are objects too).
int Curves(const ui::MainForm& f) {
  int curves = 0;
  for (size_t i = 0; f.Shapes && i < f.Shapes->Count(); ++i)
    if ((*f.Shapes)[i].ShapeKind == chart::kKindCurve) ++curves;
  return curves;
}

// A run that fails after its first model runs (here the model of the third
// pair is killed part way, having written part of a real report) leaves no
// result of the run before it on the form: the kept reports of the first
// pairs already hold the new run's numbers, the old grids would not.
TEST_F(MainRunFormTest, ARunThatFailsPartWayLeavesNoEarlierResultOnView) {
  ui::MainForm& f = Open();
  f.suiButton9->click();
  ASSERT_TRUE(dialogs.MessageTexts().empty());
  ASSERT_GT(f.StringGrid5->RowCount(), 2);
  ASSERT_FALSE(f.RzMemo1->toPlainText().isEmpty());
  ASSERT_FALSE(f.RzMemo2->toPlainText().isEmpty());
  ASSERT_EQ(Curves(f), 1);

  const std::string program = Script(
      "n=$(cat runs 2>/dev/null || echo 0); echo $((n + 1)) > runs\n"
      "if [ \"$n\" -lt 2 ]; then exec '" TOLVAN3_BIN
      "'; fi\n"
      "cat > /dev/null\n"
      "head -c 2500 '" +
      modelDir_ + "result/" + f.StringGrid1->Cell(1, 1) + "_" + f.StringGrid2->Cell(1, 1) +
      ".out' > TOLVAN.OUT\n"
      "kill -9 $$\n");
  dialogs.Clear();
  f.suiButton9->click();
  ExpectFailedRun(f, program);
  // The third pair: the first source's third pollutant.
  const std::string message = dialogs.MessageTexts()[0];
  EXPECT_NE(message.find("“" + f.StringGrid1->Cell(1, 1) + "”"), std::string::npos) << message;
  EXPECT_NE(message.find("“" + f.StringGrid2->Cell(3, 1) + "”"), std::string::npos) << message;
  EXPECT_NE(message.find(::strsignal(SIGKILL)), std::string::npos) << message;
  EXPECT_EQ(ReadFile(modelDir_ + "runs"), "3\n");

  EXPECT_EQ(f.StringGrid5->Cells(), Table(5, 2));
  EXPECT_EQ(f.RzGroupBox11->title(), "计算结果");
  EXPECT_EQ(f.StringGrid6->Cells(), Table(5, 3));
  EXPECT_TRUE(f.RzMemo1->toPlainText().isEmpty());
  EXPECT_TRUE(f.RzMemo2->toPlainText().isEmpty());
  EXPECT_EQ(Curves(f), 0);
  // The handlers of the views show nothing of the failed run either.
  f.RzRadioGroup1->SetItemIndex(1);
  f.ComboBox5->SetItemIndex(0);
  f.ComboBox5Change();
  EXPECT_EQ(f.StringGrid5->Cells(), Table(5, 2));
  EXPECT_TRUE(f.RzMemo2->toPlainText().isEmpty());
}

// Whatever throws inside a run, both runs end with the form given back, the
// flag cleared and the text of what went wrong.
TEST_F(MainRunFormTest, AThrowInsideARunGivesTheFormBack) {
  ui::MainForm& f = Open();
  real.After = [](const ModelRunRequest&) { throw std::runtime_error("a broken step"); };
  for (QPushButton* button : {f.suiButton9, f.suiButton13}) {
    SCOPED_TRACE(button->objectName().toStdString());
    f.ResultsReady = f.AEPDReady = kTrue;
    dialogs.Clear();
    button->click();
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"计算出错：a broken step"});
    EXPECT_TRUE(f.MainPageControl1->isEnabled());
    EXPECT_TRUE(f.RzStatusBar1->isHidden());
    EXPECT_EQ(button == f.suiButton9 ? f.ResultsReady : f.AEPDReady, kFalse);
  }
}

// Another process holds the report when the run is asked for: the message,
// and nothing changes (no run, the flag as it was).
TEST_F(MainRunFormTest, ReportHeldByAnotherProcessBeforeTheRun) {
  ui::MainForm& f = Open();
  const std::string report = modelDir_ + "TOLVAN.OUT";
  WriteFile(report, "an earlier report");
  OtherProcessLock lock(report, OtherProcessLock::Record);
  ASSERT_TRUE(lock.Held());
  f.ResultsReady = kTrue;
  f.suiButton9->click();
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{report + " 正在被使用，请检查"});
  EXPECT_EQ(real.Runs(), 0);
  EXPECT_EQ(f.ResultsReady, kTrue);
  EXPECT_TRUE(f.MainPageControl1->isEnabled());
  EXPECT_TRUE(f.RzStatusBar1->isHidden());
  EXPECT_EQ(ReadFile(report), "an earlier report");
}

// Another process takes hold of the report after the first model run: the
// next model start cannot delete it, and the run stops there.
TEST_F(MainRunFormTest, ReportHeldByAnotherProcessDuringTheRun) {
  ui::MainForm& f = Open();
  const std::string report = modelDir_ + "TOLVAN.OUT";
  std::unique_ptr<OtherProcessLock> lock;
  real.After = [&](const ModelRunRequest&) {
    if (!lock) lock = std::make_unique<OtherProcessLock>(report, OtherProcessLock::WholeFile);
  };
  PressRun(f);
  ASSERT_TRUE(lock && lock->Held());
  EXPECT_EQ(real.Runs(), 1);
  ExpectFailedRun(f, report);
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{report + " 正在被使用，请检查"});
}

}  // namespace
}  // namespace fe::testing
