// The result grids on the real form: their right-click menus and the flags
// that guard them, the header clicks, Ctrl+A and Ctrl+C, the hand cursor,
// and the save commands with their names, the extension rule, the overwrite
// question, the in-use refusal and a failed write. The grids are filled as a
// run fills them (their texts set cell by cell) and the flags set as a run
// sets them.
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include "export/grid_export.h"
#include "form_fixture.h"
#include "platform/file_size_limit.h"
#include "platform/other_process_lock.h"

namespace fe::testing {
namespace {

using Rows = std::vector<std::vector<std::string>>;
using Rect = ui::StringGrid::Rect;

// The first row sets the column count, so rows must not be empty and no later row may be longer
// than the first. Both counts are set before any cell is written.
void Fill(ui::StringGrid* grid, const Rows& rows) {
  grid->SetRowCount(int(rows.size()));
  grid->SetColCount(int(rows[0].size()));
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) grid->SetCell(int(c), int(r), rows[r][c]);
}

// Builds the expected side of the worksheet comparisons from the same rows that Fill put in the
// grid. Table takes columns before rows: kStatistics, with five rows of four texts, becomes
// Table(4, 5).
Table TableOf(const Rows& rows) {
  Table t(int(rows[0].size()), int(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) t.Cell(int(c), int(r)) = rows[r][c];
  return t;
}

// Reads in binary, so line ends and GBK bytes are compared unchanged. A file that cannot be opened
// gives an empty string, which then fails against any expected text that is not empty.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The stream is a temporary, so it is flushed and closed at the end of the statement, and the
// bytes are in the file before the next line of a test runs. Old content is replaced.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A results grid, a statistics grid with its two header rows, a protection
// grid and a health protection grid.
const Rows kResults = {
    {"序号", "距离(m)", "浓度(mg/m^3)"}, {"1", "10", "0.0123"}, {"2", "50", "0.0456"}};
const Rows kStatistics = {{"", "SO2", "NO2", "PM10"}, {"", "mg/m^3", "mg/m^3", "mg/m^3"},
    {"Pmax", "1.20%", "3.40%", "0.50%"}, {"D10%", "0", "100-250", "0"},
    {"Cmax", "0.0060", "0.0085", "0.0023"}};
const Rows kProtection = {{"污染源", "SO2"}, {"源1", "无超标点"}, {"源2", "50"}};
// The smallest grid with a body: cell (1,1) is its only one, so the rectangle of one body cell and
// that of the whole body are both {1,1,1,1}.
const Rows kHealth = {{"序号", "a"}, {"1", "2.5"}};

// Common ground for the grid tests: a started form with all four result grids filled by hand, so
// that no model has to run. Tests that depend on a run's flag set it themselves.
class GridExports : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ui::MainForm& f = Start();
    Fill(f.StringGrid5, kResults);
    Fill(f.StringGrid6, kStatistics);
    Fill(f.StringGrid7, kProtection);
    Fill(f.StringGrid8, kHealth);
    // ShowTab changes only the inner tab, so the outer page with the results must already be in
    // front, or its visibility check would fail.
    f.MainPageControl1->SetActivePageIndex(3);
  }
  void TearDown() override {
    // A failed ASSERT leaves a test body at once, perhaps with a popup still open. TearDown runs
    // all the same, so the menus are closed here before the form is taken down.
    for (QMenu* m : Form().findChildren<QMenu*>()) m->hide();
    FormTest::TearDown();
  }
  // Shows the result tab that holds the grid, so that the mouse reaches it.
  void ShowTab(ui::StringGrid* grid) {
    ui::MainForm& f = Form();
    // Maps each grid to its index in RzPageControl1. The last branch takes any other grid as
    // StringGrid8, so a new grid needs its own branch.
    const int tab = grid == f.StringGrid5   ? 0
                    : grid == f.StringGrid6 ? 1
                    : grid == f.StringGrid7 ? 4
                                            : 5;
    f.RzPageControl1->SetActivePageIndex(tab);
    // Lets the tab change and its layout take effect, as the cell rectangles used for the mouse
    // positions depend on it. A failed assertion below returns from ShowTab only, and the calling
    // test goes on.
    QApplication::processEvents();
    ASSERT_TRUE(grid->isVisible());
  }
  // The helpers take column then row, but Qt's model index takes row then column, hence the swap.
  // The point is in viewport coordinates, so mouse events must go to the viewport and not to the
  // grid widget.
  static QPoint Centre(ui::StringGrid* grid, int col, int row) {
    return grid->visualRect(grid->model()->index(row, col)).center();
  }
  static void Click(ui::StringGrid* grid, Qt::MouseButton button, int col, int row) {
    QTest::mouseClick(grid->viewport(), button, {}, Centre(grid, col, row));
  }
  QMenu* Menu(const char* name) { return Form().findChild<QMenu*>(name); }
};

// --- the guards -------------------------------------------------------------------

struct GuardCase {
  const char* Grid;
  const char* Menu;
  // A pointer to member, so one table can name different flags of the form. The results and
  // statistics grids share ResultsReady, and the protection grid has AEPDReady.
  int32_t ui::MainForm::*Flag;  // null: the menu is always there
};
const GuardCase kGuards[] = {
    {"StringGrid5", "PopupMenu_right", &ui::MainForm::ResultsReady},
    {"StringGrid6", "PopupMenu_Stat", &ui::MainForm::ResultsReady},
    {"StringGrid7", "PopupMenu_AEPD", &ui::MainForm::AEPDReady},
    {"StringGrid8", "PopupMenu_HPD", nullptr},
};

TEST_F(GridExports,
    BeforeTheRunClicksDoNothingWhileCtrlAAndCtrlCWorkAndAfterItTheMenuAndHeadersAnswer) {
  ui::MainForm& f = Form();
  for (const GuardCase& g : kGuards) {
    SCOPED_TRACE(g.Grid);
    auto* grid = f.findChild<ui::StringGrid*>(g.Grid);
    QMenu* menu = Menu(g.Menu);
    ASSERT_TRUE(grid && menu);
    ShowTab(grid);
    // Rectangles are left, top, right, bottom, both ends included. For the statistics grid, with 4
    // columns and 5 rows, this is {1,1,3,4}: everything but row 0 and column 0.
    const Rect all{1, 1, grid->ColCount() - 1, grid->RowCount() - 1};
    for (bool ready : {false, true}) {
      SCOPED_TRACE(ready ? "after the run" : "before the run");
      // Both flags change together, so the loop need not know which one guards the current grid. A
      // null Flag makes answers true in both passes.
      f.ResultsReady = f.AEPDReady = ready ? kTrue : kFalse;
      const bool answers = ready || !g.Flag;

      // The last row is a body row in every grid, while row 1 of the statistics grid is a fixed
      // header row.
      Click(grid, Qt::LeftButton, 1,
          grid->RowCount() - 1);  // a body cell: the grid's own selection
      const Rect one{1, grid->RowCount() - 1, 1, grid->RowCount() - 1};
      ASSERT_EQ(grid->Selection(), one);
      Click(grid, Qt::LeftButton, 0, 0);
      EXPECT_EQ(grid->Selection(), answers ? all : one) << "top-left cell";
      // Goes back to the single cell, because the top-left click may have selected the whole body.
      // The right-click check below needs the same start in both passes.
      Click(grid, Qt::LeftButton, 1, grid->RowCount() - 1);

      // In the three larger grids this cell is not the selected one, so a right click that moved
      // the selection would show up in the check below.
      const QPoint at = Centre(grid, 1, 1);
      QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, at);
      EXPECT_EQ(menu->isVisible(), answers) << "the right-click menu";
      if (answers) {
        EXPECT_EQ(menu->pos(), grid->viewport()->mapToGlobal(at)) << "at the mouse";
      }
      EXPECT_EQ(grid->Selection(), one) << "the right button selects nothing";
      // An open popup would take the next mouse and key events in the grid's place. Hiding a menu
      // that never opened does nothing.
      menu->hide();

      // The keys need no flag.
      clipboard.Text.clear();
      QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
      EXPECT_EQ(grid->Selection(), all);
      QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
      // The expected text comes from the program's own formatter, so this checks which block is
      // copied. The next line rules out two empty texts being equal, and the tests below spell the
      // format out.
      EXPECT_EQ(clipboard.Text, GridTableText(grid->Cells(), all));
      EXPECT_FALSE(clipboard.Text.empty());
    }
  }
}

// --- header clicks, Ctrl+A and Ctrl+C ------------------------------------------------

TEST_F(GridExports, HeaderClicksSelectFromRowOneAlsoOverTheStatisticsSecondHeaderRow) {
  ui::MainForm& f = Form();
  f.ResultsReady = kTrue;
  ui::StringGrid* g = f.StringGrid6;  // 4 columns, 5 rows, 2 fixed rows
  ShowTab(g);
  const struct {
    int Col, Row;
    Rect Selected;
  } cases[] = {
      {0, 0, {1, 1, 3, 4}},  // top-left: every cell outside row 0 and column 0
      {2, 0, {2, 1, 2, 4}},  // a column header: its column from row 1
      {0, 3, {1, 3, 3, 3}},  // a row header: its row from column 1
      {0, 1, {1, 1, 3, 1}},  // the second header row's own header
  };
  // No reset between cases: each click must replace the selection that the one before it left.
  for (const auto& c : cases) {
    Click(g, Qt::LeftButton, c.Col, c.Row);
    EXPECT_EQ(g->Selection(), c.Selected) << c.Col << "," << c.Row;
  }
  // The last case left only row 1 selected, so the whole body is selected again for the cell
  // queries and the copy. IsCellSelected takes column before row and answers false for a null
  // grid.
  Click(g, Qt::LeftButton, 0, 0);
  EXPECT_TRUE(f.IsCellSelected(g, 2, 1)) << "the second header row is selected";
  EXPECT_TRUE(f.IsCellSelected(g, 3, 4));
  EXPECT_FALSE(f.IsCellSelected(g, 0, 2));
  EXPECT_FALSE(f.IsCellSelected(g, 1, 0));
  EXPECT_FALSE(f.IsCellSelected(nullptr, 1, 1));

  QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
  // Tabs stand between cells, and CR LF ends every row, the last one included. Row 1 is copied as
  // data, since the selection starts below row 0 only.
  EXPECT_EQ(clipboard.Text,
      "mg/m^3\tmg/m^3\tmg/m^3\r\n"
      "1.20%\t3.40%\t0.50%\r\n"
      "0\t100-250\t0\r\n"
      "0.0060\t0.0085\t0.0023\r\n");
}

TEST_F(GridExports, CtrlCCopiesTheBlockTheUserSelectedAndTheMenuCopiesTheWholeGrid) {
  ui::MainForm& f = Form();
  f.ResultsReady = kTrue;
  ui::StringGrid* g = f.StringGrid5;
  ShowTab(g);
  Click(g, Qt::LeftButton, 1, 1);
  // Shift extends the selection from the clicked cell (1,1) to (2,2), giving {1,1,2,2}: distances
  // and concentrations without the header row or the number column.
  QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ShiftModifier, Centre(g, 2, 2));
  QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);  // Shift does not matter
  EXPECT_EQ(clipboard.Text, "10\t0.0123\r\n50\t0.0456\r\n");

  // The whole statistics grid through its menu, as the user picks the item.
  ShowTab(f.StringGrid6);
  QTest::mouseClick(f.StringGrid6->viewport(), Qt::RightButton, {}, Centre(f.StringGrid6, 2, 2));
  QMenu* menu = Menu("PopupMenu_Stat");
  ASSERT_TRUE(menu->isVisible());
  // Clicks the item's rectangle inside the menu instead of calling trigger(), so the menu's own
  // mouse handling is tested, including that it closes.
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(f.N14).center());
  EXPECT_FALSE(menu->isVisible());
  const std::string whole = clipboard.Text;
  EXPECT_EQ(whole,
      "\tSO2\tNO2\tPM10\r\n"
      "\tmg/m^3\tmg/m^3\tmg/m^3\r\n"
      "Pmax\t1.20%\t3.40%\t0.50%\r\n"
      "D10%\t0\t100-250\t0\r\n"
      "Cmax\t0.0060\t0.0085\t0.0023\r\n");
  std::istringstream lines(whole);
  // Four columns need three tabs in each line, also where the first cell is empty. getline cuts at
  // LF and leaves the CR in the line, which does not change the count.
  for (std::string line; std::getline(lines, line);)
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), f.StringGrid6->ColCount() - 1) << line;
}

// Every menu holds its grid's four commands in order, and each command acts
// on its own grid.
TEST_F(GridExports, EveryMenuCopiesItsOwnGrid) {
  // The commands are triggered directly, without opening the menus, and no run flag is set here.
  // Items lists object names in menu order, and the positions 2 and 3 used below rely on that
  // order.
  ui::MainForm& f = Form();
  const struct {
    const char* Menu;
    ui::StringGrid* Grid;
    std::vector<std::string> Items;
    const Rows* Cells;
  } menus[] = {
      {"PopupMenu_right", f.StringGrid5, {"N_Excel", "N_TXT", "N12", "N13"}, &kResults},
      {"PopupMenu_Stat", f.StringGrid6, {"MenuItem1", "MenuItem2", "N14", "N15"}, &kStatistics},
      {"PopupMenu_AEPD", f.StringGrid7, {"MenuItem4", "MenuItem6", "MenuItem7", "MenuItem8"},
          &kProtection},
      {"PopupMenu_HPD", f.StringGrid8, {"MenuItem9", "MenuItem10", "MenuItem11", "MenuItem12"},
          &kHealth},
  };
  for (const auto& m : menus) {
    SCOPED_TRACE(m.Menu);
    QMenu* menu = Menu(m.Menu);
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 4);
    const char* captions[] = {"保存表格到Excel文件", "保存表格到文本文件", "复制整个表格到剪贴板",
        "复制选定部分到剪贴板"};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(actions[i]->objectName().toStdString(), m.Items[size_t(i)]);
      EXPECT_EQ(actions[i]->text().toStdString(), captions[i]);
    }
    std::string whole;
    for (const auto& row : *m.Cells) {
      for (size_t c = 0; c < row.size(); ++c) whole += (c ? "\t" : "") + row[c];
      whole += "\r\n";
    }
    actions[2]->trigger();
    EXPECT_EQ(clipboard.Text, whole);
    // With one cell selected, the two copy commands must differ: the results grid gives "10" and a
    // line end for the selection, and all three rows for the whole table.
    m.Grid->SetSelection({1, 1, 1, 1});
    actions[3]->trigger();
    EXPECT_EQ(clipboard.Text, (*m.Cells)[1][1] + "\r\n");
  }
}

// The grids show what a run computed and are saved and copied as shown: a
// key typed or a double click on a cell edits nothing.
TEST_F(GridExports, TheResultGridsAreReadNotEdited) {
  ui::MainForm& f = Form();
  f.ResultsReady = f.AEPDReady = kTrue;
  for (ui::StringGrid* g : {f.StringGrid5, f.StringGrid6, f.StringGrid7, f.StringGrid8}) {
    SCOPED_TRACE(g->objectName().toStdString());
    ShowTab(g);
    // Taken before any key or click, as the reference for every cell at the end of the pass.
    const Table before = g->Cells();
    Click(g, Qt::LeftButton, 1, g->RowCount() - 1);
    QTest::keyClicks(g, "7x");
    QTest::keyClick(g, Qt::Key_Return);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, Centre(g, 1, g->RowCount() - 1));
    QApplication::processEvents();
    // If the double click had opened an editor, the editor would have the focus and not the grid.
    // Typing into the focus widget and pressing Return would then commit a change, which the loop
    // below would find.
    QTest::keyClicks(QApplication::focusWidget(), "9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    for (int r = 0; r < g->RowCount(); ++r)
      for (int c = 0; c < g->ColCount(); ++c)
        EXPECT_EQ(g->Cell(c, r), before.Cell(c, r)) << c << "," << r;
  }
}

TEST_F(GridExports, TheHandShowsOverRowZeroAndColumnZeroOnly) {
  ui::MainForm& f = Form();  // no flag needed
  ui::StringGrid* g = f.StringGrid6;
  ShowTab(g);
  // Row 1 is a fixed header row of this grid, yet it shows the arrow: the hand follows row 0 and
  // column 0, not the fixed rows. That case comes right after a hand case, so the shape has to
  // change back.
  const struct {
    int Col, Row;
    Qt::CursorShape Shape;
  } cases[] = {{0, 0, Qt::PointingHandCursor}, {2, 0, Qt::PointingHandCursor},
      {0, 3, Qt::PointingHandCursor}, {2, 1, Qt::ArrowCursor},  // the second header row
      {2, 3, Qt::ArrowCursor}};
  for (const auto& c : cases) {
    QTest::mouseMove(g->viewport(), Centre(g, c.Col, c.Row));
    EXPECT_EQ(g->CursorShape(), c.Shape) << c.Col << "," << c.Row;
  }
  // Puts the hand on first, so the arrow expected beside the cells must come from the second move
  // and not be left over.
  QTest::mouseMove(g->viewport(), Centre(g, 0, 0));
  QTest::mouseMove(g->viewport(), g->viewport()->rect().bottomRight() - QPoint(3, 3));
  EXPECT_EQ(g->CursorShape(), Qt::ArrowCursor) << "beside the cells";
}

// --- the save commands ----------------------------------------------------------------

class GridSaves : public GridExports {
 protected:
  void SetUp() override {
    GridExports::SetUp();
    // The default file names are built from these two texts: the source chooser's item for the
    // results, protection and health grids, the project name for the statistics.
    Form().ComboBox3->addItem("源1_点源");
    Form().ComboBox3->SetItemIndex(0);
    Form().RzEdit1->SetText("项目A");
    // Drops whatever the set-up recorded, so that History[0] in a test is its own first dialog.
    dialogs.Clear();
  }
  std::string Path(const std::string& name) { return ExeDir() + name; }
  bool Exists(const std::string& name) { return std::filesystem::exists(Path(name)); }
};

TEST_F(GridSaves, EachCommandProposesItsDefaultNameWithoutAFolderAndCancelWritesNothing) {
  ui::MainForm& f = Form();
  const struct {
    QAction* Item;
    const char* Name;
    const char* Filter;
  } cases[] = {
      {f.N_Excel, "源1_点源计算结果.xls", "Excel文件 (*.xls);;所有文件 (*.*)"},
      {f.N_TXT, "源1_点源计算结果.txt", "TXT文件 (*.txt);;所有文件 (*.*)"},
      {f.MenuItem1, "项目A统计结果.xls", "Excel文件 (*.xls);;所有文件 (*.*)"},
      {f.MenuItem2, "项目A统计结果.txt", "TXT文件 (*.txt);;所有文件 (*.*)"},
      {f.MenuItem4, "源1_点源计算结果.xls", "Excel文件 (*.xls);;所有文件 (*.*)"},
      {f.MenuItem6, "源1_点源计算结果.txt", "TXT文件 (*.txt);;所有文件 (*.*)"},
      {f.MenuItem9, "源1_点源_卫生防护距离.xls", "Excel文件 (*.xls);;所有文件 (*.*)"},
      {f.MenuItem10, "源1_点源_卫生防护距离.txt", "TXT文件 (*.txt);;所有文件 (*.*)"},
  };
  // A default directory_iterator is the end marker, so distance counts the folder's entries. The
  // same count after the loop shows that no cancelled command left a file.
  const auto before = std::distance(std::filesystem::directory_iterator(ExeDir()), {});
  for (const auto& c : cases) {
    dialogs.Clear();
    // No file name was queued, which the fixture's dialogs treat as a cancel. History must then
    // hold the save dialog alone, with no question after it.
    c.Item->trigger();  // the dialog is cancelled
    ASSERT_EQ(dialogs.History.size(), 1u) << c.Name;
    EXPECT_EQ(dialogs.History[0].Kind, "save");
    EXPECT_EQ(dialogs.History[0].Request.FileName, c.Name);
    EXPECT_EQ(dialogs.History[0].Request.InitialDir, "") << "no preset folder";
    EXPECT_EQ(dialogs.History[0].Request.Filter, c.Filter);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ExeDir()), {}), before);
}

TEST_F(GridSaves, TheGridIsWrittenAsShownAndATxtNameForAWorksheetGetsXlsAppended) {
  ui::MainForm& f = Form();
  // The worksheet command accepts only its own extension, so .xls is added to the whole name and
  // not put in place of .txt.
  dialogs.FileNames.push_back(Path("out.txt"));
  f.N_Excel->trigger();
  EXPECT_FALSE(Exists("out.txt"));
  ASSERT_TRUE(Exists("out.txt.xls"));
  // The worksheet's bytes are checked against an independent reader in the
  // export tests; here: exactly the cells the test put in the grid.
  EXPECT_EQ(ReadFile(Path("out.txt.xls")), GridToXlsBytes(TableOf(kResults)));

  dialogs.FileNames.push_back(Path("health.TXT"));  // the extension in capitals stays
  f.MenuItem10->trigger();
  // In the text file a space follows each cell, the last one too, and CR LF ends each row. This
  // differs from the clipboard text, which has tabs between cells.
  EXPECT_EQ(ReadFile(Path("health.TXT")), "\xD0\xF2\xBA\xC5 a \r\n1 2.5 \r\n");  // 序号 in GBK
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor is gone";
  EXPECT_TRUE(dialogs.MessageTexts().empty());
}

TEST_F(GridSaves, NoToTheOverwriteQuestionLeavesTheOldFileYesReplacesIt) {
  ui::MainForm& f = Form();
  WriteFile(Path("stat.xls"), "old sheet");
  // Given without an extension: the question must appear for stat.xls, so the check for an
  // existing file has to use the completed name.
  dialogs.FileNames.push_back(Path("stat"));
  dialogs.Answers.push_back(Answer::No);
  f.MenuItem1->trigger();
  ASSERT_EQ(dialogs.History.size(), 2u);
  EXPECT_EQ(dialogs.History[1].Text, " 文件已经存在，是否覆盖？");
  EXPECT_EQ(dialogs.History[1].Caption, "提示");
  EXPECT_EQ(dialogs.History[1].ButtonSet, Buttons::YesNo);
  EXPECT_EQ(ReadFile(Path("stat.xls")), "old sheet");

  // History is not cleared in between, so the indexes checked above belong to the first, refused
  // save.
  dialogs.FileNames.push_back(Path("stat.xls"));
  dialogs.Answers.push_back(Answer::Yes);
  f.MenuItem1->trigger();
  EXPECT_EQ(ReadFile(Path("stat.xls")), GridToXlsBytes(TableOf(kStatistics)));
}

TEST_F(GridSaves, AFileAnotherProcessHoldsIsRefused) {
  ui::MainForm& f = Form();
  WriteFile(Path("prot.txt"), "old table");
  OtherProcessLock lock(Path("prot.txt"), OtherProcessLock::Record);
  ASSERT_TRUE(lock.Held());
  dialogs.FileNames.push_back(Path("prot.txt"));
  // Yes is answered on purpose: the question comes first, and the refusal must still follow and
  // keep the file although the user agreed to replace it.
  dialogs.Answers.push_back(Answer::Yes);
  f.MenuItem6->trigger();
  EXPECT_EQ(dialogs.MessageTexts(),
      (std::vector<std::string>{" 文件已经存在，是否覆盖？", " 文件正在被编辑，不能覆盖!"}));
  lock.Release();
  EXPECT_EQ(ReadFile(Path("prot.txt")), "old table");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(GridSaves, AFailedWriteShowsWhyLeavesTheOldFileWholeAndTheWaitCursorGoes) {
  ui::MainForm& f = Form();
  WriteFile(Path("t.txt"), "the old table\r\n");
  dialogs.FileNames.push_back(Path("t.txt"));
  dialogs.Answers.push_back(Answer::Yes);
  // The write stops after 4 bytes.
  ASSERT_TRUE(WithFileSizeLimit(4, [&] { f.N_TXT->trigger(); }));

  const auto messages = dialogs.MessageTexts();
  // The first message is the overwrite question and the second the failure, which must give the
  // system's reason and not just say that saving failed.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[1].find("文件过大"), std::string::npos) << messages[1];
  // Four bytes cannot hold the table, so writing straight over the old file would have left it cut
  // short. The full old text shows that it was not touched.
  EXPECT_EQ(ReadFile(Path("t.txt")), "the old table\r\n");
  // Looks for a partly written helper file named after the target: a name like t.txt.tmp would
  // match, while t.txt itself does not, having no dot after it.
  for (const auto& entry : std::filesystem::directory_iterator(ExeDir()))
    EXPECT_EQ(entry.path().filename().string().find("t.txt."), std::string::npos)
        << "a leftover " << entry.path();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace fe::testing
