/*
 * Checks how a debug log entry is laid out and when it is written or dropped, judged by the bytes
 * read back from a temporary folder. The last argument of WriteDebugLogTo decides the mode: true
 * starts the file afresh, false appends to one that must already be there.
 */
#include "platform/debug_log.h"

#include <gtest/gtest.h>
#include <regex>

#include "platform/other_process_lock.h"
#include "platform/test_folder.h"
#include "text/gbk.h"

namespace fe {
namespace {

using testing::ReadFile;
using testing::TestFolder;

TEST(DebugLog, StampHasTwoDigitYearTwoBlanksAndMilliseconds) {
  // Each field is padded to its width: 2011 becomes 11, hour 9 becomes 09 and 7 milliseconds
  // become 007.
  EXPECT_EQ(FormatLogEntry(2011, 1, 24, 9, 5, 3, 7, "Initialize Over"),
      "11-01-24  09:05:03:007 Initialize Over");
  EXPECT_EQ(FormatLogEntry(2000, 12, 31, 23, 59, 59, 999, "x"), "00-12-31  23:59:59:999 x");
}

TEST(DebugLog, RecreateStartsAFreshFileAndAppendsGoAfterIt) {
  TestFolder dir;
  const std::string log = dir / "debug.log";
  testing::WriteFile(log, "old entries\r\n");
  WriteDebugLogTo(log, "Initialize Over", true);
  WriteDebugLogTo(log, "ParamStr(1)= 项目", false);
  std::string bytes = ReadFile(log);
  // The pattern must match the whole file, so the old entries have to be gone. The four escaped
  // bytes are the two Chinese characters in GBK, two bytes each.
  std::regex line(R"(\d\d-\d\d-\d\d  \d\d:\d\d:\d\d:\d\d\d Initialize Over\r\n)"
                  R"(\d\d-\d\d-\d\d  \d\d:\d\d:\d\d:\d\d\d ParamStr\(1\)= \xCF\xEE\xC4\xBF\r\n)");
  EXPECT_TRUE(std::regex_match(bytes, line)) << bytes;
}

TEST(DebugLog, AnAppendWithoutAFileIsDroppedAndErrorsAreSwallowed) {
  TestFolder dir;
  const std::string log = dir / "debug.log";
  WriteDebugLogTo(log, "lost", false);
  EXPECT_FALSE(std::filesystem::exists(log));
  WriteDebugLogTo(dir / "no/such/folder/debug.log", "lost", true);  // must not throw
}

// While another program holds the log locked for writing, an entry is lost
// rather than mixed into its writes; afterwards entries go in again.
TEST(DebugLog, AnEntryIsDroppedWhileAnotherProgramHoldsTheLog) {
  TestFolder dir;
  const std::string log = dir / "debug.log";
  // The file has to exist before the lock, since an append without a file is dropped anyway and
  // would prove nothing.
  WriteDebugLogTo(log, "first", true);
  const std::string before = ReadFile(log);
  testing::OtherProcessLock lock(log, testing::OtherProcessLock::Record);
  ASSERT_TRUE(lock.Held());
  WriteDebugLogTo(log, "lost", false);
  EXPECT_EQ(ReadFile(log), before);
  lock.Release();
  WriteDebugLogTo(log, "kept", false);
  EXPECT_NE(ReadFile(log).find(" kept\r\n"), std::string::npos);
}

}  // namespace
}  // namespace fe
