#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/other_process_lock.h"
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
  // Root can open a 0444 file for writing, so a trial open alone would not give the expected
  // answer there.
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_TRUE(IsFileInUse(path));
}

// Only a file that is there is in use; a folder, or a name that cannot be
// looked up, is not "in use" but comes with the system's reason.
TEST(IsFileInUse, AFolderOrANameThatCannotBeLookedUpIsNotInUseAndSaysWhy) {
  TestFolder dir;
  testing::WriteFile(dir / "file", "x");
  const struct {
    std::string path;
    FileUse use;
    std::string reason;
  } cases[] = {
      {dir / "none.tvmd", FileUse::Absent, ""},
      {dir / "file/below.tvmd", FileUse::Absent, ""},  // a file where a folder should be
      {dir.path(), FileUse::Unusable, "是一个目录"},
      {dir / (std::string(256, 'n') + ".tvmd"), FileUse::Unusable, "文件名过长"},
      {dir / "file", FileUse::Free, ""},
  };
  for (const auto& c : cases) {
    const FileUseCheck check = CheckFileUse(c.path);
    EXPECT_EQ(check.Use, c.use) << c.path;
    EXPECT_EQ(check.Reason, c.reason) << c.path;
    EXPECT_FALSE(IsFileInUse(c.path)) << c.path;
  }
}

// Another process holds the file locked: a record lock or a whole-file lock.
TEST(IsFileInUse, FileLockedByAnotherProcessIsInUse) {
  TestFolder dir;
  const std::string path = dir / "locked.out";
  testing::WriteFile(path, "x");
  for (auto kind : {testing::OtherProcessLock::Record, testing::OtherProcessLock::WholeFile}) {
    testing::OtherProcessLock lock(path, kind);
    ASSERT_TRUE(lock.Held());
    EXPECT_TRUE(IsFileInUse(path))
        << (kind == testing::OtherProcessLock::Record ? "record lock" : "whole-file lock");
    lock.Release();
    EXPECT_FALSE(IsFileInUse(path)) << "after the lock is released";
  }
}

TEST(IsFileInUse, NotWritableForTheUserIsInUse) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may open any file for writing";
  TestFolder dir;
  const std::string path = dir / "other.tvmd";
  testing::WriteFile(path, "x");
  // The mode is 0244: the owner may write but not read, so write access alone is not enough to
  // count as free.
  ASSERT_EQ(::chmod(path.c_str(), 0200 | 0044), 0);  // writable but not readable by the owner
  EXPECT_TRUE(IsFileInUse(path));
}

// Run as root, the test checks the same for another user: a file of root's
// that the user may read but not write is in use for that user, so that no
// save replaces it (a rename in a folder the user may write would).
TEST(IsFileInUse, AFileAnotherUserMayNotWriteIsInUseForThem) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  TestFolder dir;
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
  const std::string path = dir / "roots.tvmd";
  testing::WriteFile(path, "x");
  ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // nobody: 65534 on Debian
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    const FileUseCheck check = CheckFileUse(path);
    ::_exit(check.Use == FileUse::InUse && IsFileInUse(path) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2: could not become another user";
}

}  // namespace
}  // namespace fe
