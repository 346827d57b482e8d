// 帮助 > 帮助 on a real X display (run under xvfb-run): with the built manual
// beside the program and the CHM viewer the set-up installs as the desktop's
// viewer of the type, the menu opens a window of the manual through the
// desktop (xdg-open); without the file the program says where it looked.
// The menu is clicked through the window system, as a user would.
#define QTEST_QPA_MOUSE_HANDLING
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "display_fixture.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "startup.h"
#include "testing/recording_clipboard.h"
#include "testing/scripted_dialogs.h"

namespace fe::testing {
namespace {

// The title the manual's viewer window shows: the viewer puts the manual's
// own title into its window name.
constexpr const char* kManualTitle = "Tolvan3Model 用户手册";

// The output of a program, empty when it fails or cannot be started.
QString Output(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit) return {};
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QStringList WindowsNamed(const QString& title) {
  return Output("xdotool", {"search", "--name", title}).split('\n', Qt::SkipEmptyParts);
}

// An environment variable set for the life of the object, then restored.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QByteArray& value)
      : name_(name),
        old_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
    qputenv(name, value);
  }
  ~ScopedEnv() {
    if (old_) qputenv(name_, *old_);
    else qunsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<QByteArray> old_;
};

// Clicks 帮助 in the menu bar, then 帮助 in its menu.
void ClickHelp(ui::MainForm& form) {
  QMenuBar* bar = form.menuBar();
  QMenu* help = form.findChild<QMenu*>("N2");
  ASSERT_NE(help, nullptr);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(help->menuAction()).center());
  QElapsedTimer shown;
  shown.start();
  while (!help->isVisible() && shown.elapsed() < 5000) QTest::qWait(20);
  ASSERT_TRUE(help->isVisible()) << "the menu 帮助 did not open";
  QTest::qWait(100);
  QTest::mouseClick(help, Qt::LeftButton, {}, help->actionGeometry(form.N5).center());
  QTest::qWait(50);
}

TEST(ManualDisplay, HelpOpensTheManualInTheDesktopsViewer) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "this test needs an X display";
  // The manual the build made beside the program, under the name Help opens.
  SetExecutableDirForTesting(std::filesystem::path(TOLVAN3MODEL_BIN).parent_path().string());
  const std::string built = ManualPath();
  SetExecutableDirForTesting("");
  if (!std::filesystem::is_regular_file(std::filesystem::u8path(built)))
    GTEST_SKIP() << "no manual was built (chmcmd is missing): " << built;
  for (const char* tool : {"xdg-open", "xchm", "xdotool"})
    ASSERT_FALSE(Output("sh", {"-c", QString("command -v ") + tool}).isEmpty())
        << tool << " is missing: tools/deps.sh installs it";

  ProgramFolder folder("manual");
  ASSERT_TRUE(folder.Made());
  const std::string& dir = folder.Dir();
  const std::string manual = ManualPath();
  std::filesystem::copy_file(std::filesystem::u8path(built), std::filesystem::u8path(manual));

  // The viewer the set-up installs as this desktop's viewer of CHM files, in
  // a configuration folder of the test's own, so that the user's choice of
  // another viewer neither changes nor spoils the test.
  std::filesystem::create_directories(dir + "config");
  std::ofstream(dir + "config/mimeapps.list")
      << "[Default Applications]\napplication/vnd.ms-htmlhelp=xchm.desktop\n";
  ScopedEnv config("XDG_CONFIG_HOME", QByteArray::fromStdString(dir + "config"));

  ScriptedDialogs dialogs;
  XdgShell shell;
  RecordingClipboard clipboard;
  SystemClock clock;
  {
    ui::Program program({}, {dialogs, shell, clipboard, clock, nullptr, nullptr});
    ui::MainForm& form = program.Form1();
    ASSERT_TRUE(ShowOnScreen(form));
    const QStringList before = WindowsNamed(kManualTitle);

    ClickHelp(form);
    QString window;
    QElapsedTimer timer;
    timer.start();
    while (window.isEmpty() && timer.elapsed() < 30000) {
      QTest::qWait(200);
      for (const QString& w : WindowsNamed(kManualTitle))
        if (!before.contains(w)) window = w;
    }
    EXPECT_TRUE(dialogs.MessageTexts().empty());
    ASSERT_FALSE(window.isEmpty()) << "no window of the manual appeared";
    QTest::qWait(1500);  // the viewer draws its first page
    const QImage screen = form.screen()->grabWindow(0).toImage();
    EXPECT_TRUE(screen.save(ShotDir() + "/manual_help.png"));
    const QString name = Output("xdotool", {"getwindowname", window});
    EXPECT_TRUE(name.contains(kManualTitle)) << name.toStdString();

    // The viewer this test started is closed again.
    const int pid = Output("xdotool", {"getwindowpid", window}).toInt();
    if (pid > 1) ::kill(pid, SIGTERM);
    timer.restart();
    while (WindowsNamed(kManualTitle).contains(window) && timer.elapsed() < 10000)
      QTest::qWait(100);

    // Without the file the program says where it looked, and opens nothing.
    std::filesystem::remove(std::filesystem::u8path(manual));
    dialogs.Clear();
    ClickHelp(form);
    ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
    EXPECT_EQ(dialogs.MessageTexts()[0], "找不到用户手册：" + manual);
    QTest::qWait(2000);
    for (const QString& w : WindowsNamed(kManualTitle))
      EXPECT_TRUE(before.contains(w)) << w.toStdString();
  }
}

}  // namespace
}  // namespace fe::testing
