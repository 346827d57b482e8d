// The project file. Opening a project file comes with the project file code;
// until then a file named at start is not read.
#include "main_form.h"

namespace fe::ui {

void MainForm::LoadProject(const std::string&) {}

}  // namespace fe::ui
