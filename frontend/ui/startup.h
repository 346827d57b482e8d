#pragma once
// The start of the program after the application object exists: a fresh
// debug log, the title, the main form and the About box, and the
// command-line parameters in the log. Showing the form and the message loop
// are the caller's.
#include <QStringList>
#include <memory>

#include "main_form.h"

namespace fe::ui {

class Program {
 public:
  // args: the command-line arguments without the program itself; the
  // services go to the main form and must outlive the program.
  Program(const QStringList& args, const FormServices& services);
  MainForm& Form1() { return *form_; }

 private:
  std::unique_ptr<MainForm> form_;
};

// The log entries of the command line: the executable, the first and the
// second argument when there is a first one, else "ParamStr(1)= null".
std::vector<std::string> CommandLineLogEntries(
    const std::string& exePath, const std::vector<std::string>& args);

}  // namespace fe::ui
