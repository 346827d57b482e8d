#include "run/report_viewer.h"

#include <gtest/gtest.h>

#include "platform/test_folder.h"
#include "text/gbk.h"

namespace fe {
namespace {

TEST(ReportViewerLines, GbkTitleDecodedLinesSplitAtEveryLineEnd) {
  testing::TestFolder dir;
  const std::string path = dir / "锅炉_SO2.out";
  testing::WriteFile(path,
      " " + Utf8ToGbk("TOLVAN3 Input File for 锅炉_SO2_点源") + "\r\n\r\n *** X ***\nlast\r\n");
  auto lines = ReportViewerLines(path);
  ASSERT_TRUE(lines.has_value());
  EXPECT_EQ(*lines, (std::vector<std::string>{
                        " TOLVAN3 Input File for 锅炉_SO2_点源", "", " *** X ***", "last"}));
  testing::WriteFile(path, "no end");
  EXPECT_EQ(*ReportViewerLines(path), (std::vector<std::string>{"no end"}));
  testing::WriteFile(path, "");
  EXPECT_TRUE(ReportViewerLines(path)->empty());
  EXPECT_FALSE(ReportViewerLines(dir / "missing.out").has_value());
}

}  // namespace
}  // namespace fe
