// The main form's window on a display managed by a window manager (openbox,
// started by with_window_manager.sh), driven by real X input from xdotool as
// a user's mouse: maximised and restored from its title bar, its border
// dragged. The result pages follow the form's size line by line.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QResizeEvent>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "about_box.h"
#include "display_fixture.h"
#include "startup.h"
#include "testing/recording_clipboard.h"
#include "testing/scripted_dialogs.h"

namespace fe::testing {
namespace {

// Runs xdotool with the arguments while the program's own events go on.
bool Xdotool(const QStringList& args) {
  QProcess xdotool;
  xdotool.start("xdotool", args);
  if (!xdotool.waitForStarted(5000)) return false;
  QElapsedTimer timer;
  timer.start();
  while (xdotool.state() != QProcess::NotRunning && timer.elapsed() < 10000) QTest::qWait(10);
  if (xdotool.state() != QProcess::NotRunning) {
    xdotool.kill();
    xdotool.waitForFinished(2000);
    return false;
  }
  return xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

// True while a window manager has named itself on the root window.
bool WindowManagerRuns() {
  QProcess xprop;
  xprop.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
  return xprop.waitForFinished(5000) && xprop.readAllStandardOutput().contains("window id");
}

// The frame the window manager has put around the window, from its own
// account of it; empty before it has framed it.
QMargins FrameOf(const QWidget& window) {
  QProcess xprop;
  xprop.start("xprop", {"-id", QString::number(window.winId()), "_NET_FRAME_EXTENTS"});
  if (!xprop.waitForFinished(5000)) return {};
  const QString out = QString::fromUtf8(xprop.readAllStandardOutput());
  const int equals = out.indexOf('=');
  if (equals < 0) return {};
  const QStringList values = out.mid(equals + 1).split(',');  // left, right, top, bottom
  if (values.size() != 4) return {};
  return QMargins(values[0].trimmed().toInt(), values[2].trimmed().toInt(),
      values[1].trimmed().toInt(), values[3].trimmed().toInt());
}

// The window with its frame, on the screen.
QRect FramedRect(const QWidget& window) {
  return QRect(window.mapToGlobal(QPoint(0, 0)), window.size()) + FrameOf(window);
}

// A double click of the left button in the middle of the window's title bar.
bool DoubleClickTitleBar(const QWidget& window) {
  const QRect frame = FramedRect(window);
  const QPoint at(frame.center().x(), frame.top() + FrameOf(window).top() / 2);
  return Xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click",
      "--repeat", "2", "--delay", "120", "1"});
}

// Every size the window was given.
struct SizesSeen : QObject {
  std::vector<QSize> sizes;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) sizes.push_back(static_cast<QResizeEvent*>(event)->size());
    return false;
  }
};

// The result pages as the form's size lays them out: the result page
// control from the form's height, spanning its page, and each line from the
// one before it.
void ExpectPagesFollowTheForm(ui::MainForm& f) {
  const int h = f.height() - 130, w = f.width() - 16;
  EXPECT_EQ(f.RzPageControl1->size(), QSize(w, h));
  EXPECT_EQ(f.RzGroupBox11->size(), QSize(w - 200, h - 50));
  EXPECT_EQ(f.StringGrid5->size(), QSize(w - 200 - 27, h - 50 - 30));
  EXPECT_EQ(f.RzGroupBox17->size(), QSize(w - 200, h - 50));
  EXPECT_EQ(f.StringGrid7->size(), QSize(w - 200 - 27, h - 50 - 30));
  EXPECT_EQ(f.RzGroupBox14->size(), QSize(w - 30, h - 50));
  EXPECT_EQ(f.StringGrid6->size(), QSize(w - 30 - 27, h - 50 - 30));
  EXPECT_EQ(f.ScrollBox1->size(), QSize(w - 150, h - 30));
  EXPECT_EQ(f.RzGroupBox15->size(), QSize(w - 200, h - 50));
  EXPECT_EQ(f.RzMemo2->size(), QSize(w - 200 - 15, h - 50 - 30));
  EXPECT_EQ(f.RzGroupBox20->height(), h - 169);
  EXPECT_EQ(f.StringGrid8->height(), h - 169 - 31);
  QWidget* page = f.MainPageControl1->widget(3);
  EXPECT_EQ(f.RzPageControl1->geometry().bottom(), page->height() - 1) << "along the page's bottom";
  // What lies right of the boxes stays beside them, within the pages.
  const std::pair<QWidget*, QWidget*> besides[] = {{f.RzRadioGroup1, f.RzGroupBox11},
      {f.ComboBox3, f.RzGroupBox11}, {f.ComboBox5, f.RzGroupBox15}, {f.ComboBox6, f.RzGroupBox15},
      {f.ComboBox7, f.ScrollBox1}, {f.ComboBox8, f.ScrollBox1}, {f.RzRadioGroup2, f.ScrollBox1},
      {f.RzMemo3, f.RzGroupBox17}, {f.RzMemo4, f.RzGroupBox17}};
  for (const auto& [control, box] : besides) {
    EXPECT_GT(control->x(), box->geometry().right()) << control->objectName().toStdString();
    EXPECT_LT(control->geometry().right(), f.RzPageControl1->width())
        << control->objectName().toStdString();
  }
}

// A blank program whose form the window manager has framed.
class FormWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "this test needs an X display";
    ASSERT_TRUE(WindowManagerRuns()) << "this test needs a window manager (with_window_manager.sh)";
    ASSERT_TRUE(ShowOnScreen(form)) << "the window did not appear";
    ASSERT_TRUE(QTest::qWaitFor([&] { return FrameOf(form).top() > 0; }, 10000))
        << "the window manager gave the form no title bar";
  }
  ModelFolder folder{"window"};
  BlankProgram blank;
  ui::MainForm& form = blank.form;
};

TEST_F(FormWindow, MaximisedAndRestoredFromItsTitleBarItsBorderNotDragged) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 10000));
  QTest::qWait(200);
  ASSERT_EQ(form.size(), QSize(800, 540));
  form.MainPageControl1->SetActivePageIndex(3);
  const QSize surface = form.pb->size();
  const QRect desktop = form.screen()->availableGeometry();
  const QPoint place = form.mapToGlobal(QPoint(0, 0));

  // Maximised: the form takes the screen and the pages follow it.
  ASSERT_TRUE(DoubleClickTitleBar(form));
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.isMaximized(); }, 10000)) << "not maximised";
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.width() > 800 && form.height() > 540; }, 10000));
  QTest::qWait(300);
  EXPECT_EQ(FramedRect(form).size(), desktop.size());
  ExpectPagesFollowTheForm(form);
  EXPECT_EQ(form.pb->size(), surface) << "the chart surface is not resized";
  Shoot(form, "maximised-results");
  form.RzPageControl1->SetActivePageIndex(2);
  Shoot(form, "maximised-chart");
  form.RzPageControl1->SetActivePageIndex(0);

  // Restored: 800 x 540 again where it stood, and the pages with it.
  ASSERT_TRUE(DoubleClickTitleBar(form));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isMaximized(); }, 10000)) << "not restored";
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.size() == QSize(800, 540); }, 10000))
      << form.width() << " x " << form.height();
  QTest::qWait(300);
  EXPECT_EQ(form.size(), QSize(800, 540));
  EXPECT_EQ(form.mapToGlobal(QPoint(0, 0)), place);
  ExpectPagesFollowTheForm(form);
  EXPECT_EQ(form.RzPageControl1->size(), QSize(784, 410));
  Shoot(form, "restored-results");

  // The bottom-right corner of the border dragged: the window manager sizes
  // the window as the mouse goes, and the form goes back to its size.
  SizesSeen seen;
  form.installEventFilter(&seen);
  const QPoint corner = FramedRect(form).bottomRight() - QPoint(1, 1);
  ASSERT_TRUE(
      Xdotool({"mousemove", "--sync", QString::number(corner.x()), QString::number(corner.y()),
          "mousedown", "1", "sleep", "0.2", "mousemove_relative", "--sync", "60", "40", "sleep",
          "0.2", "mousemove_relative", "--sync", "60", "40", "sleep", "0.2", "mouseup", "1"}));
  QTest::qWait(300);
  form.removeEventFilter(&seen);
  EXPECT_TRUE(std::any_of(seen.sizes.begin(), seen.sizes.end(), [](const QSize& s) {
    return s != QSize(800, 540);
  })) << "the drag did not reach the window";
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.size() == QSize(800, 540); }, 5000))
      << form.width() << " x " << form.height();
  EXPECT_FALSE(form.isMaximized());
  ExpectPagesFollowTheForm(form);
}

// Framed by the window manager, the About box comes up in the middle of the
// screen, away from the main form, the first time (its frame not known yet)
// and again.
TEST_F(FormWindow, TheAboutBoxComesUpInTheMiddleOfTheScreen) {
  const QRect desktop = form.screen()->availableGeometry();
  form.move(desktop.topLeft() + QPoint(10, 10));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return (FramedRect(form).center() - desktop.center()).manhattanLength() > 200; },
      10000));
  ui::AboutBox* about = form.About();
  for (int showing = 1; showing <= 2; ++showing) {
    form.N6->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return FrameOf(*about).top() > 0; }, 10000));
    QTest::qWait(200);
    const QRect box = FramedRect(*about);
    // Its middle on the screen's, in half pixels; the first time within
    // three pixels, what a frame of another height than the form's gives.
    const int slack = showing == 1 ? 6 : 1;
    EXPECT_LE(
        std::abs(2 * box.left() + box.width() - (2 * desktop.left() + desktop.width())), slack)
        << "showing " << showing << " at " << box.left() << "," << box.top();
    EXPECT_LE(
        std::abs(2 * box.top() + box.height() - (2 * desktop.top() + desktop.height())), slack)
        << "showing " << showing << " at " << box.left() << "," << box.top();
    about->OKButton->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !about->isVisible(); }, 5000));
  }
}

}  // namespace
}  // namespace fe::testing
