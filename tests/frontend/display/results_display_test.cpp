// The example project run from 刷新计算结果 on a real X display (under
// xvfb-run) with the real TOLVAN3, and pictures of the result pages written
// to the output folder: 结果分析 in both display modes, 数据统计 and 输出文件.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "main_form.h"
#include "platform/paths.h"
#include "platform/recording_clipboard.h"
#include "platform/scripted_dialogs.h"
#include "run/process_model_runner.h"
#include "startup.h"

namespace fe::testing {
namespace {

class NoShell : public Shell {
 public:
  void OpenDocument(const std::string&) override {}
};

QString ResultShotDir() {
  QString dir = qEnvironmentVariable("SCREENSHOT_DIR", QDir::currentPath() + "/screenshots");
  QDir().mkpath(dir);
  return dir;
}

// Pixels of a picture near a colour.
int PixelsNear(const QImage& img, QColor want) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (std::abs(c.red() - want.red()) < 8 && std::abs(c.green() - want.green()) < 8 &&
          std::abs(c.blue() - want.blue()) < 8)
        ++n;
    }
  return n;
}

TEST(RealDisplay, TheExampleRunAndItsResultPagesArePhotographed) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "this test needs an X display";
  char cwd[4096];
  ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
  std::string pattern = (std::filesystem::temp_directory_path() / "tolvan3-results-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::string dir = pattern + "/";
  std::filesystem::create_directories(dir + "TOLVAN3/result");
  std::filesystem::create_symlink(TOLVAN3_BIN, dir + "TOLVAN3/TOLVAN3");
  SetExecutableDirForTesting(dir);
  {
    ScriptedDialogs dialogs;
    NoShell shell;
    RecordingClipboard clipboard;
    SystemClock clock;
    ProcessModelRunner runner;
    ui::Program program({QString(EXAMPLES_DIR "/chemical_plant.tvmd")}, {dialogs, shell, clipboard, clock, &runner, nullptr});
    ui::MainForm& form = program.Form1();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, 10000)) << "the window did not appear";
    QTest::qWait(100);
    form.suiButton11->click();
    ASSERT_TRUE(dialogs.MessageTexts().empty()) << dialogs.MessageTexts()[0];
    ASSERT_EQ(form.ResultsReady, kTrue);

    const QString out = ResultShotDir();
    auto shoot = [&](const QString& name) {
      QTest::qWait(150);
      QImage img = form.screen()->grabWindow(form.winId()).toImage();
      EXPECT_TRUE(img.save(out + "/" + name + ".png")) << name.toStdString();
      return img;
    };
    form.RzPageControl1->SetActivePageIndex(0);
    form.RzRadioGroup1->SetItemIndex(0);
    const QImage concentrations = shoot("results-analysis-concentration");
    // The first source's grid holds cells above 10 % of their standard:
    // they are painted green (or yellow, red) on the screen.
    EXPECT_GT(PixelsNear(concentrations, QColor(0, 128, 0)) + PixelsNear(concentrations, QColor(255, 255, 0)) +
                  PixelsNear(concentrations, QColor(255, 0, 0)),
              200);
    form.RzRadioGroup1->SetItemIndex(1);
    const QImage shares = shoot("results-analysis-share");
    EXPECT_NE(shares, concentrations);
    form.RzPageControl1->SetActivePageIndex(1);
    shoot("results-statistics");
    form.RzPageControl1->SetActivePageIndex(3);
    shoot("results-report");
    EXPECT_GT(form.RzMemo2->Lines().size(), 50);
  }
  ASSERT_EQ(::chdir(cwd), 0);
  SetExecutableDirForTesting("");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace fe::testing
