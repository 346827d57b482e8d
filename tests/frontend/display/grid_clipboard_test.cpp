// A grid copied by the form on a real X display is read back from the
// clipboard by another program (xclip) as the table text: cells joined by
// TAB, CR LF after every line.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "display_fixture.h"
#include "qt_clipboard.h"
#include "testing/fixed_clock.h"
#include "testing/recording_shell.h"

namespace fe::testing {
namespace {

TEST(RealDisplay, ACopiedGridIsReadByAnotherProgramAsTheTableText) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "this test needs an X display";
  ProgramFolder folder("clip");
  ASSERT_TRUE(folder.Made());
  ScriptedDialogs dialogs;
  RecordingShell shell;
  ui::QtClipboard clipboard;
  FixedClock clock;
  {
    ui::Program program({}, {dialogs, shell, clipboard, clock, nullptr, nullptr});
    ui::MainForm& form = program.Form1();
    ASSERT_TRUE(ShowOnScreen(form)) << "the window did not appear";
    ui::StringGrid* grid = form.StringGrid5;
    const char* cells[3][3] = {
        {"序号", "距离(m)", "浓度(mg/m^3)"}, {"1", "10", "0.0123"}, {"2", "", "占标率 5%"}};
    grid->SetColCount(3);
    grid->SetRowCount(3);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) grid->SetCell(c, r, cells[r][c]);
    form.ResultsReady = kTrue;

    form.N12->trigger();  // 复制整个表格到剪贴板
    EXPECT_EQ(ReadClipboard().toStdString(),
        "序号\t距离(m)\t浓度(mg/m^3)\r\n"
        "1\t10\t0.0123\r\n"
        "2\t\t占标率 5%\r\n");
  }
}

}  // namespace
}  // namespace fe::testing
