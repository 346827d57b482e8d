// What the tests on a real X display share: a shell that opens nothing, the
// folder the pictures go to, a picture of a window, the clipboard as another
// program (xclip) reads it, the part of the chart surface on the screen, a
// temporary program folder, with the real model linked in or without, and a
// program of its own, blank or with the example project.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "run/process_model_runner.h"
#include "startup.h"
#include "testing/real_model.h"
#include "testing/recording_clipboard.h"
#include "testing/scripted_dialogs.h"

namespace fe::testing {

class NoShell : public Shell {
 public:
  void OpenDocument(const std::string&) override {}
};

// The folder the pictures of the screen are written to.
inline QString ShotDir() {
  QString dir = qEnvironmentVariable("SCREENSHOT_DIR", QDir::currentPath() + "/screenshots");
  QDir().mkpath(dir);
  return dir;
}

// A new temporary folder named after `name`, with a trailing '/'; empty
// where it could not be made.
inline std::string TempDir(const std::string& name) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / ("tolvan3-" + name + "-XXXXXX")).string();
  return ::mkdtemp(pattern.data()) ? pattern + "/" : std::string();
}

// A picture of a window as the screen shows it, after `waitMs` for it to
// settle, saved as <name>.png in the pictures folder.
inline QImage Shoot(QWidget& window, const QString& name, int waitMs = 150) {
  QTest::qWait(waitMs);
  QImage img = window.screen()->grabWindow(window.winId()).toImage();
  EXPECT_FALSE(img.isNull()) << name.toStdString();
  EXPECT_TRUE(img.save(ShotDir() + "/" + name + ".png")) << name.toStdString();
  return img;
}

// What another program reads from the clipboard, under `target` where one is
// named; our own event loop keeps running meanwhile, as the clipboard's
// owner must answer the request.
inline QByteArray ReadClipboard(const QString& target = QString()) {
  QStringList args{"-selection", "clipboard"};
  if (!target.isEmpty()) args << "-t" << target;
  args << "-o";
  QProcess xclip;
  xclip.start("xclip", args);
  if (!xclip.waitForStarted(5000)) return "(xclip did not start)";
  QElapsedTimer timer;
  timer.start();
  while (xclip.state() != QProcess::NotRunning && timer.elapsed() < 10000) QTest::qWait(20);
  if (xclip.state() != QProcess::NotRunning) {
    xclip.kill();
    xclip.waitForFinished(2000);
    return "(xclip did not finish)";
  }
  return xclip.readAllStandardOutput();
}

// The part of the chart surface pb that its scroll box shows, in the form's
// coordinates, and where a point of it lies on the surface.
struct ShownSurface {
  QRect OnForm;
  QPoint FormToSurface;
  QPoint OnSurface(int x, int y) const { return QPoint(x, y) + FormToSurface; }
};
inline ShownSurface ShownPartOfSurface(ui::MainForm& form) {
  QWidget* port = form.ScrollBox1->viewport();
  const QPoint pbInPort = form.pb->mapTo(port, QPoint(0, 0));
  const QRect visible = QRect(pbInPort, form.pb->size()).intersected(port->rect());
  const QRect onForm(port->mapTo(&form, visible.topLeft()), visible.size());
  return {onForm, visible.topLeft() - pbInPort - onForm.topLeft()};
}

// A new temporary folder standing as the program's folder while it lives
// (where the program looks for its model, its save folder and its log),
// removed with what the test left in it at the end.
class ProgramFolder {
 public:
  explicit ProgramFolder(const std::string& name) : dir_(TempDir(name)) {
    if (!dir_.empty()) SetExecutableDirForTesting(dir_);
  }
  ~ProgramFolder() {
    SetExecutableDirForTesting("");
    if (!dir_.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(dir_, ec);
    }
  }
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  bool Made() const { return !dir_.empty(); }
  // With a trailing '/'.
  const std::string& Dir() const { return dir_; }

 private:
  std::string dir_;
};

// A program folder with the real model linked in as TOLVAN3/TOLVAN3 and an
// empty TOLVAN3/result. A model run changes the working folder: the one
// before is restored at the end.
class ModelFolder {
 public:
  explicit ModelFolder(const std::string& name) : folder_(name) {
    if (::getcwd(cwd_, sizeof cwd_) == nullptr) cwd_[0] = '\0';
    if (!folder_.Made()) return;
    const std::string failed = LinkModelBeside(folder_.Dir(), TOLVAN3_BIN);
    EXPECT_EQ(failed, "");
    linked_ = failed.empty();
  }
  ~ModelFolder() { EXPECT_EQ(::chdir(cwd_), 0) << "the working folder was not restored"; }
  ModelFolder(const ModelFolder&) = delete;
  ModelFolder& operator=(const ModelFolder&) = delete;

  // True where the folder was made with the model in it and the working
  // folder is known.
  bool Ready() const { return linked_ && cwd_[0] != '\0'; }
  const std::string& Dir() const { return folder_.Dir(); }

 private:
  ProgramFolder folder_;
  bool linked_ = false;
  char cwd_[4096];
};

// Shows the window and waits until the display has put it on screen.
inline bool ShowOnScreen(QWidget& window) {
  window.show();
  return QTest::qWaitForWindowExposed(&window, 10000);
}

// A program of its own started with no project and no model runner, with
// scripted dialogs and a recording clipboard.
struct BlankProgram {
  ScriptedDialogs dialogs;
  NoShell shell;
  RecordingClipboard clipboard;
  SystemClock clock;
  ui::Program program{{}, {dialogs, shell, clipboard, clock, nullptr, nullptr}};
  ui::MainForm& form = program.Form1();
};

// The example project opened by a program of its own that runs the real
// model, with scripted dialogs and the clipboard of type `Clipboard`.
template <class Clipboard>
struct ExampleProgram {
  ScriptedDialogs dialogs;
  NoShell shell;
  Clipboard clipboard;
  SystemClock clock;
  ProcessModelRunner runner;
  ui::Program program{{QString(EXAMPLES_DIR "/chemical_plant.tvmd")},
      {dialogs, shell, clipboard, clock, &runner, nullptr}};
  ui::MainForm& form = program.Form1();
};

}  // namespace fe::testing
