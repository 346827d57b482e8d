// Tolvan3Model: the desktop front end of the TOLVAN3 screening model.
#include <QApplication>

#include "platform/shell.h"
#include "qt_dialogs.h"
#include "startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  fe::ui::QtDialogs dialogs;
  fe::XdgShell shell;
  fe::ui::Program program(QApplication::arguments().mid(1), dialogs, shell);
  dialogs.SetOwner(&program.Form1());
  program.Form1().show();
  return QApplication::exec();
}
