// The whole front end under a locale whose decimal separator is a comma: the
// example project opened, run through the real TOLVAN3 from the form's own
// button, its result views and chart, and the project saved again, once under
// the "C" locale and once with the C library, the C++ library, Qt's default
// locale and the model's environment all set to de_DE.UTF-8 (the form's
// program takes its locale from the environment). Every byte written for the
// model, every kept report, every text of the result grids, of the grade and
// of the report viewer, the chart's scale and drawing, and the saved project
// must be the same.
//
// Expected values: the run under the "C" locale, whose answers, grids and
// saved project the main-run, answers and project-file tests check on their
// own. The model's run date and time in the report header are masked.
#include <QLocale>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <unistd.h>

#include "../../e2e/model_run.h"
#include "form_fixture.h"
#include "main_form.h"
#include "platform/comma_locale.h"
#include "platform/test_folder.h"
#include "table/table.h"

namespace fe::testing {
namespace {

namespace fs = std::filesystem;

const std::string kExample = std::string(EXAMPLES_DIR) + "/chemical_plant.tvmd";

// What one run leaves, in the files and on the form.
struct Outcome {
  std::map<std::string, std::string> files;  // the model folder's files below it, by relative name
  std::vector<Table> resultGrids;            // StringGrid5 per display mode and source
  Table statistics;                          // StringGrid6
  QStringList grade, report;                 // RzMemo1, RzMemo2
  double chartYMax = 0, chartStepY = 0, chartScaleY = 0;
  std::vector<std::string> chartCaptions;
  std::vector<std::vector<chart::TPoint>> chartPixels;
  std::string savedProject;
  std::string messages;
};

class CommaLocaleRunTest : public FormTest {
 protected:
  // A fresh model folder, the example opened on a new form, the main run,
  // every source in both display modes, the chart of the last source's
  // pollutant, and the project saved under a new name.
  Outcome RunExample(const std::string& tag) {
    Outcome out;
    const std::string modelDir = ExeDir() + "TOLVAN3/";
    std::error_code ec;
    fs::remove_all(modelDir, ec);
    UseRealModel();
    dialogs.Clear();
    {
      ui::MainForm& f = OpenForm();
      f.LoadProject(kExample);
      f.suiButton9->click();  // 刷新计算结果
      for (const std::string& m : dialogs.MessageTexts()) out.messages += m + "\n";
      if (f.ResultsReady != kTrue) out.messages += "no results\n";

      for (int mode = 0; mode < 2; ++mode) {
        f.RzRadioGroup1->SetItemIndex(mode);
        for (int s = 0; s < f.ComboBox3->count(); ++s) {
          f.ComboBox3->SetItemIndex(s);
          emit f.ComboBox3->activated(s);
          out.resultGrids.push_back(f.StringGrid5->Cells());
        }
      }
      out.statistics = f.StringGrid6->Cells();
      out.grade = f.RzMemo1->Lines();
      for (const QString& line : f.RzMemo2->Lines())
        out.report << QString::fromStdString(e2e::mask_date_time(line.toStdString()));

      const int last = f.ComboBox7->count() - 1;
      f.ComboBox7->SetItemIndex(last);
      emit f.ComboBox7->activated(last);
      f.DrawChart();
      out.chartYMax = f.Chart.ChartYMax;
      out.chartStepY = f.Chart.ChartStepY;
      out.chartScaleY = f.Chart.ChartScaleY;
      for (size_t i = 0; i < f.Shapes->Count(); ++i) {
        out.chartCaptions.push_back((*f.Shapes)[i].Caption);
        out.chartPixels.push_back((*f.Shapes)[i].PixelPoints);
      }

      const std::string saved = ExeDir() + "saved_" + tag + ".tvmd";
      if (!f.SaveProject(saved)) out.messages += "not saved\n";
      out.savedProject = ReadFile(saved);
    }
    CloseForm();
    for (const auto& entry : fs::recursive_directory_iterator(modelDir)) {
      if (!entry.is_regular_file() || entry.path().filename() == "TOLVAN3") continue;
      const std::string name = fs::relative(entry.path(), modelDir).string();
      const std::string bytes = ReadFile(entry.path().string());
      out.files[name] = entry.path().extension() == ".OUT" || entry.path().extension() == ".out"
                            ? e2e::mask_date_time(bytes)
                            : bytes;
    }
    return out;
  }
};

// The model's environment as the form's program would hand it on.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (saved_) ::setenv(name_, saved_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST_F(CommaLocaleRunTest, TheExampleRunsAndSavesAlikeUnderADecimalComma) {
  const Outcome inC = RunExample("c");
  ASSERT_EQ(inC.messages, "");
  // The run under "C" has something to compare: 22 answers files and
  // reports kept, the last answers file and report, the grids filled.
  ASSERT_GE(inC.files.size(), 44u);
  ASSERT_EQ(inC.statistics.RowCount(), 10);
  ASSERT_EQ(inC.resultGrids.size(), 16u);
  ASSERT_GT(inC.resultGrids[0].RowCount(), 1);
  ASSERT_GT(inC.chartYMax, 0);
  ASSERT_FALSE(inC.savedProject.empty());

  Outcome inComma;
  {
    CommaLocale comma;
    if (!comma.Active()) GTEST_SKIP() << CommaLocale::kMissing;
    const QLocale savedQt;
    QLocale::setDefault(QLocale(QString::fromStdString(comma.Name())));
    ASSERT_EQ(QLocale().decimalPoint(), ",");
    ScopedEnv all("LC_ALL", comma.Name());
    inComma = RunExample("comma");
    QLocale::setDefault(savedQt);
  }
  ASSERT_EQ(inComma.messages, "");

  // Files: the same names, the same bytes.
  std::vector<std::string> namesC, namesComma;
  for (const auto& [name, bytes] : inC.files) namesC.push_back(name);
  for (const auto& [name, bytes] : inComma.files) namesComma.push_back(name);
  ASSERT_EQ(namesComma, namesC);
  for (const auto& [name, bytes] : inC.files) EXPECT_TRUE(inComma.files.at(name) == bytes) << name;

  ASSERT_EQ(inComma.resultGrids.size(), inC.resultGrids.size());
  for (size_t g = 0; g < inC.resultGrids.size(); ++g) {
    const Table& a = inComma.resultGrids[g];
    const Table& b = inC.resultGrids[g];
    ASSERT_EQ(a.ColCount(), b.ColCount()) << "result grid " << g;
    ASSERT_EQ(a.RowCount(), b.RowCount()) << "result grid " << g;
    for (int r = 0; r < b.RowCount(); ++r)
      for (int c = 0; c < b.ColCount(); ++c)
        EXPECT_EQ(a.Cell(c, r), b.Cell(c, r)) << "result grid " << g;
  }
  ASSERT_EQ(inComma.statistics.ColCount(), inC.statistics.ColCount());
  ASSERT_EQ(inComma.statistics.RowCount(), inC.statistics.RowCount());
  for (int r = 0; r < inC.statistics.RowCount(); ++r)
    for (int c = 0; c < inC.statistics.ColCount(); ++c)
      EXPECT_EQ(inComma.statistics.Cell(c, r), inC.statistics.Cell(c, r))
          << "statistics " << c << "," << r;
  EXPECT_EQ(inComma.grade, inC.grade);
  EXPECT_EQ(inComma.report, inC.report);

  EXPECT_EQ(inComma.chartYMax, inC.chartYMax);
  EXPECT_EQ(inComma.chartStepY, inC.chartStepY);
  EXPECT_EQ(inComma.chartScaleY, inC.chartScaleY);
  EXPECT_EQ(inComma.chartCaptions, inC.chartCaptions);
  EXPECT_TRUE(inComma.chartPixels == inC.chartPixels);

  EXPECT_TRUE(inComma.savedProject == inC.savedProject) << "the saved project differs";
}

}  // namespace
}  // namespace fe::testing
