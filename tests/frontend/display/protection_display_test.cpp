// The example project's protection distances on a real X display (under
// xvfb-run): the protection distance run with the real TOLVAN3 from
// 计算大气环境防护距离 and the health protection distance from
// 计算卫生环境防护距离, with a picture of each page written to the output
// folder.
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

class QuietShell : public Shell {
 public:
  void OpenDocument(const std::string&) override {}
};

QString ProtectionShotDir() {
  QString dir = qEnvironmentVariable("SCREENSHOT_DIR", QDir::currentPath() + "/screenshots");
  QDir().mkpath(dir);
  return dir;
}

int PurePixels(const QImage& img, QRgb want) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == want;
  return n;
}

TEST(RealDisplay, TheExampleProtectionPagesArePhotographed) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "this test needs an X display";
  char cwd[4096];
  ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
  std::string pattern =
      (std::filesystem::temp_directory_path() / "tolvan3-protection-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::string dir = pattern + "/";
  std::filesystem::create_directories(dir + "TOLVAN3/result");
  std::filesystem::create_symlink(TOLVAN3_BIN, dir + "TOLVAN3/TOLVAN3");
  SetExecutableDirForTesting(dir);
  {
    ScriptedDialogs dialogs;
    QuietShell shell;
    RecordingClipboard clipboard;
    SystemClock clock;
    ProcessModelRunner runner;
    ui::Program program({QString(EXAMPLES_DIR "/chemical_plant.tvmd")},
                        {dialogs, shell, clipboard, clock, &runner, nullptr});
    ui::MainForm& form = program.Form1();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, 10000)) << "the window did not appear";
    QTest::qWait(100);
    const QString out = ProtectionShotDir();
    auto shoot = [&](const QString& name) {
      QTest::qWait(150);
      QImage img = form.screen()->grabWindow(form.winId()).toImage();
      EXPECT_TRUE(img.save(out + "/" + name + ".png")) << name.toStdString();
      return img;
    };

    // Ten times the dust of the stockyard (source 5, PM10), typed into the
    // rate table, exceeds its standard near the source.
    ASSERT_EQ(form.StringGrid2->Cell(3, 1), "PM10");
    ASSERT_EQ(form.StringGrid2->Cell(3, 7), "0.12");
    form.StringGrid2->SetCell(3, 7, "1.2");
    form.suiButton14->click();
    ASSERT_TRUE(dialogs.MessageTexts().empty()) << dialogs.MessageTexts()[0];
    ASSERT_EQ(form.AEPDReady, kTrue);
    EXPECT_EQ(form.RzPageControl1->ActivePageIndex(), 4);
    EXPECT_GT(form.StringGrid7->ColCount(), 2);
    EXPECT_EQ(form.StringGrid7->RowCount(), 111);
    const QImage aepd = shoot("protection-atmospheric");
    // What exceeds the standard near the stockyard is red on the screen.
    ASSERT_EQ(form.StringGrid7->Cell(2, 0), "原料堆场_PM10");
    EXPECT_NE(form.StringGrid7->Cell(2, 1), "0");
    EXPECT_EQ(form.RzMemo3->Lines().size(), 3);
    EXPECT_GT(PurePixels(aepd, qRgb(255, 0, 0)), 100);

    form.suiButton19->click();
    ASSERT_TRUE(dialogs.MessageTexts().empty()) << dialogs.MessageTexts()[0];
    EXPECT_EQ(form.RzPageControl1->ActivePageIndex(), 5);
    EXPECT_GT(form.StringGrid8->RowCount(), 2);
    shoot("protection-health");
  }
  ASSERT_EQ(::chdir(cwd), 0);
  SetExecutableDirForTesting("");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace fe::testing
