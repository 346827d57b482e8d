// Runs the front end's main run (刷新计算结果) on a project, headless, with
// the real model beside the built program (TOLVAN3/ below the build's bin
// folder, whose result folder keeps the reports), and prints what the result
// page then shows: the statistics grid (数据统计) row by row, its cells
// tab-separated, the grade lines, and the folder of the kept reports. When
// the project cannot be opened or the run fails it prints the form's
// messages and exits with status 1. With --views it then also prints the
// result grid of the first source (结果分析), presses 计算大气环境防护距离 and
// prints the first three rows of the protection grid and its conclusion, and
// presses 计算卫生环境防护距离 and prints the health protection grid.
//   example_run [--views] project.tvmd
#include <QApplication>
#include <cstdio>
#include <string>

#include "headless_form.h"
#include "platform/paths.h"
#include "run/process_model_runner.h"

namespace {

// Qt's own notes of the headless platform (no runtime folder, window hints it
// ignores) would read as faults of the run; its errors still show.
QtMessageHandler standardHandler = nullptr;
void QuietQtNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if ((type == QtCriticalMsg || type == QtFatalMsg) && standardHandler)
    standardHandler(type, context, text);
}

int Fail(const char* what, const std::string& messages) {
  std::fprintf(stderr, "%s\n%s\n", what, messages.empty() ? "(no message)" : messages.c_str());
  return 1;
}

// Rows `from` to before `to` of a grid, cells tab-separated.
void PrintRows(const fe::ui::StringGrid& grid, int from, int to) {
  const fe::Table cells = grid.Cells();
  for (int r = from; r < to && r < cells.RowCount(); ++r) {
    std::string row;
    for (int c = 0; c < cells.ColCount(); ++c) row += (c > 0 ? "\t" : "") + cells.Cell(c, r);
    std::printf("%s\n", row.c_str());
  }
}

void PrintLines(const fe::ui::Memo& memo) {
  for (const QString& line : memo.Lines()) std::printf("%s\n", line.toStdString().c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const bool views = argc == 3 && std::string(argv[1]) == "--views";
  if (argc != 2 && !views) {
    std::fprintf(stderr, "usage: %s [--views] project.tvmd\n", argv[0]);
    return 2;
  }
  const std::string project = argv[argc - 1];
  tolvan_tools::PreferOffscreen();
  standardHandler = qInstallMessageHandler(QuietQtNotes);
  QApplication app(argc, argv);
  // The form finds the model, its files and the result folder beside the
  // executable: here the build's bin folder, where Tolvan3Model runs.
  fe::SetExecutableDirForTesting(TOLVAN_BIN_DIR);

  fe::ProcessModelRunner runner;
  tolvan_tools::HeadlessForm headless(runner);
  if (!headless.Load(project)) return Fail("The project could not be opened:", headless.Messages());
  if (!headless.MainRun()) return Fail("The main run failed:", headless.Messages());

  fe::ui::MainForm& form = headless.form;
  std::printf("Statistics (数据统计):\n");
  PrintRows(*form.StringGrid6, 0, form.StringGrid6->RowCount());
  std::printf("\nGrade (评价等级):\n");
  PrintLines(*form.RzMemo1);
  std::printf("\nKept reports: %s\n", fe::ResultDir().c_str());
  if (!views) return 0;

  std::printf("\nResults (结果分析) of %s:\n", form.ComboBox3->currentText().toStdString().c_str());
  PrintRows(*form.StringGrid5, 0, form.StringGrid5->RowCount());
  headless.dialogs.Clear();
  form.suiButton13->click();
  if (!headless.dialogs.MessageTexts().empty())
    return Fail("The protection distance run failed:", headless.Messages());
  std::printf("\nProtection distances (大气环境防护距离):\n");
  PrintRows(*form.StringGrid7, 0, 3);
  std::printf("\nProtection conclusion:\n");
  PrintLines(*form.RzMemo3);
  form.suiButton18->click();
  if (!headless.dialogs.MessageTexts().empty())
    return Fail("The health protection distance failed:", headless.Messages());
  std::printf("\nHealth protection distances (卫生防护距离):\n");
  PrintRows(*form.StringGrid8, 0, form.StringGrid8->RowCount());
  return 0;
}
