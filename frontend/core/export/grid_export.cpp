/*
 * Turns a table into bytes for three outputs: a worksheet stream of binary records, a text table
 * in GBK, and TAB-separated text that stays in UTF-8. The builders only read the grid and return a
 * string; the two Save functions at the end hand such a string to WriteFileAtomically. Worksheet
 * records are put together from PutWord, and both cell writers start with PutCellHead, so the
 * length they pass must match the bytes they append afterwards.
 */
#include "export/grid_export.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "text/gbk.h"
#include "text/number.h"

namespace fe {
namespace {

// Keeps the low 16 bits, low byte first: 0x0203 is appended as the bytes 03 02.
void PutWord(std::string& s, unsigned value) {
  s += static_cast<char>(value & 0xFF);
  s += static_cast<char>((value >> 8) & 0xFF);
}

// The record head and the cell's place and format index (0).
void PutCellHead(std::string& s, unsigned type, unsigned length, int column, int row) {
  PutWord(s, type);
  // The length counts what follows this word, so the row, column and format words below already
  // take 6 bytes of it.
  PutWord(s, length);
  PutWord(s, static_cast<unsigned>(row));
  PutWord(s, static_cast<unsigned>(column));
  PutWord(s, 0);
}

// The length of the longest start of the GBK text that is at most `limit`
// bytes and ends on a character boundary (a lead byte 0x81..0xFE takes the
// byte after it along).
size_t WholeCharactersWithin(std::string_view gbk, size_t limit) {
  size_t i = 0;
  while (i < gbk.size()) {
    const unsigned char c = static_cast<unsigned char>(gbk[i]);
    // A lead byte that is the last byte of the text counts as one, so the index never runs past
    // the end.
    const size_t width = (c >= 0x81 && c <= 0xFE && i + 1 < gbk.size()) ? 2 : 1;
    // With a limit of 3 and two double-byte characters, the second would end at 4, so the loop
    // stops and the result is 2.
    if (i + width > limit) break;
    i += width;
  }
  return i;
}

}  // namespace

void XlsWriteNumber(std::string& stream, int column, int row, double value) {
  // 14 is the 6 bytes of place and format plus the 8 bytes of the double.
  PutCellHead(stream, 0x0203, 14, column, row);
  const uint64_t bits = std::bit_cast<uint64_t>(value);
  for (int i = 0; i < 8; ++i) stream += static_cast<char>((bits >> (8 * i)) & 0xFF);
}

void XlsWriteLabel(std::string& stream, int column, int row, std::string_view utf8Text) {
  std::string gbk = Utf8ToGbk(utf8Text);
  // The cut has to come before the head is written, because the head carries the final length; at
  // the limit, 8 + 65527 gives 65535, the largest value a word holds.
  if (gbk.size() > kXlsMaxLabelBytes) gbk.resize(WholeCharactersWithin(gbk, kXlsMaxLabelBytes));
  PutCellHead(stream, 0x0204, static_cast<unsigned>(8 + gbk.size()), column, row);
  PutWord(stream, static_cast<unsigned>(gbk.size()));
  stream += gbk;
}

std::string GridToXlsBytes(const Table& grid) {
  std::string s;
  // Begin of file: version 0, worksheet, build 0, year 0.
  PutWord(s, 0x0809);
  PutWord(s, 8);
  PutWord(s, 0);
  PutWord(s, 0x0010);
  PutWord(s, 0);
  PutWord(s, 0);
  for (int c = 0; c < grid.ColCount(); ++c)
    for (int r = 0; r < grid.RowCount(); ++r) {
      const std::string& text = grid.Cell(c, r);
      const double value = TextToNumber(text);
      if (value != kNoNumber) XlsWriteNumber(s, c, r, value);
      else XlsWriteLabel(s, c, r, text);
    }
  PutWord(s, 0x000A);  // end of file
  PutWord(s, 0);
  return s;
}

std::string GridToTextBytes(const Table& grid) {
  std::string utf8;
  for (int r = 0; r < grid.RowCount(); ++r) {
    for (int c = 0; c < grid.ColCount(); ++c) {
      utf8 += grid.Cell(c, r);
      utf8 += ' ';
    }
    utf8 += "\r\n";
  }
  return Utf8ToGbk(utf8);
}

std::string GridTableText(const Table& grid, const GridRect& block) {
  const int left = std::max(block.Left, 0), right = std::min(block.Right, grid.ColCount() - 1);
  const int top = std::max(block.Top, 0), bottom = std::min(block.Bottom, grid.RowCount() - 1);
  std::string text;
  // Without this return a block with no columns would still give one CR LF for each of its rows. A
  // block with no rows needs no test, as the loop does not run.
  if (left > right) return text;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      if (c > left) text += '\t';
      text += grid.Cell(c, r);
    }
    text += "\r\n";
  }
  return text;
}

std::string GridTableText(const Table& grid) {
  return GridTableText(grid, GridRect{0, 0, grid.ColCount() - 1, grid.RowCount() - 1});
}

FileResult SaveGridToXls(const Table& grid, const std::string& fileName) {
  return WriteFileAtomically(fileName, GridToXlsBytes(grid));
}

FileResult SaveGridToText(const Table& grid, const std::string& fileName) {
  return WriteFileAtomically(fileName, GridToTextBytes(grid));
}

}  // namespace fe
