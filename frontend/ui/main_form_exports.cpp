// The result grids' exports: each of StringGrid5 to StringGrid8 has a
// right-click menu that saves it as a worksheet or a text table and copies it,
// whole or its selection, to the clipboard; a click on a header selects a
// row, a column or every body cell; Ctrl+A selects every body cell and Ctrl+C
// copies the selection. The grids are read exactly as shown.
#include <QApplication>
#include <QCursor>

#include "export/grid_export.h"
#include "main_form.h"
#include "main_form_builders.h"
#include "table/selection.h"

namespace fe::ui {

using namespace build;

// One record per result grid: the grid, its right-click menu and the menu's
// four items (save as worksheet, save as text, copy whole, copy selection,
// which Ctrl+C runs too), the flag that guards the menu and the header clicks
// (none: always), where a saved file's proposed name starts and its suffix.
// Each item's OnClick handler is the record's command of that item, and the
// grid's OnMouseMove, OnMouseDown and OnKeyDown are GridMouseMove,
// GridMouseDown and GridKeyDown on the record; the comment on a row names
// them as a reader looks for them.
struct ResultGridExport {
  StringGrid* MainForm::*Grid;
  QMenu* MainForm::*Menu;
  const char* MenuName;
  QAction* MainForm::*Items[4];
  const char* ItemNames[4];
  const int32_t MainForm::*Guard;
  bool NameFromProject;  // the project name, else the chosen source's item
  const char* NameSuffix;
};

namespace {

enum Item { SaveXls, SaveTxt, CopyWhole, CopySelection };

const ResultGridExport kResultGridExports[] = {
    // StringGrid5MouseMove, StringGrid5MouseDown, StringGrid5KeyDown;
    // N_ExcelClick, N_TXTClick, N12Click, N13Click
    {&MainForm::StringGrid5, &MainForm::PopupMenu_right, "PopupMenu_right",
        {&MainForm::N_Excel, &MainForm::N_TXT, &MainForm::N12, &MainForm::N13},
        {"N_Excel", "N_TXT", "N12", "N13"}, &MainForm::ResultsReady, false, kResultsNameSuffix},
    // StringGrid6MouseMove, StringGrid6MouseDown, StringGrid6KeyDown;
    // MenuItem1Click, MenuItem2Click, N14Click, N15Click
    {&MainForm::StringGrid6, &MainForm::PopupMenu_Stat, "PopupMenu_Stat",
        {&MainForm::MenuItem1, &MainForm::MenuItem2, &MainForm::N14, &MainForm::N15},
        {"MenuItem1", "MenuItem2", "N14", "N15"}, &MainForm::ResultsReady, true,
        kStatisticsNameSuffix},
    // StringGrid7MouseMove, StringGrid7MouseDown, StringGrid7KeyDown;
    // MenuItem4Click, MenuItem6Click, MenuItem7Click, MenuItem8Click
    {&MainForm::StringGrid7, &MainForm::PopupMenu_AEPD, "PopupMenu_AEPD",
        {&MainForm::MenuItem4, &MainForm::MenuItem6, &MainForm::MenuItem7, &MainForm::MenuItem8},
        {"MenuItem4", "MenuItem6", "MenuItem7", "MenuItem8"}, &MainForm::AEPDReady, false,
        kResultsNameSuffix},
    // StringGrid8MouseMove, StringGrid8MouseDown, StringGrid8KeyDown;
    // MenuItem9Click, MenuItem10Click, MenuItem11Click, MenuItem12Click
    {&MainForm::StringGrid8, &MainForm::PopupMenu_HPD, "PopupMenu_HPD",
        {&MainForm::MenuItem9, &MainForm::MenuItem10, &MainForm::MenuItem11, &MainForm::MenuItem12},
        {"MenuItem9", "MenuItem10", "MenuItem11", "MenuItem12"}, nullptr, false, kHealthNameSuffix},
};

// The wait cursor over the whole program while a text table is written.
void ShowWaitCursor(bool on) {
  if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

}  // namespace

void MainForm::BuildExportMenus() {
  const QString captions[4] = {
      kSaveToExcelCaption, kSaveToTextCaption, kCopyWholeGridCaption, kCopySelectionCaption};
  for (const ResultGridExport& e : kResultGridExports) {
    QMenu* menu = new QMenu(this);
    menu->setObjectName(e.MenuName);
    this->*e.Menu = menu;
    for (int i = 0; i < 4; ++i) this->*e.Items[i] = MenuAction(menu, e.ItemNames[i], captions[i]);
  }
}

void MainForm::ConnectExports() {
  for (const ResultGridExport& e : kResultGridExports) {
    const auto command = [this](QAction* item, auto&& run) {
      connect(item, &QAction::triggered, this, std::forward<decltype(run)>(run));
    };
    command(this->*e.Items[SaveXls], [this, &e] { SaveGrid(e, ExportKind::Worksheet); });
    command(this->*e.Items[SaveTxt], [this, &e] { SaveGrid(e, ExportKind::TextTable); });
    command(this->*e.Items[CopyWhole], [this, &e] { CopyWholeGrid(this->*e.Grid); });
    command(this->*e.Items[CopySelection], [this, &e] { CopyGridSelection(this->*e.Grid); });

    StringGrid* grid = this->*e.Grid;
    // What a run computed is shown, saved and copied as it is: never edited.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->OnMouseMove = [this, grid](
                            Qt::KeyboardModifiers, int x, int y) { GridMouseMove(grid, x, y); };
    grid->OnMouseDown = [this, &e](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
      GridMouseDown(e, button, x, y);
    };
    grid->OnKeyDown = [this, &e](
                          int& key, Qt::KeyboardModifiers shift) { GridKeyDown(e, key, shift); };
  }
}

bool MainForm::IsCellSelected(const StringGrid* grid, int col, int row) const {
  return fe::IsCellSelected(
      grid ? std::optional<GridRect>(grid->Selection()) : std::nullopt, col, row);
}

// --- the commands -------------------------------------------------------------

void MainForm::SaveGrid(const ResultGridExport& grid, ExportKind kind) {
  const std::string nameStart = grid.NameFromProject ? RzEdit1->Text() : ComboBox3->Text();
  const std::function<void(bool)> wait = ShowWaitCursor;
  RunSaveCommand(dialogs_, (this->*grid.Grid)->Cells(), kind,
      DefaultExportName(nameStart, grid.NameSuffix, kind), wait);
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
void MainForm::GridMouseDown(const ResultGridExport& e, Qt::MouseButton button, int x, int y) {
  if (e.Guard && this->*e.Guard == kFalse) return;
  StringGrid* grid = this->*e.Grid;
  if (button == Qt::RightButton) {
    (this->*e.Menu)->popup(grid->viewport()->mapToGlobal(QPoint(x, y)));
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
void MainForm::GridKeyDown(const ResultGridExport& e, int& key, Qt::KeyboardModifiers shift) {
  if (!(shift & Qt::ControlModifier)) return;
  StringGrid* grid = this->*e.Grid;
  if (key == Qt::Key_A) {
    grid->SetSelection(AllBodyCells(grid->ColCount(), grid->RowCount()));
    key = 0;
  } else if (key == Qt::Key_C) {
    CopyGridSelection(grid);
    key = 0;
  }
}

}  // namespace fe::ui
