#pragma once
// The real main form, started as the program starts it, with the test
// doubles of its services (scripted dialogs, a shell that records what it is
// asked to open, a recording clipboard, a fixed clock and a scripted model
// runner) and a temporary folder in place of the executable's folder; or,
// where a test asks for it, the real model beside that folder behind a runner
// that starts it.
#include <QApplication>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/paths.h"
#include "startup.h"
#include "testing/fixed_clock.h"
#include "testing/real_model.h"
#include "testing/recording_clipboard.h"
#include "testing/recording_shell.h"
#include "testing/scripted_dialogs.h"
#include "testing/scripted_model_runner.h"

namespace fe::testing {

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvan3-form-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    exeDir_ = pattern + "/";
    SetExecutableDirForTesting(exeDir_);
    ASSERT_NE(::getcwd(cwd_, sizeof cwd_), nullptr);
  }
  void TearDown() override {
    form_.reset();
    program_.reset();
    // A model run changes the working folder.
    EXPECT_EQ(::chdir(cwd_), 0);
    SetExecutableDirForTesting("");
    std::error_code ec;
    std::filesystem::remove_all(exeDir_, ec);
  }
  // Starts the program with these arguments and shows its main form.
  ui::MainForm& Start(const QStringList& args = {}) {
    program_ = std::make_unique<ui::Program>(args, Services());
    ui::MainForm& form = program_->Form1();
    form.show();
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
    return form;
  }
  ui::MainForm& Form() { return program_->Form1(); }
  const std::string& ExeDir() const { return exeDir_; }

  // The real model in the model folder beside the executable's folder; the
  // forms started after it run it through `real` in place of `runner`.
  void UseRealModel() {
    ASSERT_EQ(LinkModelBeside(exeDir_, TOLVAN3_BIN), "");
    runnerInUse_ = &real;
  }
  // A form of its own on the services (not the program's), shown; it lives
  // until the next one or the end of the test.
  ui::MainForm& OpenForm() {
    form_.reset();
    form_ = std::make_unique<ui::MainForm>(Services());
    form_->show();
    QApplication::processEvents();
    return *form_;
  }
  void CloseForm() { form_.reset(); }

  // The services the form is started with; a test may change them before Start.
  ui::FormServices Services() {
    return {dialogs, shell, clipboard, clock, runnerInUse_, association};
  }

  ScriptedDialogs dialogs;
  RecordingShell shell;
  RecordingClipboard clipboard;
  // 2011-01-24 09:05:03.007 UTC
  FixedClock clock{std::chrono::system_clock::time_point(std::chrono::milliseconds(1295859903007))};
  ScriptedModelRunner runner;
  RealModelRunner real;
  // Where the file-type association is kept; empty: the desktop's folders.
  std::function<std::unique_ptr<ClassRegistry>()> association;

 private:
  std::string exeDir_;
  char cwd_[4096] = {};
  ModelRunner* runnerInUse_ = &runner;
  std::unique_ptr<ui::MainForm> form_;
  std::unique_ptr<ui::Program> program_;
};

// Types a source's kind into the sources grid and keeps it as the form does
// when the cell is left, then makes the row current.
inline void SetSourceType(ui::MainForm& f, int source, const char* type) {
  f.StringGrid1->SetCell(2, source, type);
  f.Sources[source].SourceType = type;
  f.StringGrid1->SetCurrentCell(1, source);
}

}  // namespace fe::testing
