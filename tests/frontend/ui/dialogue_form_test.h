// Form tests on the real model in which every answers file the form writes is
// given to the model again and its dialogue checked (dialogue_check.h).
#pragma once

#include "../dialogue_check.h"
#include "form_fixture.h"

namespace fe::testing {

class DialogueCheckedFormTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    UseRealModel();
    real.After = [](const ModelRunRequest& request) {
      ExpectDialogueEndsWhereItShould(e2e::read_file(request.InputFile));
    };
  }
  // A new project on a fresh form, run by the real model.
  ui::MainForm& Fresh() {
    CloseForm();
    dialogs.Clear();
    return OpenForm();
  }
};

}  // namespace fe::testing
