#include "export/grid_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace fe {
namespace {

// Bytes from hex pairs separated by blanks ("09 08 08 00").
std::string Hex(const std::string& pairs) {
  std::string bytes;
  for (size_t i = 0; i < pairs.size();) {
    if (pairs[i] == ' ') {
      ++i;
      continue;
    }
    bytes += static_cast<char>(std::stoi(pairs.substr(i, 2), nullptr, 16));
    i += 2;
  }
  return bytes;
}

Table Grid(int cols, int rows, const std::vector<std::string>& byRows) {
  Table t(cols, rows);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) t.Cell(c, r) = byRows.at(size_t(r * cols + c));
  return t;
}

const std::string kBeginOfFile = Hex("09 08 08 00 00 00 10 00 00 00 00 00");
const std::string kEndOfFile = Hex("0A 00 00 00");

TEST(Worksheet, TwoByTwoGridGivesItsCellsColumnByColumnBetweenBeginAndEnd) {
  // Row 0 the headers "x" and "浓度" (GBK C5 A8 B6 C8), row 1 the number
  // text 1.5 and three letters.
  const Table grid = Grid(2, 2, {"x", "浓度", "1.5", "abc"});
  const std::string expected =
      kBeginOfFile + Hex("04 02 09 00  00 00 00 00 00 00  01 00  78") +  // col 0 row 0 "x"
      Hex("03 02 0E 00  01 00 00 00 00 00  00 00 00 00 00 00 F8 3F") +   // col 0 row 1: 1.5
      Hex("04 02 0C 00  00 00 01 00 00 00  04 00  C5 A8 B6 C8") +        // col 1 row 0 "浓度"
      Hex("04 02 0B 00  01 00 01 00 00 00  03 00  61 62 63") +           // col 1 row 1 "abc"
      kEndOfFile;
  EXPECT_EQ(GridToXlsBytes(grid), expected);
  EXPECT_EQ(GridToXlsBytes(Table()), kBeginOfFile + kEndOfFile);
}

TEST(Worksheet, OnlyTextsThatReadAsANumberOtherThanTheNoNumberMarkBecomeNumberCells) {
  // One column, row r holds the case; every record carries row r, column 0.
  struct Case {
    std::string text;
    std::string record;  // the cell record after the type, length, row, column and format
  };
  const std::vector<Case> cases = {
      {"", "04 02 08 00 | 00 00"},  // empty: a 12-byte text cell, n = 0
      {"100-2500", "04 02 10 00 | 08 00 31 30 30 2D 32 35 30 30"},  // a D10 range is text
      {"12.5%", "04 02 0D 00 | 05 00 31 32 2E 35 25"},      // a percentage with its sign is text
      {"2.50", "03 02 0E 00 | 00 00 00 00 00 00 04 40"},    // 2.5: the trailing zero is lost
      {"0.0450", "03 02 0E 00 | 0A D7 A3 70 3D 0A A7 3F"},  // 0.045
      {"-999999.9", "04 02 11 00 | 09 00 2D 39 39 39 39 39 39 2E 39"},  // the mark itself is text
      {"-", "04 02 09 00 | 01 00 2D"},                    // the statistics grid's "not run"
      {"1E-3", "03 02 0E 00 | FC A9 F1 D2 4D 62 50 3F"},  // 0.001
  };
  Table grid(1, int(cases.size()));
  std::string expected = kBeginOfFile;
  for (size_t r = 0; r < cases.size(); ++r) {
    grid.Cell(0, int(r)) = cases[r].text;
    const std::string& rec = cases[r].record;
    const size_t bar = rec.find('|');
    expected += Hex(rec.substr(0, bar)) + static_cast<char>(r) + Hex("00  00 00  00 00") +
                Hex(rec.substr(bar + 1));
  }
  expected += kEndOfFile;
  EXPECT_EQ(GridToXlsBytes(grid), expected);
}

TEST(Worksheet, RecordWritersPlaceRowBeforeColumn) {
  std::string s;
  XlsWriteNumber(s, 0x0102, 0x0304, -2.0);
  XlsWriteLabel(s, 0x0506, 0x0708, "度");
  EXPECT_EQ(s, Hex("03 02 0E 00 04 03 02 01 00 00  00 00 00 00 00 00 00 C0") +
                   Hex("04 02 0A 00 08 07 06 05 00 00  02 00 B6 C8"));
}

TEST(Worksheet, ATextTooLongForItsRecordIsCutAfterTheLastWholeCharacterThatFits) {
  auto labelOf = [](const std::string& utf8) {
    std::string s;
    XlsWriteLabel(s, 0, 0, utf8);
    return s;
  };
  auto repeat = [](const std::string& piece, size_t times) {
    std::string s;
    for (size_t i = 0; i < times; ++i) s += piece;
    return s;
  };
  // 65,527 Latin letters fit exactly: length field 8 + 65527 = 0xFFFF.
  std::string s = labelOf(std::string(65527, 'a'));
  EXPECT_EQ(s.substr(0, 4), Hex("04 02 FF FF"));
  EXPECT_EQ(s.substr(10, 2), Hex("F7 FF"));
  EXPECT_EQ(s.size(), 12u + 65527u);
  // One more is cut.
  EXPECT_EQ(labelOf(std::string(65528, 'a')), s);
  // 32,764 two-byte characters are 65,528 bytes: the last one does not fit
  // whole, so 32,763 of them (65,526 bytes) stay and no half character.
  s = labelOf(repeat("中", 32764));
  EXPECT_EQ(s.substr(0, 4), Hex("04 02 FE FF"));
  EXPECT_EQ(s.substr(10, 2), Hex("F6 FF"));
  EXPECT_EQ(s.substr(12), repeat(Hex("D6 D0"), 32763));
  // A letter first moves the boundary: 1 + 2 × 32,763 = 65,527 bytes fit.
  s = labelOf("a" + repeat("中", 32764));
  EXPECT_EQ(s.substr(10, 2), Hex("F7 FF"));
  EXPECT_EQ(s.substr(12), "a" + repeat(Hex("D6 D0"), 32763));
}

TEST(TextTable, EveryCellIsFollowedByABlankAndEveryRowByCrLfInGbk) {
  EXPECT_EQ(GridToTextBytes(Grid(2, 1, {"a", "b"})), "a b \r\n");
  EXPECT_EQ(GridToTextBytes(Grid(2, 2, {"序号", "", "1", "0.5"})),
      Hex("D0 F2 BA C5") + " " + " " + "\r\n" + "1 0.5 \r\n");
  EXPECT_EQ(GridToTextBytes(Table()), "");
}

TEST(TableText, CellsOfARowAreJoinedByTabAndEveryLineEndsInCrLf) {
  const Table grid = Grid(3, 3, {"h0", "h1", "h2", "r1", "1", "2", "r2", "3", "4"});
  // A selected block of two rows and two columns.
  EXPECT_EQ(GridTableText(grid, GridRect{1, 1, 2, 2}), "1\t2\r\n3\t4\r\n");
  EXPECT_EQ(GridTableText(grid, GridRect{0, 0, 0, 0}), "h0\r\n");
  EXPECT_EQ(GridTableText(grid), "h0\th1\th2\r\nr1\t1\t2\r\nr2\t3\t4\r\n");
  // A block reaching past the grid keeps to the grid; an empty one gives nothing.
  EXPECT_EQ(GridTableText(grid, GridRect{2, 2, 5, 9}), "4\r\n");
  EXPECT_EQ(GridTableText(grid, GridRect{2, 0, 1, 2}), "");
  EXPECT_EQ(GridTableText(Table()), "");
}

TEST(TableText, TheWholeStatisticsGridGivesEveryLineColCountLessOneTabs) {
  // Two pollutants, three sources: 2 × 2 + 2 columns, 3 + 2 rows, with the
  // empty corner cells of its two fixed rows.
  const Table grid = Grid(6, 5,
      {"", "SO2", "SO2", "NO2", "NO2", "建议评价等级", "", "Pmax(%)", "D10(m)", "Pmax(%)", "D10(m)",
          "", "烟囱1", "12.34", "0-0", "-", "-", "二", "烟囱2", "85.00", "100-5500", "3.20", "0-0",
          "一", "车间", "", "", "", "", "三"});
  const std::string text = GridTableText(grid);
  size_t lines = 0, start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos;
       start = end + 2, ++lines) {
    const std::string line = text.substr(start, end - start);
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 5) << line;
  }
  EXPECT_EQ(lines, 5u);
  EXPECT_EQ(start, text.size());  // the last line ends in CR LF too
  EXPECT_EQ(text.substr(0, text.find("\r\n") + 2), "\tSO2\tSO2\tNO2\tNO2\t建议评价等级\r\n");
}

}  // namespace
}  // namespace fe
