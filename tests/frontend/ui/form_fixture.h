#pragma once
// The real main form, started as the program starts it, with the test
// doubles of its services (scripted dialogs, a shell that records what it is
// asked to open, a recording clipboard, a fixed clock and a scripted model
// runner) and a temporary folder in place of the executable's folder.
#include <QApplication>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/fixed_clock.h"
#include "platform/paths.h"
#include "platform/recording_clipboard.h"
#include "platform/recording_shell.h"
#include "platform/scripted_dialogs.h"
#include "run/scripted_model_runner.h"
#include "startup.h"

namespace fe::testing {

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvan3-form-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    exeDir_ = pattern + "/";
    SetExecutableDirForTesting(exeDir_);
  }
  void TearDown() override {
    program_.reset();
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

  // The services the form is started with; a test may change them before Start.
  ui::FormServices Services() { return {dialogs, shell, clipboard, clock, &runner, nullptr}; }

  ScriptedDialogs dialogs;
  RecordingShell shell;
  RecordingClipboard clipboard;
  // 2011-01-24 09:05:03.007 UTC
  FixedClock clock{std::chrono::system_clock::time_point(std::chrono::milliseconds(1295859903007))};
  ScriptedModelRunner runner;

 private:
  std::string exeDir_;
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
