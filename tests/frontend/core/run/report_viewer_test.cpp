#include "run/report_viewer.h"

#include <gtest/gtest.h>

#include "platform/test_folder.h"
#include "run/report_reader.h"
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

// A kept report past the bounds of a report is not loaded: the viewer stays
// empty rather than spend seconds and hundreds of megabytes on it.
TEST(ReportViewerLines, AFilePastTheBoundsOfAReportIsNotLoaded) {
  testing::TestFolder dir;
  const std::string path = dir / "big.out";
  testing::WriteFile(path, std::string(kReportLineLimit + 1, '\n'));
  EXPECT_FALSE(ReportViewerLines(path).has_value());
  testing::WriteFile(path, std::string(kReportLineLimit, '\n'));
  EXPECT_EQ(ReportViewerLines(path)->size(), kReportLineLimit);
}

}  // namespace
}  // namespace fe
