#pragma once
// What the grids' right-click menus need outside the window: the captions,
// the default names, the dialog filters, the extension rule and the whole
// save command over the Dialogs interface, so that the form only hands over
// its grid's texts.
#include <functional>
#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "platform/save_file.h"
#include "table/table.h"

namespace fe {

// The four commands of every grid's right-click menu, in this order.
inline constexpr const char* kSaveToExcelCaption = "保存表格到Excel文件";
inline constexpr const char* kSaveToTextCaption = "保存表格到文本文件";
inline constexpr const char* kCopyWholeGridCaption = "复制整个表格到剪贴板";
inline constexpr const char* kCopySelectionCaption = "复制选定部分到剪贴板";

// The filters of SaveDialog2 (worksheets) and SaveDialog3 (text tables), in
// the form "description|pattern|description|pattern".
inline constexpr const char* kWorksheetFilter = "Excel文件 (*.xls)|*.xls|所有文件|*.*";
inline constexpr const char* kTextTableFilter = "TXT文件 (*.txt)|*.txt|所有文件|*.*";

enum class ExportKind { Worksheet, TextTable };

// ".xls" or ".txt".
const char* ExportExtension(ExportKind kind);

// The dialog filter of the kind, and the same in the form a Qt file dialog
// takes ("Excel文件 (*.xls);;所有文件 (*.*)"): every pair becomes its
// description, followed by " (pattern)" unless the description already shows it.
const char* ExportFilter(ExportKind kind);
std::string QtDialogFilter(const std::string& pipeFilter);

// The chosen name with the kind's extension appended unless its last four
// characters, with Latin letters in lower case, already are that extension
// (so "a.XLS" stays, "a.txt" chosen for a worksheet becomes "a.txt.xls").
std::string WithExportExtension(const std::string& fileName, ExportKind kind);

// What follows the start of a save command's default name, before the
// extension: the result and protection grids' names start with the chosen
// source, the statistics grid's with the project name.
inline constexpr const char* kResultsNameSuffix = "计算结果";
inline constexpr const char* kStatisticsNameSuffix = "统计结果";
inline constexpr const char* kHealthNameSuffix = "_卫生防护距离";

// The name the save dialog proposes (no folder): the start, the grid's
// suffix and the kind's extension, every character a file name cannot hold
// as "_" (FileNamePart), so that names typed with "/" or ":" propose no path.
std::string DefaultExportName(const std::string& start, const char* suffix, ExportKind kind);

// The save command of a grid: the save dialog with the default name, the
// kind's filter and no folder (cancelled: stop); the extension rule; then the
// save sequence of SaveToFile with the refusal " 文件正在被编辑，不能覆盖!"
// and SaveFailedMessage, the wait cursor around the writing of a text table.
// Returns the name written, or nothing when nothing was written.
std::optional<std::string> RunSaveCommand(Dialogs& dialogs, const Table& grid, ExportKind kind,
    const std::string& defaultName, const std::function<void(bool)>& wait = {});

}  // namespace fe
