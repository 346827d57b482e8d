#pragma once
// The real main form, started as the program starts it, with scripted
// dialogs, a shell that records what it is asked to open, and a temporary
// folder in place of the executable's folder.
#include <QApplication>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/paths.h"
#include "platform/scripted_dialogs.h"
#include "startup.h"

namespace fe::testing {

class RecordingShell : public Shell {
 public:
  std::vector<std::string> Opened;
  void OpenDocument(const std::string& path) override { Opened.push_back(path); }
};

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
    program_ = std::make_unique<ui::Program>(args, dialogs, shell);
    ui::MainForm& form = program_->Form1();
    form.show();
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
    return form;
  }
  ui::MainForm& Form() { return program_->Form1(); }
  const std::string& ExeDir() const { return exeDir_; }

  ScriptedDialogs dialogs;
  RecordingShell shell;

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
