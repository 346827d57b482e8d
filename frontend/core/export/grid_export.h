#pragma once
// A grid's texts as a worksheet (.xls), as a text table (.txt) and as the
// table text put on the clipboard. The grid is read exactly as shown, fixed
// rows and columns included; texts are UTF-8 in the table and GBK in the files.
#include <string>
#include <string_view>

#include "platform/files.h"
#include "table/selection.h"
#include "table/table.h"

namespace fe {

// The most bytes the text of one worksheet text cell can have (its record's
// 16-bit length less the 8 bytes before the text).
inline constexpr size_t kXlsMaxLabelBytes = 65527;

// Appends one number cell record (type 0x0203, 18 bytes) to the stream.
void XlsWriteNumber(std::string& stream, int column, int row, double value);

// Appends one text cell record (type 0x0204, 12 + n bytes) with the text in
// GBK. A text of more than kXlsMaxLabelBytes GBK bytes is cut after the last
// whole character that fits.
void XlsWriteLabel(std::string& stream, int column, int row, std::string_view utf8Text);

// The worksheet: begin of file, every cell column by column (column 0 from row
// 0 down, then column 1, ...), end of file. A cell whose text reads as a
// number (TextToNumber gives anything but exactly kNoNumber) is a number cell,
// every other cell, an empty one too, a text cell.
std::string GridToXlsBytes(const Table& grid);

// The text table: one line per row, every cell followed by one blank, CR LF
// after each line; GBK.
std::string GridToTextBytes(const Table& grid);

// The table text of the cells in the block (columns Left..Right, rows
// Top..Bottom): cells of a row joined by TAB, CR LF after every line, the last
// one too. UTF-8, as the clipboard interface takes it. The block is limited to
// the grid; an empty block gives an empty text.
std::string GridTableText(const Table& grid, const GridRect& block);

// The whole grid's table text: every row, every column.
std::string GridTableText(const Table& grid);

// The worksheet and the text table written as the file `fileName`: written
// beside it and then put in its place, so that a failure leaves an existing
// file as it was; the result carries the system's reason for a failure.
FileResult SaveGridToXls(const Table& grid, const std::string& fileName);
FileResult SaveGridToText(const Table& grid, const std::string& fileName);

}  // namespace fe
