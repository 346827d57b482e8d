#pragma once
// The real main form built headless for the developer programs (the example
// run, the main run's benchmark): the test doubles of its services (scripted
// dialogs that record every message, a shell and a clipboard that only
// record, a fixed clock) and the model runner given. Needs a QApplication.
#include <QApplication>
#include <chrono>
#include <string>

#include "main_form.h"
#include "run/model_runner.h"
#include "testing/fixed_clock.h"
#include "testing/recording_clipboard.h"
#include "testing/recording_shell.h"
#include "testing/scripted_dialogs.h"

namespace tolvan_tools {

// Without a display the form is drawn offscreen; a platform chosen in the
// environment is kept. Call before the QApplication is made.
inline void PreferOffscreen() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

struct HeadlessForm {
  explicit HeadlessForm(fe::ModelRunner& runner)
      : form({dialogs, shell, clipboard, clock, &runner, nullptr}) {
    form.show();
    QApplication::processEvents();
  }

  // Opens a project as the menu does; false when the form showed a message.
  bool Load(const std::string& project) {
    dialogs.Clear();
    form.LoadProject(project);
    return dialogs.MessageTexts().empty();
  }

  // Presses the result page's 刷新计算结果; true when the run ended with
  // results and without a message.
  bool MainRun() {
    dialogs.Clear();
    form.suiButton9->click();
    return dialogs.MessageTexts().empty() && form.ResultsReady == fe::kTrue;
  }

  // The messages shown since the last Load or MainRun, one a line.
  std::string Messages() const {
    std::string text;
    for (const std::string& m : dialogs.MessageTexts()) text += (text.empty() ? "" : "\n") + m;
    return text;
  }

  // The services first: they must outlive the form.
  fe::ScriptedDialogs dialogs;
  fe::RecordingShell shell;
  fe::RecordingClipboard clipboard;
  fe::FixedClock clock{std::chrono::system_clock::time_point{}};
  fe::ui::MainForm form;
};

}  // namespace tolvan_tools
