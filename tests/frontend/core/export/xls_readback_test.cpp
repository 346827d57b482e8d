// Worksheets of a result grid and a statistics grid read back by xlrd (a
// reader that shares no code with the writer): every cell must come back with
// the grid's text, or with the number its text reads as.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "export/grid_export.h"
#include "export/xls_sheet.h"
#include "platform/test_folder.h"

namespace fe {
namespace {

// A grid given row by row, with the kind every cell must come back as: "n"
// for a number, "t" for a text (one letter per cell of the row).
struct Fixture {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> kinds;
};

void ExpectReadBack(const Fixture& f, const std::string& file) {
  const int rowCount = int(f.rows.size()), colCount = int(f.rows[0].size());
  Table grid(colCount, rowCount);
  for (int r = 0; r < rowCount; ++r)
    for (int c = 0; c < colCount; ++c) grid.Cell(c, r) = f.rows[size_t(r)].at(size_t(c));
  ASSERT_TRUE(SaveGridToXls(grid, file));

  const testing::XlsSheet sheet = testing::ReadXlsSheet(file);
  EXPECT_EQ(sheet.rows, rowCount);
  EXPECT_EQ(sheet.cols, colCount);
  for (int r = 0; r < rowCount; ++r)
    for (int c = 0; c < colCount; ++c) {
      const std::string& text = f.rows[size_t(r)][size_t(c)];
      auto it = sheet.cells.find({r, c});
      ASSERT_NE(it, sheet.cells.end()) << r << "," << c;
      const auto& [kind, value] = it->second;
      ASSERT_EQ(kind, std::string(1, f.kinds[size_t(r)].at(size_t(c))))
          << r << "," << c << " " << text;
      if (kind == "n")
        EXPECT_EQ(std::strtod(value.c_str(), nullptr), std::strtod(text.c_str(), nullptr)) << text;
      else EXPECT_EQ(value, text) << r << "," << c;
    }
}

TEST(WorksheetReadBack, AResultGridComesBackCellForCell) {
  // The result grid of one source with two pollutants: number, method,
  // relative height, distance, then one concentration column per pollutant.
  const Fixture f{{{"序号", "算法", "相对高度(m)", "距离(m)", "SO2", "NO2"},
                      {"1", "简单地形", "0", "10", "0", "0"},
                      {"2", "简单地形", "0", "100", "0.01234567", "0.006172835"},
                      {"3", "简单地形", "0", "245", "0.04587", "0.022935"},
                      {"4", "简单地形", "12.5", "1000", "0.0212", "0.0106"},
                      {"5", "复杂地形", "30", "2500", "1.5E-3", "7.5E-4"}},
      {"tttttt", "ntnnnn", "ntnnnn", "ntnnnn", "ntnnnn", "ntnnnn"}};
  testing::TestFolder folder;
  ExpectReadBack(f, folder / "烟囱1_点源计算结果.xls");
}

TEST(WorksheetReadBack, AStatisticsGridComesBackCellForCell) {
  // Two fixed rows; Pmax with two decimals (numbers, zeros lost), D10 ranges,
  // "-" for a pollutant not run, the grades.
  const Fixture f{{{"", "SO2", "SO2", "NO2", "NO2", "建议评价等级"},
                      {"", "Pmax(%)", "D10(m)", "Pmax(%)", "D10(m)", ""},
                      {"烟囱1", "12.30", "0-245", "-", "-", "二"},
                      {"烟囱2", "85.00", "100-5500", "3.20", "0-0", "一"},
                      {"车间_面源", "0.00", "0-0", "9.99", "0-10", "三"}},
      {"tttttt", "tttttt", "tntttt", "tntntt", "tntntt"}};
  testing::TestFolder folder;
  ExpectReadBack(f, folder / "新建项目统计结果.xls");
}

}  // namespace
}  // namespace fe
