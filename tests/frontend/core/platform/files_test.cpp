#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/file_size_limit.h"
#include "platform/test_folder.h"

namespace fe {
namespace {

namespace fsys = std::filesystem;

using fe::testing::ReadFile;
using fe::testing::WithFileSizeLimit;
using fe::testing::WriteFile;

class AtomicFile : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return folder_ / name; }
  // The names in the folder, so that a leftover of a failed write shows.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (auto& e : fsys::directory_iterator(folder_.path()))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fe::testing::TestFolder folder_;
};

TEST_F(AtomicFile, WritesANewFileWithTheUsualRightsAndReplacesAnOldOneKeepingItsRights) {
  const std::string path = Path("a.xls");
  const mode_t mask = ::umask(022);
  ::umask(mask);
  FileResult r = WriteFileAtomically(path, std::string("first\0bytes", 11));
  ASSERT_TRUE(r.Ok) << r.Reason;
  EXPECT_TRUE(r.Reason.empty());
  EXPECT_EQ(ReadFile(path), std::string("first\0bytes", 11));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0666 & ~mask);

  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(WriteFileAtomically(path, "second"));
  EXPECT_EQ(ReadFile(path), "second");
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  ASSERT_TRUE(WriteFileAtomically(path, ""));  // an empty file is a file too
  EXPECT_EQ(ReadFile(path), "");
  EXPECT_EQ(Entries(), std::vector<std::string>{"a.xls"});
}

TEST_F(AtomicFile, AFolderThatIsMissingGivesTheSystemsReasonAndCreatesNothing) {
  FileResult r = WriteFileAtomically(Path("missing/a.txt"), "x");
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Reason, SystemReason(ENOENT));
  EXPECT_TRUE(Entries().empty());
}

TEST_F(AtomicFile, AFolderWhereTheFileShouldGoIsLeftAsItWas) {
  fsys::create_directories(fsys::path(folder_.path()) / "d.xls" / "inner");
  FileResult r = WriteFileAtomically(Path("d.xls"), "x");
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Reason, SystemReason(EISDIR));
  EXPECT_TRUE(fsys::is_directory(fsys::path(folder_.path()) / "d.xls" / "inner"));
  EXPECT_EQ(Entries(), std::vector<std::string>{"d.xls"});
}

// Both whole-file writers, the one forced to the disk and the one not.
TEST_F(AtomicFile, AWriteThatFailsHalfwayLeavesTheOldFileWholeAndNoPartOfTheNewOne) {
  for (auto write : {&WriteFileAtomically, &WriteFileWhole}) {
    const std::string path = Path("t.txt");
    WriteFile(path, "the old table\r\n");
    // The write stops after 4 bytes with "file too large".
    FileResult r;
    ASSERT_TRUE(WithFileSizeLimit(4, [&] { r = write(path, std::string(1000, 'n')); }));

    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Reason, SystemReason(EFBIG));
    EXPECT_EQ(ReadFile(path), "the old table\r\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"t.txt"});

    ASSERT_TRUE(write(path, "the new table\r\n"));
    EXPECT_EQ(ReadFile(path), "the new table\r\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"t.txt"});
  }
}

// Files beside the target, also ones named as the new file's might be, are
// never taken or removed: the new file gets a name nobody holds.
TEST_F(AtomicFile, FilesBesideTheTargetAreLeftAsTheyWere) {
  const std::string path = Path("t.txt");
  WriteFile(path, "old");
  WriteFile(Path(".tolvan3-aaaaaaaa.tmp"), "not ours");
  WriteFile(path + ".saving~" + std::to_string(::getpid()), "not ours either");
  ASSERT_TRUE(WriteFileAtomically(path, "new"));
  EXPECT_EQ(ReadFile(path), "new");
  EXPECT_EQ(ReadFile(Path(".tolvan3-aaaaaaaa.tmp")), "not ours");
  EXPECT_EQ(ReadFile(path + ".saving~" + std::to_string(::getpid())), "not ours either");
  EXPECT_EQ(Entries().size(), 3u);
}

// Runs `make` while the process may open no new file, so that the new file
// beside the target cannot be made.
template <class Make>
void WithNoNewFiles(Make&& make) {
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  rlimit none = saved;
  none.rlim_cur = 0;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
  make();
  ::setrlimit(RLIMIT_NOFILE, &saved);
}

TEST_F(AtomicFile, ReplacesKeepingRightsAndLeavesTheOldFileWholeWhenNoNewFileCanBeMade) {
  const std::string path = Path("p.tvmd");
  ASSERT_TRUE(WriteFileAtomically(path, "old"));
  ASSERT_TRUE(WriteFileAtomically(path, "new"));
  EXPECT_EQ(ReadWholeFile(path).Bytes, "new");
  fsys::permissions(path, fsys::perms::owner_read | fsys::perms::owner_write);
  ASSERT_TRUE(WriteFileAtomically(path, "new"));
  EXPECT_EQ(fsys::status(path).permissions() & fsys::perms::all,
      fsys::perms::owner_read | fsys::perms::owner_write);

  // The new file cannot be made beside the old one: the old one stays whole.
  FileResult r;
  WithNoNewFiles([&] { r = WriteFileAtomically(path, "newer"); });
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Reason, SystemReason(EMFILE));
  EXPECT_EQ(ReadWholeFile(path).Bytes, "new");
  EXPECT_EQ(Entries(), std::vector<std::string>{"p.tvmd"});

  EXPECT_FALSE(WriteFileAtomically(Path("missing/p.tvmd"), "x"));
  EXPECT_EQ(ReadWholeFile(Path("missing.tvmd")).Status, ReadStatus::CannotOpen);
}

// Through a symbolic link the file it leads to is replaced and the link
// stays; a link that leads nowhere gets its file; a loop of links is refused
// with the system's reason and changes nothing.
TEST_F(AtomicFile, WritesThroughSymbolicLinks) {
  fsys::create_directories(Path("real"));
  WriteFile(Path("real/t.txt"), "old");
  fsys::create_symlink("real/t.txt", Path("rel"));
  fsys::create_symlink(Path("rel"), Path("abs"));
  ASSERT_TRUE(WriteFileAtomically(Path("abs"), "new"));
  EXPECT_EQ(ReadFile(Path("real/t.txt")), "new");
  EXPECT_TRUE(fsys::is_symlink(Path("abs")));
  EXPECT_TRUE(fsys::is_symlink(Path("rel")));

  fsys::create_symlink("real/later.txt", Path("dangling"));
  ASSERT_TRUE(WriteFileAtomically(Path("dangling"), "made"));
  EXPECT_EQ(ReadFile(Path("real/later.txt")), "made");
  EXPECT_TRUE(fsys::is_symlink(Path("dangling")));

  fsys::create_symlink("loop2", Path("loop1"));
  fsys::create_symlink("loop1", Path("loop2"));
  const FileResult r = WriteFileAtomically(Path("loop1"), "x");
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Reason, "符号连接的层数过多");
  EXPECT_EQ(
      Entries(), (std::vector<std::string>{"abs", "dangling", "loop1", "loop2", "real", "rel"}));
  std::vector<std::string> real;
  for (auto& e : fsys::directory_iterator(Path("real"))) real.push_back(e.path().filename());
  std::sort(real.begin(), real.end());
  EXPECT_EQ(real, (std::vector<std::string>{"later.txt", "t.txt"}));
}

// Whatever the length of the target's name, up to what a file name may
// hold, the new file beside it fits.
TEST_F(AtomicFile, NamesUpToTheLongestAFileMayHaveAreWritten) {
  for (size_t length : {240u, 241u, 254u, 255u}) {
    const std::string path = Path(std::string(length, 'x'));
    const FileResult r = WriteFileAtomically(path, "bytes");
    EXPECT_TRUE(r.Ok) << length << ": " << r.Reason;
    EXPECT_EQ(ReadFile(path), "bytes") << length;
    fsys::remove(path);
  }
  const FileResult r = WriteFileAtomically(Path(std::string(256, 'x')), "bytes");
  EXPECT_EQ(r.Reason, "文件名过长");
  EXPECT_TRUE(Entries().empty());
}

// The system's reasons in Simplified Chinese, as the C library translates
// them (the locale zh_CN.UTF-8, which tools/deps.sh generates).
TEST(SystemReason, IsTheCLibrarysChineseText) {
  const struct {
    int error;
    const char* text;
  } cases[] = {{ENAMETOOLONG, "文件名过长"}, {ENOENT, "没有那个文件或目录"}, {ENOTDIR, "不是目录"},
      {EISDIR, "是一个目录"}, {EFBIG, "文件过大"}, {ENOSPC, "设备上没有空间"},
      {EACCES, "权限不够"}};
  for (const auto& c : cases) EXPECT_EQ(SystemReason(c.error), c.text) << c.error;
}

// Only a regular file is read, within the bound; a pipe without a writer
// and an endless device come back at once.
TEST_F(AtomicFile, ReadsOnlyARegularFileWithinTheBound) {
  WriteFile(Path("f"), std::string("ab\0c", 4));
  ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0644), 0);
  const struct {
    std::string path;
    size_t bound;
    ReadStatus status;
    std::string bytes, reason;
  } cases[] = {
      {Path("f"), kNoSizeBound, ReadStatus::Ok, std::string("ab\0c", 4), ""},
      {Path("f"), 4, ReadStatus::Ok, std::string("ab\0c", 4), ""},
      {Path("f"), 3, ReadStatus::TooLarge, "", ""},
      {Path("pipe"), kNoSizeBound, ReadStatus::NotRegularFile, "", ""},
      // With a bound, so that a fault cannot read the device for good.
      {"/dev/zero", 1 << 20, ReadStatus::NotRegularFile, "", ""},
      {"/dev/null", kNoSizeBound, ReadStatus::NotRegularFile, "", ""},
      {folder_.path(), kNoSizeBound, ReadStatus::Folder, "", ""},
      {Path("none"), kNoSizeBound, ReadStatus::CannotOpen, "", "没有那个文件或目录"},
      {Path("f/below"), kNoSizeBound, ReadStatus::CannotOpen, "", "不是目录"},
      // A regular file by its kind that cannot be read.
      {"/proc/self/mem", kNoSizeBound, ReadStatus::Failed, "", "输入/输出错误"},
  };
  for (const auto& c : cases) {
    const FileRead r = ReadWholeFile(c.path, c.bound);
    EXPECT_EQ(r.Status, c.status) << c.path << " " << c.bound;
    EXPECT_EQ(r.Bytes, c.bytes) << c.path;
    EXPECT_EQ(r.Reason, c.reason) << c.path;
  }
}

TEST_F(AtomicFile, CopiesARegularFileWholeOrNotAtAll) {
  WriteFile(Path("from"), "report");
  WriteFile(Path("to"), "an older and longer copy");
  ASSERT_TRUE(CopyFile(Path("from"), Path("to")));
  EXPECT_EQ(ReadFile(Path("to")), "report");
  EXPECT_EQ(CopyFile(Path("none"), Path("to")).Reason, "没有那个文件或目录");
  EXPECT_EQ(CopyFile(folder_.path(), Path("to")).Reason, "是一个目录");
  EXPECT_EQ(CopyFile("/dev/null", Path("to")).Reason, SystemReason(EINVAL));
  EXPECT_EQ(ReadFile(Path("to")), "report");
  EXPECT_EQ(CopyFile(Path("from"), Path("no/to")).Reason, "没有那个文件或目录");
  FileResult r;
  ASSERT_TRUE(WithFileSizeLimit(3, [&] { r = CopyFile(Path("from"), Path("to")); }));
  EXPECT_EQ(r.Reason, "文件过大");
  EXPECT_EQ(ReadFile(Path("to")), "report");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"from", "to"}));
}

}  // namespace
}  // namespace fe
