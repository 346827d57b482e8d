#pragma once
// A worksheet read back by read_xls.py (xlrd, a reader that shares no code
// with the writer): its size and every cell as "n" and the number or "t"
// and the text.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "platform/command_output.h"

namespace fe::testing {

struct XlsSheet {
  int rows = 0, cols = 0;
  std::map<std::pair<int, int>, std::pair<std::string, std::string>>
      cells;  // (row, col) -> (kind, value)
};

inline XlsSheet ReadXlsSheet(const std::string& file) {
  const std::string script = READ_XLS;
  int status = 0;
  const std::string out =
      CommandOutput("/usr/bin/python3 '" + script + "' '" + file + "' 2>&1", &status);
  EXPECT_EQ(status, 0) << out;
  XlsSheet sheet;
  std::istringstream lines(out);
  std::string line;
  std::getline(lines, line);
  std::sscanf(line.c_str(), "%d\t%d", &sheet.rows, &sheet.cols);
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string r, c, kind, value;
    std::getline(fields, r, '\t');
    std::getline(fields, c, '\t');
    std::getline(fields, kind, '\t');
    std::getline(fields, value);
    sheet.cells[{std::stoi(r), std::stoi(c)}] = {kind, value};
  }
  return sheet;
}

}  // namespace fe::testing
