// The runs started by the buttons of every page. The model run, the
// protection distance run and the health protection distance are added
// with the run driver and the protection distances; until then the buttons
// do nothing.
#include "main_form.h"

namespace fe::ui {

void MainForm::suiButton9Click() {}
void MainForm::suiButton13Click() {}
void MainForm::suiButton18Click() {}

}  // namespace fe::ui
