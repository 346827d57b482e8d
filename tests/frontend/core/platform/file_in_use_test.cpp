#include "platform/file_in_use.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/test_folder.h"

namespace fe {
namespace {

using testing::TestFolder;

TEST(IsFileInUse, MissingFileIsNotInUseAFreeFileIsNot) {
  TestFolder dir;
  EXPECT_FALSE(IsFileInUse(dir / "none.tvmd"));
  testing::WriteFile(dir / "free.tvmd", "x");
  EXPECT_FALSE(IsFileInUse(dir / "free.tvmd"));
}

TEST(IsFileInUse, ReadOnlyFileIsInUseAlsoForRoot) {
  TestFolder dir;
  const std::string path = dir / "ro.tvmd";
  testing::WriteFile(path, "x");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_TRUE(IsFileInUse(path));
}

TEST(IsFileInUse, AFolderIsInUse) {
  TestFolder dir;
  EXPECT_TRUE(IsFileInUse(dir.path()));
}

// Another process holds the file locked: a record lock or a whole-file lock.
TEST(IsFileInUse, FileLockedByAnotherProcessIsInUse) {
  TestFolder dir;
  const std::string path = dir / "locked.out";
  testing::WriteFile(path, "x");
  for (bool recordLock : {true, false}) {
    int ready[2], release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int fd = ::open(path.c_str(), O_RDWR);
      if (recordLock) {
        struct flock l {};
        l.l_type = F_WRLCK;
        l.l_whence = SEEK_SET;
        ::fcntl(fd, F_SETLK, &l);
      } else {
        ::flock(fd, LOCK_EX);
      }
      char c = 1;
      (void)!::write(ready[1], &c, 1);
      (void)!::read(release[0], &c, 1);
      ::_exit(0);
    }
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_TRUE(IsFileInUse(path)) << (recordLock ? "record lock" : "whole-file lock");
    (void)!::write(release[1], &c, 1);
    int status;
    ::waitpid(child, &status, 0);
    EXPECT_FALSE(IsFileInUse(path)) << "after the lock is released";
    for (int fd : {ready[0], ready[1], release[0], release[1]}) ::close(fd);
  }
}

TEST(IsFileInUse, NotWritableForTheUserIsInUse) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may open any file for writing";
  TestFolder dir;
  const std::string path = dir / "other.tvmd";
  testing::WriteFile(path, "x");
  ASSERT_EQ(::chmod(path.c_str(), 0200 | 0044), 0);  // writable but not readable by the owner
  EXPECT_TRUE(IsFileInUse(path));
}

}  // namespace
}  // namespace fe
