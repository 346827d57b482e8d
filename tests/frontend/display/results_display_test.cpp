// The example project run from 刷新计算结果 on a real X display (under
// xvfb-run) with the real TOLVAN3, and pictures of the result pages written
// to the output folder: 结果分析 in both display modes, 数据统计 and 输出文件.
#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include "display_fixture.h"
#include "main_form.h"
#include "testing/recording_clipboard.h"

namespace fe::testing {
namespace {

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
  ModelFolder folder("results");
  ASSERT_TRUE(folder.Ready());
  {
    ExampleProgram<RecordingClipboard> example;
    ScriptedDialogs& dialogs = example.dialogs;
    ui::MainForm& form = example.form;
    ASSERT_TRUE(ShowOnScreen(form)) << "the window did not appear";
    QTest::qWait(100);
    form.suiButton11->click();
    ASSERT_TRUE(dialogs.MessageTexts().empty()) << dialogs.MessageTexts()[0];
    ASSERT_EQ(form.ResultsReady, kTrue);

    form.RzPageControl1->SetActivePageIndex(0);
    form.RzRadioGroup1->SetItemIndex(0);
    const QImage concentrations = Shoot(form, "results-analysis-concentration");
    // The first source's grid holds cells above 10 % of their standard:
    // they are painted green (or yellow, red) on the screen.
    EXPECT_GT(PixelsNear(concentrations, QColor(0, 128, 0)) +
                  PixelsNear(concentrations, QColor(255, 255, 0)) +
                  PixelsNear(concentrations, QColor(255, 0, 0)),
        200);
    form.RzRadioGroup1->SetItemIndex(1);
    const QImage shares = Shoot(form, "results-analysis-share");
    EXPECT_NE(shares, concentrations);
    form.RzPageControl1->SetActivePageIndex(1);
    Shoot(form, "results-statistics");
    form.RzPageControl1->SetActivePageIndex(3);
    Shoot(form, "results-report");
    EXPECT_GT(form.RzMemo2->Lines().size(), 50);
  }
}

}  // namespace
}  // namespace fe::testing
