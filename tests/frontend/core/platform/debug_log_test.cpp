#include "platform/debug_log.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <regex>

#include "platform/test_folder.h"
#include "text/gbk.h"

namespace fe {
namespace {

using testing::ReadFile;
using testing::TestFolder;

TEST(DebugLog, StampHasTwoDigitYearTwoBlanksAndMilliseconds) {
  EXPECT_EQ(FormatLogEntry(2011, 1, 24, 9, 5, 3, 7, "Initialize Over"), "11-01-24  09:05:03:007 Initialize Over");
  EXPECT_EQ(FormatLogEntry(2000, 12, 31, 23, 59, 59, 999, "x"), "00-12-31  23:59:59:999 x");
}

TEST(DebugLog, RecreateStartsAFreshFileAndAppendsGoAfterIt) {
  TestFolder dir;
  const std::string log = dir / "debug.log";
  testing::WriteFile(log, "old entries\r\n");
  WriteDebugLogTo(log, "Initialize Over", true);
  WriteDebugLogTo(log, "ParamStr(1)= 项目", false);
  std::string bytes = ReadFile(log);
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
  WriteDebugLogTo(log, "first", true);
  const std::string before = ReadFile(log);
  int ready[2], release[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(release), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int fd = ::open(log.c_str(), O_RDWR);
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    ::fcntl(fd, F_SETLK, &l);
    char c = 1;
    (void)!::write(ready[1], &c, 1);
    (void)!::read(release[0], &c, 1);
    ::_exit(0);
  }
  char c;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  WriteDebugLogTo(log, "lost", false);
  EXPECT_EQ(ReadFile(log), before);
  (void)!::write(release[1], &c, 1);
  int status;
  ::waitpid(child, &status, 0);
  WriteDebugLogTo(log, "kept", false);
  EXPECT_NE(ReadFile(log).find(" kept\r\n"), std::string::npos);
  for (int fd : {ready[0], ready[1], release[0], release[1]}) ::close(fd);
}

}  // namespace
}  // namespace fe
