// Input made on a real X display (under xvfb-run) while a run holds the form:
// clicks on the greyed run button, on a greyed tab and on the menu bar, and
// keys, sent through the X server by another program (xdotool) in the
// middle of the run. They are dropped: once the run has ended no second run
// starts, no page changes and no menu opens. A click made after the run acts
// as usual, so the places clicked are the right ones.
#include <QApplication>
#include <QMenuBar>
#include <QProcess>
#include <QTabBar>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "../core/platform/test_folder.h"
#include "display_fixture.h"
#include "main_form.h"
#include "testing/recording_clipboard.h"

namespace fe::testing {
namespace {

namespace fs = std::filesystem;

// The centre of a part of a widget, on the screen.
QPoint OnScreen(const QWidget* widget, const QRect& part) {
  return widget->mapToGlobal(part.center());
}

std::string ClickAt(QPoint p) {
  return "xdotool mousemove " + std::to_string(p.x()) + " " + std::to_string(p.y()) +
         " click 1; sleep 0.1; ";
}

// Waits up to 10 s for a file to appear.
bool Appears(const std::string& path) {
  for (int i = 0; i < 500 && !fs::exists(path); ++i) QTest::qWait(20);
  return fs::exists(path);
}

TEST(RealDisplay, InputDuringARunIsDroppedNotReplayed) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "this test needs an X display";
  ModelFolder folder("runinput");
  ASSERT_TRUE(folder.Ready());
  const std::string modelDir = folder.Dir() + "TOLVAN3/";
  // The real model behind a program that counts its runs and holds the
  // first one until the input has been sent (10 s at most).
  fs::remove(modelDir + "TOLVAN3");
  WriteFile(modelDir + "TOLVAN3",
      "#!/bin/sh\n"
      "n=$(cat runs 2>/dev/null || echo 0); echo $((n + 1)) > runs\n"
      "if [ \"$n\" = 0 ]; then\n"
      "  touch started; i=0\n"
      "  while [ ! -e sent ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i + 1)); done\n"
      "fi\n"
      "exec '" TOLVAN3_BIN "'\n");
  ::chmod((modelDir + "TOLVAN3").c_str(), 0755);

  ExampleProgram<RecordingClipboard> example;
  ui::MainForm& form = example.form;
  ASSERT_TRUE(ShowOnScreen(form)) << "the window did not appear";
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 10000));
  form.MainPageControl1->SetActivePageIndex(3);
  form.RzPageControl1->SetActivePageIndex(0);
  QTest::qWait(200);

  const QPoint runButton = OnScreen(form.suiButton9, form.suiButton9->rect());
  QTabBar* pages = form.MainPageControl1->tabBar();
  const QPoint firstPage = OnScreen(pages, pages->tabRect(0));
  QTabBar* resultPages = form.RzPageControl1->tabBar();
  const QPoint reportPage = OnScreen(resultPages, resultPages->tabRect(3));
  QMenuBar* menus = form.menuBar();
  ASSERT_FALSE(menus->actions().isEmpty());
  const QPoint firstMenu = OnScreen(menus, menus->actionGeometry(menus->actions().front()));

  // Sent once the model has started: the run is then holding the form.
  const std::string input = "cd '" + modelDir + "' && i=0; " +
                            "while [ ! -e started ] && [ $i -lt 500 ]; do sleep 0.02; "
                            "i=$((i + 1)); done; " +
                            ClickAt(runButton) + ClickAt(firstPage) + ClickAt(reportPage) +
                            ClickAt(firstMenu) + "xdotool key space Return Escape; " +
                            ClickAt(runButton) + "touch sent";
  ASSERT_TRUE(QProcess::startDetached("sh", {"-c", QString::fromStdString(input)}));

  form.suiButton9->click();  // the run; it returns when it has ended
  ASSERT_TRUE(fs::exists(modelDir + "sent")) << "the input was not sent during the run";
  ASSERT_TRUE(example.dialogs.MessageTexts().empty()) << example.dialogs.MessageTexts()[0];
  ASSERT_EQ(form.ResultsReady, kTrue);
  QTest::qWait(1000);  // what input was kept would act now

  EXPECT_EQ(ReadFile(modelDir + "runs"), "22\n") << "a second run started";
  EXPECT_EQ(form.MainPageControl1->ActivePageIndex(), 3);
  EXPECT_EQ(form.RzPageControl1->ActivePageIndex(), 0);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu opened";
  EXPECT_TRUE(example.dialogs.History.empty());
  EXPECT_TRUE(form.MainPageControl1->isEnabled());
  Shoot(form, "run-input-dropped");

  // The same click after the run changes the page.
  ASSERT_TRUE(QProcess::startDetached(
      "sh", {"-c", QString::fromStdString(ClickAt(firstPage) + "touch '" + modelDir + "after'")}));
  ASSERT_TRUE(Appears(modelDir + "after"));
  for (int i = 0; i < 100 && form.MainPageControl1->ActivePageIndex() != 0; ++i) QTest::qWait(20);
  EXPECT_EQ(form.MainPageControl1->ActivePageIndex(), 0);
}

}  // namespace
}  // namespace fe::testing
