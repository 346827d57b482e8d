// The result and statistics grids of a real main run of the example project
// (the real model program, through the run driver, as the run button does),
// on the real form: their menus answer once the run has set its flag, and
// both grids saved as worksheets are read back by xlrd, an independent
// reader, with every cell as its text or as the number its text reads as.
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <unistd.h>

#include "form_fixture.h"
#include "project/project_file.h"
#include "run/main_run.h"
#include "run/process_model_runner.h"
#include "table/result_tables.h"

namespace fe::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kHere = fs::path(__FILE__).parent_path();

void Fill(ui::StringGrid* grid, const Table& table) {
  grid->SetRowCount(table.RowCount());
  grid->SetColCount(table.ColCount());
  for (int r = 0; r < table.RowCount(); ++r)
    for (int c = 0; c < table.ColCount(); ++c) grid->SetCell(c, r, table.Cell(c, r));
}

// (row, col) -> (kind, value) as read_xls.py prints them: "n" and the number,
// or "t" and the text.
std::map<std::pair<int, int>, std::pair<std::string, std::string>> ReadBack(const std::string& file) {
  const std::string command =
      "/usr/bin/python3 '" + (kHere / "../core/export/read_xls.py").string() + "' '" + file + "' 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string out;
  char buf[4096];
  for (size_t n; pipe && (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
  EXPECT_EQ(pipe ? ::pclose(pipe) : -1, 0) << out;
  std::map<std::pair<int, int>, std::pair<std::string, std::string>> cells;
  std::istringstream lines(out);
  std::string line;
  std::getline(lines, line);  // rows and columns
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string r, c, kind, value;
    std::getline(fields, r, '\t');
    std::getline(fields, c, '\t');
    std::getline(fields, kind, '\t');
    std::getline(fields, value);
    cells[{std::stoi(r), std::stoi(c)}] = {kind, value};
  }
  return cells;
}

// Every cell of the grid comes back: a text that is a plain decimal number
// (all of it read by strtod) as that number, any other text as itself.
void ExpectSheetHoldsTheGrid(const std::string& file, const ui::StringGrid* grid) {
  const auto cells = ReadBack(file);
  int numbers = 0, texts = 0;
  for (int r = 0; r < grid->RowCount(); ++r)
    for (int c = 0; c < grid->ColCount(); ++c) {
      const std::string text = grid->Cell(c, r);
      const auto it = cells.find({r, c});
      ASSERT_NE(it, cells.end()) << r << "," << c;
      char* end = nullptr;
      const double number = std::strtod(text.c_str(), &end);
      const bool isNumber = !text.empty() && *end == '\0';
      if (isNumber) {
        ++numbers;
        EXPECT_EQ(it->second.first, "n") << r << "," << c << " " << text;
        EXPECT_EQ(std::strtod(it->second.second.c_str(), nullptr), number) << text;
      } else {
        ++texts;
        EXPECT_EQ(it->second, (std::pair<std::string, std::string>{"t", text})) << r << "," << c;
      }
    }
  EXPECT_GT(numbers, 0);
  EXPECT_GT(texts, 0);
}

class ExampleRunGrids : public FormTest {};

TEST_F(ExampleRunGrids, AfterARealRunTheMenusAnswerAndBothGridsAreSavedAsTheyAreShown) {
  ui::MainForm& f = Start();
  const std::string example = (kHere / "../../../examples/chemical_plant.tvmd").lexically_normal().string();
  f.LoadProject(example);
  ASSERT_NE(f.ProjectFile.find("chemical_plant"), std::string::npos);

  // Before the run: no menu.
  f.MainPageControl1->SetActivePageIndex(3);
  f.RzPageControl1->SetActivePageIndex(0);
  QApplication::processEvents();
  QMenu* menu = f.findChild<QMenu*>("PopupMenu_right");
  QTest::mouseClick(f.StringGrid5->viewport(), Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_FALSE(menu->isVisible());

  // The run, as the run button makes it: the check (which takes the
  // distance tables from their grids), the model folder beside the program,
  // the form's answers, the real model process.
  ASSERT_TRUE(f.CheckData()) << (dialogs.MessageTexts().empty() ? "" : dialogs.MessageTexts().back());
  const RunPaths paths = DefaultRunPaths();
  fs::create_directories(paths.ResultDir);
  fs::create_symlink(TOLVAN3_BIN, paths.Program);
  const auto bytes = ReadFileBytes(example);
  ASSERT_TRUE(bytes);
  const ProjectFileData project = ParseProject(*bytes, {});
  char cwd[4096];
  ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
  ProcessModelRunner model;
  f.ResultsReady = kTrue;
  const RunOutcome outcome = RunProject(
      RunInputOf(project), RunMode::Main, f.Results,
      [&](int s, int p, RunMode mode, std::string& error) { return f.WriteAnswers(s, p, mode, &error); }, model,
      paths);
  ASSERT_EQ(::chdir(cwd), 0);
  ASSERT_TRUE(outcome.ok()) << (outcome.Failure ? outcome.Failure->Message : "no run");
  ASSERT_FALSE(f.Results.Sources.empty());
  std::vector<double> boundaries;
  for (const auto& s : project.Sources) boundaries.push_back(s.BoundaryDistance);
  Fill(f.StringGrid5, ResultGrid(f.Results.Sources[0], ResultDisplay::Concentration));
  Fill(f.StringGrid6, StatisticsGrid(f.Results, boundaries));
  ASSERT_GT(f.StringGrid5->RowCount(), 10);

  QTest::mouseClick(f.StringGrid5->viewport(), Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_TRUE(menu->isVisible()) << "after the run";
  menu->hide();

  dialogs.FileNames.push_back(ExeDir() + "results");
  f.N_Excel->trigger();
  dialogs.FileNames.push_back(ExeDir() + "statistics.xls");
  f.MenuItem1->trigger();
  EXPECT_TRUE(dialogs.MessageTexts().empty());
  {
    SCOPED_TRACE("StringGrid5");
    ExpectSheetHoldsTheGrid(ExeDir() + "results.xls", f.StringGrid5);
  }
  {
    SCOPED_TRACE("StringGrid6");
    ExpectSheetHoldsTheGrid(ExeDir() + "statistics.xls", f.StringGrid6);
  }
}

}  // namespace
}  // namespace fe::testing
