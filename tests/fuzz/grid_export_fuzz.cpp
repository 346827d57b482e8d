// The grid exports of a grid of any cell texts. The input is a grid as the
// clipboard holds one: rows split at LF, cells at TAB (a cell may hold any
// other byte, CR and bytes that are no UTF-8 among them). What must hold:
// - the worksheet is the begin-of-file record, then one cell record per
//   cell, column by column, each at its own row and column, a number cell
//   exactly where the text reads as a number (with that number), else a
//   text cell with the cell's GBK bytes, then the end-of-file record and
//   nothing after it;
// - the text table is every row's cells in GBK, each followed by a blank,
//   each row followed by CR LF, so that no cell runs into the next;
// - the clipboard text of the whole grid and of a block (also one reaching
//   beyond the grid) is the cells joined by TAB, every line ended by CR LF.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "export/grid_export.h"
#include "fuzz_check.h"
#include "table/selection.h"
#include "table/table.h"
#include "text/gbk.h"
#include "text/number.h"

namespace {

constexpr int kMaxSide = 48;

std::vector<std::string_view> Split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(at, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

unsigned Word(std::string_view s, size_t at) {
  return static_cast<unsigned char>(s[at]) | static_cast<unsigned char>(s[at + 1]) << 8;
}

void CheckWorksheet(const fe::Table& grid, std::string_view xls) {
  const std::string_view bof("\x09\x08\x08\x00\x00\x00\x10\x00\x00\x00\x00\x00", 12);
  FUZZ_CHECK(xls.substr(0, 12) == bof, "the worksheet begins with its begin-of-file record");
  size_t at = 12;
  for (int c = 0; c < grid.ColCount(); ++c)
    for (int r = 0; r < grid.RowCount(); ++r) {
      FUZZ_CHECK(at + 10 <= xls.size(), "a record for every cell");
      const unsigned type = Word(xls, at), length = Word(xls, at + 2);
      FUZZ_CHECK(at + 4 + length <= xls.size(), "a record within the worksheet");
      FUZZ_CHECK(Word(xls, at + 4) == unsigned(r) && Word(xls, at + 6) == unsigned(c),
          "the cells column by column, each at its own place");
      FUZZ_CHECK(Word(xls, at + 8) == 0, "format 0");
      const std::string& text = grid.Cell(c, r);
      const double number = fe::TextToNumber(text);
      if (number != fe::kNoNumber) {
        FUZZ_CHECK(type == 0x0203 && length == 14, "a number cell where the text is a number");
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
          bits |= uint64_t(static_cast<unsigned char>(xls[at + 10 + i])) << (8 * i);
        FUZZ_CHECK(bits == std::bit_cast<uint64_t>(number), "the number of the text");
      } else {
        FUZZ_CHECK(type == 0x0204 && length >= 8, "a text cell where the text is no number");
        const unsigned n = Word(xls, at + 10);
        FUZZ_CHECK(length == 8 + n && n <= fe::kXlsMaxLabelBytes, "the text's length");
        const std::string gbk = fe::Utf8ToGbk(text);
        FUZZ_CHECK(xls.substr(at + 12, n) == std::string_view(gbk).substr(0, n) &&
                       (n == gbk.size() || gbk.size() > fe::kXlsMaxLabelBytes),
            "the cell's GBK bytes");
      }
      at += 4 + length;
    }
  FUZZ_CHECK(xls.substr(at) == std::string_view("\x0A\x00\x00\x00", 4),
      "the end-of-file record ends the worksheet");
}

void CheckTextTable(const fe::Table& grid, const std::string& bytes) {
  std::string expected;
  for (int r = 0; r < grid.RowCount(); ++r) {
    for (int c = 0; c < grid.ColCount(); ++c) expected += fe::Utf8ToGbk(grid.Cell(c, r)) + " ";
    expected += "\r\n";
  }
  FUZZ_CHECK(bytes == expected, "every cell followed by a blank, every row by CR LF");
}

void CheckClipboardText(const fe::Table& grid, const fe::GridRect& block, const std::string& text) {
  const int left = std::max(block.Left, 0), right = std::min(block.Right, grid.ColCount() - 1);
  const int top = std::max(block.Top, 0), bottom = std::min(block.Bottom, grid.RowCount() - 1);
  std::string expected;
  if (left <= right)
    for (int r = top; r <= bottom; ++r) {
      for (int c = left; c <= right; ++c) expected += (c > left ? "\t" : "") + grid.Cell(c, r);
      expected += "\r\n";
    }
  FUZZ_CHECK(text == expected, "the block's cells joined by TAB, every line ended by CR LF");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::vector<std::string_view>> rows;
  for (std::string_view line : Split(input, '\n')) {
    if (rows.size() == kMaxSide) break;
    rows.push_back(Split(line, '\t'));
    if (rows.back().size() > kMaxSide) rows.back().resize(kMaxSide);
  }
  size_t cols = 0;
  for (const auto& row : rows) cols = std::max(cols, row.size());
  fe::Table grid(static_cast<int>(cols), static_cast<int>(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      grid.Cell(static_cast<int>(c), static_cast<int>(r)) = std::string(rows[r][c]);

  CheckWorksheet(grid, fe::GridToXlsBytes(grid));
  CheckTextTable(grid, fe::GridToTextBytes(grid));
  CheckClipboardText(
      grid, {0, 0, grid.ColCount() - 1, grid.RowCount() - 1}, fe::GridTableText(grid));
  // A block from the input's first bytes, up to one cell beyond every side.
  const auto at = [&](size_t i) { return i < size ? int(data[i]) : 0; };
  const fe::GridRect block{at(0) % (grid.ColCount() + 3) - 1, at(1) % (grid.RowCount() + 3) - 1,
      at(2) % (grid.ColCount() + 3) - 1, at(3) % (grid.RowCount() + 3) - 1};
  CheckClipboardText(grid, block, fe::GridTableText(grid, block));
  return 0;
}
