// Pictures of the real program for the user manual: the example project
// opened, every input page, then the main run, the protection distance run
// and the health protection distance with the real model beside the built
// program, and every result page. Each picture is the main window as the
// display draws it, saved as PNG in the folder given.
//   manual_shots PROJECT.tvmd FOLDER
// tools/manual-shots.sh runs it under xvfb-run and puts the pictures into
// docs/manual/img.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>
#include <string>

#include "headless_form.h"
#include "platform/paths.h"
#include "run/process_model_runner.h"

namespace {

bool Save(fe::ui::MainForm& form, const QString& folder, const char* name) {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  const QString file = folder + "/" + name + ".png";
  if (!form.grab().save(file)) {
    std::fprintf(stderr, "cannot write %s\n", file.toLocal8Bit().constData());
    return false;
  }
  std::printf("%s\n", file.toLocal8Bit().constData());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s project.tvmd folder\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  // Absolute: a model run changes the working folder.
  const QString folder = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
  QDir().mkpath(folder);
  fe::SetExecutableDirForTesting(TOLVAN_BIN_DIR);

  fe::ProcessModelRunner runner;
  tolvan_tools::HeadlessForm headless(runner);
  fe::ui::MainForm& form = headless.form;
  if (!headless.Load(argv[1])) {
    std::fprintf(stderr, "The project could not be opened:\n%s\n", headless.Messages().c_str());
    return 1;
  }
  bool ok = true;
  form.MainPageControl1->SetActivePageIndex(0);
  form.StringGrid1->SetCurrentCell(1, 1);
  ok &= Save(form, folder, "sources_point");
  form.StringGrid1->SetCurrentCell(1, 5);
  ok &= Save(form, folder, "sources_area");
  form.StringGrid1->SetCurrentCell(1, 7);
  ok &= Save(form, folder, "sources_volume");
  form.StringGrid1->SetCurrentCell(1, 3);
  ok &= Save(form, folder, "sources_flare");
  form.StringGrid1->SetCurrentCell(1, 1);
  form.MainPageControl1->SetActivePageIndex(1);
  ok &= Save(form, folder, "pollutants");
  form.MainPageControl1->SetActivePageIndex(2);
  ok &= Save(form, folder, "parameters");

  if (!headless.MainRun()) {
    std::fprintf(stderr, "The main run failed:\n%s\n", headless.Messages().c_str());
    return 1;
  }
  const char* resultPages[] = {
      "results_analysis", "results_statistics", "results_chart", "results_report"};
  for (int page = 0; page < 4; ++page) {
    form.RzPageControl1->SetActivePageIndex(page);
    ok &= Save(form, folder, resultPages[page]);
  }
  headless.dialogs.Clear();
  form.suiButton13->click();
  if (!headless.dialogs.MessageTexts().empty()) {
    std::fprintf(stderr, "The protection distance run failed:\n%s\n", headless.Messages().c_str());
    return 1;
  }
  ok &= Save(form, folder, "results_protection");
  form.suiButton18->click();
  ok &= Save(form, folder, "results_health");
  return ok ? 0 : 1;
}
