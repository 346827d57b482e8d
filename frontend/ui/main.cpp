// Tolvan3Model: the desktop front end of the TOLVAN3 screening model.
#include <QApplication>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "qt_clipboard.h"
#include "qt_dialogs.h"
#include "run/process_model_runner.h"
#include "startup.h"

int main(int argc, char** argv) {
  // A save past a file-size limit then fails with its reason, and the
  // unsaved project stays on the form.
  fe::IgnoreFileSizeSignal();
  QApplication app(argc, argv);
  fe::ui::QtDialogs dialogs;
  fe::XdgShell shell;
  fe::ui::QtClipboard clipboard;
  fe::SystemClock clock;
  fe::ProcessModelRunner runner;
  const fe::ui::FormServices services{dialogs, shell, clipboard, clock, &runner, nullptr};
  fe::ui::Program program(QApplication::arguments().mid(1), services);
  dialogs.SetOwner(&program.Form1());
  program.Form1().show();
  return QApplication::exec();
}
