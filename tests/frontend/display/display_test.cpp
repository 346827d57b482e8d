// The program on a real X display (run under xvfb-run): the main form
// appears, and a picture of every page is written to the output folder.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "about_box.h"
#include "display_fixture.h"
#include "platform/paths.h"
#include "startup.h"
#include "testing/recording_clipboard.h"
#include "testing/scripted_dialogs.h"

namespace fe::testing {
namespace {

// The share of pixels in which two pictures of the same size differ.
double Difference(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.isNull()) return 0;
  qint64 differing = 0;
  for (int y = 0; y < a.height(); y += 2)
    for (int x = 0; x < a.width(); x += 2)
      if (a.pixel(x, y) != b.pixel(x, y)) ++differing;
  return double(differing) / ((a.width() / 2) * (a.height() / 2));
}

// The number of distinct colours in a sample of the picture: a drawn form has
// many, an empty window one.
int Colours(const QImage& img) {
  QSet<QRgb> seen;
  for (int y = 0; y < img.height(); y += 3)
    for (int x = 0; x < img.width(); x += 3) seen.insert(img.pixel(x, y));
  return seen.size();
}

TEST(RealDisplay, TheMainFormAppearsAndEveryPageIsPhotographed) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "this test needs an X display";
  ProgramFolder folder("display");
  BlankProgram blank;
  ui::MainForm& form = blank.form;
  ASSERT_TRUE(ShowOnScreen(form)) << "the window did not appear";
  const QString out = ShotDir();
  auto shoot = [&](const QString& name) {
    const QImage img = Shoot(form, name, 100);
    EXPECT_GE(img.width(), 800);
    EXPECT_GT(Colours(img), 8) << name.toStdString() << " looks empty";
  };
  for (int page = 0; page < form.MainPageControl1->count(); ++page) {
    form.MainPageControl1->SetActivePageIndex(page);
    shoot(QString("page%1").arg(page));
  }
  form.MainPageControl1->SetActivePageIndex(3);
  for (int sub = 0; sub < form.RzPageControl1->count(); ++sub) {
    form.RzPageControl1->SetActivePageIndex(sub);
    shoot(QString("page3-%1").arg(sub));
  }
  form.N6Click();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.About(), 10000));
  QTest::qWait(100);
  EXPECT_TRUE(form.About()->screen()->grabWindow(form.About()->winId()).save(out + "/about.png"));
}

// The About box comes up in the middle of the screen, not over the main
// form, wherever the form stands, each time it is shown.
TEST(RealDisplay, TheAboutBoxOpensCentredOnTheScreen) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "this test needs an X display";
  ProgramFolder folder("about");
  BlankProgram blank;
  ui::MainForm& form = blank.form;
  ASSERT_TRUE(ShowOnScreen(form)) << "the window did not appear";
  const QRect desktop = form.screen()->availableGeometry();
  ui::AboutBox* about = form.About();
  for (const QPoint corner : {desktop.topLeft(), desktop.topLeft() + QPoint(400, 300)}) {
    form.move(corner);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.frameGeometry().topLeft() == corner; }, 5000));
    ASSERT_GT((form.frameGeometry().center() - desktop.center()).manhattanLength(), 100);
    form.N6->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about, 10000));
    QTest::qWait(100);
    const QRect box = about->frameGeometry();
    // The box's middle, in half pixels, on the screen's middle.
    EXPECT_LE(std::abs(2 * box.left() + box.width() - (2 * desktop.left() + desktop.width())), 1)
        << box.left() << "," << box.top();
    EXPECT_LE(std::abs(2 * box.top() + box.height() - (2 * desktop.top() + desktop.height())), 1)
        << box.left() << "," << box.top();
    if (corner != desktop.topLeft()) Shoot(*about, "about-centred");
    about->OKButton->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !about->isVisible(); }, 5000));
  }
}

// The real program, started with no argument and with a project file that
// does not exist: its window must show up on the screen.
TEST(RealDisplay, TheProgramStartsWithAndWithoutAProjectFile) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "this test needs an X display";
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area(screen->geometry().center() - QPoint(400, 270), QSize(800, 540));
  struct Start {
    QStringList args;
    int logLines;
    const char* shot;
  } starts[] = {
      {{}, 2, "program-no-argument"}, {{"/no/such/project.tvmd"}, 4, "program-missing-project"}};
  for (const auto& s : starts) {
    // A copy of the program in a folder of its own keeps its log apart.
    std::string dir = TempDir("display");
    const std::string exe = dir + "Tolvan3Model";
    std::filesystem::copy_file(TOLVAN3MODEL_BIN, exe);
    const QImage before = screen->grabWindow(0).toImage().copy(area);
    QProcess program;
    program.start(QString::fromStdString(exe), s.args);
    ASSERT_TRUE(program.waitForStarted(10000));
    QElapsedTimer timer;
    timer.start();
    QImage now;
    bool appeared = false;
    while (!appeared && timer.elapsed() < 20000 && program.state() == QProcess::Running) {
      QTest::qWait(200);
      now = screen->grabWindow(0).toImage().copy(area);
      appeared = Difference(before, now) > 0.5 && Colours(now) > 8;
    }
    EXPECT_TRUE(appeared) << s.shot << ": the window did not appear";
    EXPECT_EQ(program.state(), QProcess::Running) << s.shot << ": the program ended";
    QTest::qWait(300);
    screen->grabWindow(0).toImage().copy(area).save(ShotDir() + "/" + s.shot + ".png");
    program.terminate();
    if (!program.waitForFinished(5000)) {
      program.kill();
      program.waitForFinished(5000);
    }
    QFile log(QString::fromStdString(dir + "debug.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << s.shot;
    EXPECT_EQ(log.readAll().count("\r\n"), s.logLines) << s.shot;
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
}  // namespace fe::testing
