// The chart page on a real X display (under xvfb-run) after the example
// project has run with the real TOLVAN3: what the screen shows of the
// chart surface is the chart's own rendering (the chart of the saved bitmap
// over the panel's highlight-coloured background), a picture of the page in both
// display modes goes to the output folder, and the chart copied to the
// clipboard is read by another program (xclip) as the enhanced metafile
// and the PNG that match the files the form saves.
#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "../core/platform/test_folder.h"
#include "display_fixture.h"
#include "main_form.h"
#include "qt_clipboard.h"

namespace fe::testing {
namespace {

// A bitmap or PNG file decoded by the independent reader: width, height,
// bits per pixel and the RGB bytes.
struct Decoded {
  int Width = 0, Height = 0, Bits = 0;
  std::string Rgb;
};
Decoded Decode(const std::string& file) {
  Decoded d;
  const std::string ppm = file + ".ppm";
  QProcess reader;
  reader.start(
      "python3", {READ_PICTURE, QString::fromStdString(file), QString::fromStdString(ppm)});
  reader.waitForFinished(30000);
  std::istringstream head(reader.readAllStandardOutput().toStdString());
  head >> d.Width >> d.Height >> d.Bits;
  const std::string bytes = ReadFile(ppm);
  const std::string magic =
      "P6\n" + std::to_string(d.Width) + " " + std::to_string(d.Height) + "\n255\n";
  if (bytes.compare(0, magic.size(), magic) == 0) d.Rgb = bytes.substr(magic.size());
  return d;
}

TEST(RealDisplay, TheChartOfTheExampleRunOnTheScreenAndThroughTheClipboard) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "this test needs an X display";
  ModelFolder folder("chart");
  ASSERT_TRUE(folder.Ready());
  const std::string& dir = folder.Dir();
  {
    ExampleProgram<ui::QtClipboard> example;
    ScriptedDialogs& dialogs = example.dialogs;
    ui::MainForm& form = example.form;
    ASSERT_TRUE(ShowOnScreen(form)) << "the window did not appear";
    form.MainPageControl1->SetActivePageIndex(3);
    form.suiButton9->click();
    ASSERT_TRUE(dialogs.MessageTexts().empty()) << dialogs.MessageTexts()[0];
    ASSERT_EQ(form.ResultsReady, kTrue);
    form.RzPageControl1->SetActivePageIndex(2);

    // The screen shows the surface's own rendering, pixel for pixel.
    const ShownSurface surface = ShownPartOfSurface(form);
    const QRect& onForm = surface.OnForm;
    ASSERT_FALSE(onForm.isEmpty());
    const QString out = ShotDir();
    QImage previous;
    chart::RasterImage shown(0, 0, chart::kWhite);
    for (int mode : {0, 1}) {
      form.findChild<QRadioButton*>(QString("RzRadioGroup2_%1").arg(mode))->click();
      ASSERT_EQ(form.RzRadioGroup2->ItemIndex(), mode);
      const chart::RasterImage expected = form.pb->Render();
      shown = expected;
      QImage shot;
      int differing = 0, blue = 0;
      const bool same = QTest::qWaitFor(
          [&] {
            shot = form.screen()->grabWindow(form.winId()).toImage();
            const qreal dpr = shot.devicePixelRatio();
            differing = blue = 0;
            for (int y = onForm.top(); y <= onForm.bottom(); ++y)
              for (int x = onForm.left(); x <= onForm.right(); ++x) {
                const QPoint inPb = surface.OnSurface(x, y);
                const QRgb want = expected.At(inPb.x(), inPb.y());
                const QRgb got = shot.pixel(int(x * dpr), int(y * dpr));
                if (got != want) ++differing;
                if ((got & 0xFFFFFF) == 0x0000FF) ++blue;
              }
            return differing == 0;
          },
          3000);
      const QString name = mode == 0 ? "chart-concentration" : "chart-percentage";
      EXPECT_TRUE(shot.save(out + "/" + name + ".png"));
      EXPECT_TRUE(same) << name.toStdString() << ": " << differing
                        << " pixels differ from the rendering";
      EXPECT_GT(blue, 100) << name.toStdString() << ": the curve is not on the screen";
      EXPECT_NE(shot, previous);
      previous = shot;
    }

    // Saved as a bitmap and as an enhanced metafile, then copied.
    dialogs.FileNames = {dir + "chart", dir + "chart"};
    dialogs.FilterIndexes = {1, 3};
    form.MenuItem3->trigger();
    form.MenuItem3->trigger();
    ASSERT_TRUE(dialogs.MessageTexts().empty()) << dialogs.MessageTexts()[0];
    form.MenuItem5->trigger();

    const QByteArray targets = ReadClipboard("TARGETS");
    EXPECT_TRUE(targets.contains("image/emf")) << targets.toStdString();
    EXPECT_TRUE(targets.contains("image/png")) << targets.toStdString();
    const QByteArray emf = ReadClipboard("image/emf");
    const std::string savedEmf = ReadFile(dir + "chart.EMF");
    ASSERT_GT(savedEmf.size(), 88u);
    EXPECT_EQ(emf.toStdString(), savedEmf) << "the clipboard's metafile is not the saved one";
    const QByteArray png = ReadClipboard("image/png");
    ASSERT_TRUE(png.startsWith("\x89PNG")) << png.left(40).toStdString();
    { std::ofstream(dir + "pasted.png", std::ios::binary).write(png.constData(), png.size()); }
    const Decoded pasted = Decode(dir + "pasted.png");
    const Decoded bitmap = Decode(dir + "chart.BMP");
    EXPECT_EQ(bitmap.Bits, 4);
    EXPECT_EQ(pasted.Width, form.pb->width());
    EXPECT_EQ(pasted.Height, form.pb->height());
    ASSERT_FALSE(bitmap.Rgb.empty());
    EXPECT_TRUE(pasted.Rgb == bitmap.Rgb)
        << "the clipboard's PNG is not the saved bitmap's picture";

    // What the screen showed in the last mode, the one saved: the bitmap's
    // ink at the same pixels; where the bitmap is white, the panel's
    // highlight colour (its bevel on the edge) or the captions' white.
    ASSERT_EQ(bitmap.Width, shown.Width);
    ASSERT_EQ(bitmap.Height, shown.Height);
    ASSERT_EQ(bitmap.Rgb.size(), size_t(shown.Width) * size_t(shown.Height) * 3);
    const QPalette palette = QApplication::palette();
    const QRgb highlight = palette.color(QPalette::Highlight).rgb();
    ASSERT_NE(highlight, qRgb(255, 255, 255));
    int inkDiffering = 0, background = 0, other = 0;
    for (int y = 0; y < shown.Height; ++y)
      for (int x = 0; x < shown.Width; ++x) {
        const size_t i = (size_t(y) * size_t(shown.Width) + size_t(x)) * 3;
        const QRgb saved =
            qRgb(uint8_t(bitmap.Rgb[i]), uint8_t(bitmap.Rgb[i + 1]), uint8_t(bitmap.Rgb[i + 2]));
        const QRgb screen = shown.At(x, y);
        const bool edge = x == 0 || y == 0 || x == shown.Width - 1 || y == shown.Height - 1;
        if (saved != qRgb(255, 255, 255)) inkDiffering += screen != saved;
        else if (screen == highlight) ++background;
        else if (screen != qRgb(255, 255, 255) &&
                 !(edge && (screen == palette.color(QPalette::Light).rgb() ||
                               screen == palette.color(QPalette::Dark).rgb())))
          ++other;
      }
    EXPECT_EQ(inkDiffering, 0) << "the chart on the screen is not the saved bitmap's";
    EXPECT_EQ(other, 0) << "pixels neither the chart's nor the panel's background";
    EXPECT_GT(background, shown.Width * shown.Height * 8 / 10);
  }
}

}  // namespace
}  // namespace fe::testing
