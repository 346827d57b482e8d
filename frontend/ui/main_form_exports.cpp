// The result grids' exports: each of StringGrid5 to StringGrid8 has a
// right-click menu that saves it as a worksheet or a text table and copies it,
// whole or its selection, to the clipboard; a click on a header selects a
// row, a column or every body cell; Ctrl+A selects every body cell and Ctrl+C
// copies the selection. The grids are read exactly as shown.
#include <QApplication>
#include <QCursor>

#include "export/grid_export.h"
#include "main_form.h"
#include "main_form_parts.h"
#include "table/selection.h"

namespace fe::ui {

using namespace parts;

namespace {

// Each grid's right-click menu with its four items, in menu order, and the
// suffix of its save commands' default names.
struct GridExportSetup {
  const char* Menu;
  const char* SaveXlsItem;
  const char* SaveTxtItem;
  const char* CopyWholeItem;
  const char* CopySelectionItem;  // also what Ctrl+C runs
  const char* NameSuffix;
};
constexpr GridExportSetup kGridExports[] = {
    {"PopupMenu_right", "N_Excel", "N_TXT", "N12", "N13", kResultsNameSuffix},
    {"PopupMenu_Stat", "MenuItem1", "MenuItem2", "N14", "N15", kStatisticsNameSuffix},
    {"PopupMenu_AEPD", "MenuItem4", "MenuItem6", "MenuItem7", "MenuItem8", kResultsNameSuffix},
    {"PopupMenu_HPD", "MenuItem9", "MenuItem10", "MenuItem11", "MenuItem12", kHealthNameSuffix},
};

QMenu* ExportMenu(QWidget* owner, const GridExportSetup& setup, QAction*& saveXls,
    QAction*& saveTxt, QAction*& copyWhole, QAction*& copySelection) {
  auto* menu = new QMenu(owner);
  menu->setObjectName(setup.Menu);
  saveXls = MenuAction(menu, setup.SaveXlsItem, kSaveToExcelCaption);
  saveTxt = MenuAction(menu, setup.SaveTxtItem, kSaveToTextCaption);
  copyWhole = MenuAction(menu, setup.CopyWholeItem, kCopyWholeGridCaption);
  copySelection = MenuAction(menu, setup.CopySelectionItem, kCopySelectionCaption);
  return menu;
}

// The wait cursor over the whole program while a text table is written.
void ShowWaitCursor(bool on) {
  if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

}  // namespace

void MainForm::BuildExportMenus() {
  PopupMenu_right = ExportMenu(this, kGridExports[0], N_Excel, N_TXT, N12, N13);
  PopupMenu_Stat = ExportMenu(this, kGridExports[1], MenuItem1, MenuItem2, N14, N15);
  PopupMenu_AEPD = ExportMenu(this, kGridExports[2], MenuItem4, MenuItem6, MenuItem7, MenuItem8);
  PopupMenu_HPD = ExportMenu(this, kGridExports[3], MenuItem9, MenuItem10, MenuItem11, MenuItem12);
}

void MainForm::ConnectExports() {
  const std::pair<QAction*, void (MainForm::*)()> commands[] = {
      {N_Excel, &MainForm::N_ExcelClick},
      {N_TXT, &MainForm::N_TXTClick},
      {N12, &MainForm::N12Click},
      {N13, &MainForm::N13Click},
      {MenuItem1, &MainForm::MenuItem1Click},
      {MenuItem2, &MainForm::MenuItem2Click},
      {N14, &MainForm::N14Click},
      {N15, &MainForm::N15Click},
      {MenuItem4, &MainForm::MenuItem4Click},
      {MenuItem6, &MainForm::MenuItem6Click},
      {MenuItem7, &MainForm::MenuItem7Click},
      {MenuItem8, &MainForm::MenuItem8Click},
      {MenuItem9, &MainForm::MenuItem9Click},
      {MenuItem10, &MainForm::MenuItem10Click},
      {MenuItem11, &MainForm::MenuItem11Click},
      {MenuItem12, &MainForm::MenuItem12Click},
  };
  for (const auto& [action, handler] : commands)
    connect(action, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });

  struct GridHandlers {
    StringGrid* grid;
    void (MainForm::*move)(Qt::KeyboardModifiers, int, int);
    void (MainForm::*down)(Qt::MouseButton, Qt::KeyboardModifiers, int, int);
    void (MainForm::*key)(int&, Qt::KeyboardModifiers);
  };
  const GridHandlers grids[] = {
      {StringGrid5, &MainForm::StringGrid5MouseMove, &MainForm::StringGrid5MouseDown,
          &MainForm::StringGrid5KeyDown},
      {StringGrid6, &MainForm::StringGrid6MouseMove, &MainForm::StringGrid6MouseDown,
          &MainForm::StringGrid6KeyDown},
      {StringGrid7, &MainForm::StringGrid7MouseMove, &MainForm::StringGrid7MouseDown,
          &MainForm::StringGrid7KeyDown},
      {StringGrid8, &MainForm::StringGrid8MouseMove, &MainForm::StringGrid8MouseDown,
          &MainForm::StringGrid8KeyDown},
  };
  for (const GridHandlers& g : grids) {
    // What a run computed is shown, saved and copied as it is: never edited.
    g.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g.grid->OnMouseMove = [this, h = g.move](Qt::KeyboardModifiers shift, int x, int y) {
      (this->*h)(shift, x, y);
    };
    g.grid->OnMouseDown = [this, h = g.down](Qt::MouseButton button, Qt::KeyboardModifiers shift,
                              int x, int y) { (this->*h)(button, shift, x, y); };
    g.grid->OnKeyDown = [this, h = g.key](
                            int& key, Qt::KeyboardModifiers shift) { (this->*h)(key, shift); };
  }
}

bool MainForm::IsCellSelected(const StringGrid* grid, int col, int row) const {
  return fe::IsCellSelected(
      grid ? std::optional<GridRect>(grid->Selection()) : std::nullopt, col, row);
}

// --- the commands -------------------------------------------------------------

void MainForm::SaveGrid(int grid, ExportKind kind) {
  const StringGrid* grids[] = {StringGrid5, StringGrid6, StringGrid7, StringGrid8};
  // The statistics grid's name starts with the project name, the others' with the chosen source.
  const std::string nameStart = grids[grid] == StringGrid6 ? RzEdit1->Text() : ComboBox3->Text();
  const std::function<void(bool)> wait = ShowWaitCursor;
  RunSaveCommand(dialogs_, grids[grid]->Cells(), kind,
      DefaultExportName(nameStart, kGridExports[grid].NameSuffix, kind), wait);
}

// A copied block always ends in CR LF; a grid without cells puts nothing on
// the clipboard and leaves what it holds.
void MainForm::CopyWholeGrid(const StringGrid* grid) {
  const std::string text = GridTableText(grid->Cells());
  if (!text.empty()) services_.clipboard.SetText(text);
}

void MainForm::CopyGridSelection(const StringGrid* grid) {
  const std::string text = GridTableText(grid->Cells(), grid->Selection());
  if (!text.empty()) services_.clipboard.SetText(text);
}

void MainForm::N_ExcelClick() { SaveGrid(0, ExportKind::Worksheet); }
void MainForm::N_TXTClick() { SaveGrid(0, ExportKind::TextTable); }
void MainForm::N12Click() { CopyWholeGrid(StringGrid5); }
void MainForm::N13Click() { CopyGridSelection(StringGrid5); }
void MainForm::MenuItem1Click() { SaveGrid(1, ExportKind::Worksheet); }
void MainForm::MenuItem2Click() { SaveGrid(1, ExportKind::TextTable); }
void MainForm::N14Click() { CopyWholeGrid(StringGrid6); }
void MainForm::N15Click() { CopyGridSelection(StringGrid6); }
void MainForm::MenuItem4Click() { SaveGrid(2, ExportKind::Worksheet); }
void MainForm::MenuItem6Click() { SaveGrid(2, ExportKind::TextTable); }
void MainForm::MenuItem7Click() { CopyWholeGrid(StringGrid7); }
void MainForm::MenuItem8Click() { CopyGridSelection(StringGrid7); }
void MainForm::MenuItem9Click() { SaveGrid(3, ExportKind::Worksheet); }
void MainForm::MenuItem10Click() { SaveGrid(3, ExportKind::TextTable); }
void MainForm::MenuItem11Click() { CopyWholeGrid(StringGrid8); }
void MainForm::MenuItem12Click() { CopyGridSelection(StringGrid8); }

// --- mouse and keys -------------------------------------------------------------

// The hand over the header row and the header column.
void MainForm::GridMouseMove(StringGrid* grid, int x, int y) {
  int col, row;
  const bool onCell = grid->MouseToCell(x, y, col, row);
  grid->SetCursor(onCell && IsHeaderCell(col, row) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Nothing at all while the grid's guard is down. The right button pops the
// menu up at the mouse; the left button on a header selects what it heads,
// elsewhere the grid has selected as it always does.
void MainForm::GridMouseDown(
    StringGrid* grid, QMenu* menu, bool guard, Qt::MouseButton button, int x, int y) {
  if (!guard) return;
  if (button == Qt::RightButton) {
    menu->popup(grid->viewport()->mapToGlobal(QPoint(x, y)));
    return;
  }
  if (button != Qt::LeftButton) return;
  int col, row;
  grid->MouseToCell(x, y, col, row);
  if (const auto selection = HeaderClickSelection(grid->ColCount(), grid->RowCount(), col, row))
    grid->SetSelection(*selection);
}

// Ctrl+A selects every body cell, Ctrl+C copies the selection; other
// modifiers held with Ctrl do not matter. The grid's own Ctrl+A and Ctrl+C
// are kept from acting on top.
void MainForm::GridKeyDown(
    StringGrid* grid, void (MainForm::*copySelection)(), int& key, Qt::KeyboardModifiers shift) {
  if (!(shift & Qt::ControlModifier)) return;
  if (key == Qt::Key_A) {
    grid->SetSelection(AllBodyCells(grid->ColCount(), grid->RowCount()));
    key = 0;
  } else if (key == Qt::Key_C) {
    (this->*copySelection)();
    key = 0;
  }
}

void MainForm::StringGrid5MouseMove(Qt::KeyboardModifiers, int x, int y) {
  GridMouseMove(StringGrid5, x, y);
}
void MainForm::StringGrid6MouseMove(Qt::KeyboardModifiers, int x, int y) {
  GridMouseMove(StringGrid6, x, y);
}
void MainForm::StringGrid7MouseMove(Qt::KeyboardModifiers, int x, int y) {
  GridMouseMove(StringGrid7, x, y);
}
void MainForm::StringGrid8MouseMove(Qt::KeyboardModifiers, int x, int y) {
  GridMouseMove(StringGrid8, x, y);
}

void MainForm::StringGrid5MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  GridMouseDown(StringGrid5, PopupMenu_right, ResultsReady != kFalse, button, x, y);
}
void MainForm::StringGrid6MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  GridMouseDown(StringGrid6, PopupMenu_Stat, ResultsReady != kFalse, button, x, y);
}
void MainForm::StringGrid7MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  GridMouseDown(StringGrid7, PopupMenu_AEPD, AEPDReady != kFalse, button, x, y);
}
void MainForm::StringGrid8MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  GridMouseDown(StringGrid8, PopupMenu_HPD, true, button, x, y);
}

void MainForm::StringGrid5KeyDown(int& key, Qt::KeyboardModifiers shift) {
  GridKeyDown(StringGrid5, &MainForm::N13Click, key, shift);
}
void MainForm::StringGrid6KeyDown(int& key, Qt::KeyboardModifiers shift) {
  GridKeyDown(StringGrid6, &MainForm::N15Click, key, shift);
}
void MainForm::StringGrid7KeyDown(int& key, Qt::KeyboardModifiers shift) {
  GridKeyDown(StringGrid7, &MainForm::MenuItem8Click, key, shift);
}
void MainForm::StringGrid8KeyDown(int& key, Qt::KeyboardModifiers shift) {
  GridKeyDown(StringGrid8, &MainForm::MenuItem12Click, key, shift);
}

}  // namespace fe::ui
