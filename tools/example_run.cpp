// Runs the front end's main run (刷新计算结果) on a project, headless, with
// the real model beside the built program (TOLVAN3/ below the build's bin
// folder, whose result folder keeps the reports), and prints what the result
// page then shows: the statistics grid (数据统计) row by row, its cells
// tab-separated, the grade lines, and the folder of the kept reports. When
// the project cannot be opened or the run fails it prints the form's
// messages and exits with status 1.
//   example_run project.tvmd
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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s project.tvmd\n", argv[0]);
    return 2;
  }
  const std::string project = argv[1];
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

  const fe::ui::MainForm& form = headless.form;
  std::printf("Statistics (数据统计):\n");
  const fe::Table cells = form.StringGrid6->Cells();
  for (int r = 0; r < cells.RowCount(); ++r) {
    std::string row;
    for (int c = 0; c < cells.ColCount(); ++c) row += (c > 0 ? "\t" : "") + cells.Cell(c, r);
    std::printf("%s\n", row.c_str());
  }
  std::printf("\nGrade (评价等级):\n");
  for (const QString& line : form.RzMemo1->Lines()) std::printf("%s\n", line.toStdString().c_str());
  std::printf("\nKept reports: %s\n", fe::ResultDir().c_str());
  return 0;
}
