// The example project's protection distances on a real X display (under
// xvfb-run): the protection distance run with the real TOLVAN3 from
// 计算大气环境防护距离 and the health protection distance from
// 计算卫生环境防护距离, with a picture of each page written to the output
// folder.
#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include "display_fixture.h"
#include "main_form.h"
#include "testing/recording_clipboard.h"

namespace fe::testing {
namespace {

int PurePixels(const QImage& img, QRgb want) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == want;
  return n;
}

TEST(RealDisplay, TheExampleProtectionPagesArePhotographed) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "this test needs an X display";
  ModelFolder folder("protection");
  ASSERT_TRUE(folder.Ready());
  {
    ExampleProgram<RecordingClipboard> example;
    ScriptedDialogs& dialogs = example.dialogs;
    ui::MainForm& form = example.form;
    ASSERT_TRUE(ShowOnScreen(form)) << "the window did not appear";
    QTest::qWait(100);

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
    const QImage aepd = Shoot(form, "protection-atmospheric");
    // What exceeds the standard near the stockyard is red on the screen.
    ASSERT_EQ(form.StringGrid7->Cell(2, 0), "原料堆场_PM10");
    EXPECT_NE(form.StringGrid7->Cell(2, 1), "0");
    EXPECT_EQ(form.RzMemo3->Lines().size(), 3);
    EXPECT_GT(PurePixels(aepd, qRgb(255, 0, 0)), 100);

    form.suiButton19->click();
    ASSERT_TRUE(dialogs.MessageTexts().empty()) << dialogs.MessageTexts()[0];
    EXPECT_EQ(form.RzPageControl1->ActivePageIndex(), 5);
    EXPECT_GT(form.StringGrid8->RowCount(), 2);
    Shoot(form, "protection-health");
  }
}

}  // namespace
}  // namespace fe::testing
