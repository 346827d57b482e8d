/*
 * Checks on a real folder that WriteFileAtomically either replaces a file as a whole or leaves the
 * old one as it was, and that a failure carries the system's own reason. The fixture gives each
 * test a fresh temporary folder, and listing it afterwards shows any interim file left behind.
 */
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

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
    // A directory iterator promises no order, so the names are sorted to compare with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
  }

  fe::testing::TestFolder folder_;
};

TEST_F(AtomicFile, WritesANewFileWithTheUsualRightsAndReplacesAnOldOneKeepingItsRights) {
  const std::string path = Path("a.xls");
  // The mask can only be read by setting it, so it is set and put back at once.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  // The length is given because of the zero byte in the middle: 5 + 1 + 5 = 11 bytes, and none may
  // be lost after it.
  FileWriteResult r = WriteFileAtomically(path, std::string("first\0bytes", 11));
  ASSERT_TRUE(r.Ok) << r.Reason;
  EXPECT_TRUE(r.Reason.empty());
  EXPECT_EQ(ReadFile(path), std::string("first\0bytes", 11));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0666 & ~mask);

  // 0640 is not what a usual mask of 022 gives a new file (0644), so the later check shows that
  // the old rights were carried over.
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
  FileWriteResult r = WriteFileAtomically(Path("missing/a.txt"), "x");
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Reason, std::strerror(ENOENT));
  EXPECT_TRUE(Entries().empty());
}

TEST_F(AtomicFile, AFolderWhereTheFileShouldGoIsLeftAsItWas) {
  // The inner folder would be lost if the target were cleared to make room.
  fsys::create_directories(fsys::path(folder_.path()) / "d.xls" / "inner");
  FileWriteResult r = WriteFileAtomically(Path("d.xls"), "x");
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Reason, std::strerror(EISDIR));
  EXPECT_TRUE(fsys::is_directory(fsys::path(folder_.path()) / "d.xls" / "inner"));
  EXPECT_EQ(Entries(), std::vector<std::string>{"d.xls"});
}

TEST_F(AtomicFile, AWriteThatFailsHalfwayLeavesTheOldFileWholeAndNoPartOfTheNewOne) {
  const std::string path = Path("t.txt");
  WriteFile(path, "the old table\r\n");
  // The write stops after 4 bytes with "file too large".
  FileWriteResult r;
  ASSERT_TRUE(WithFileSizeLimit(4, [&] { r = WriteFileAtomically(path, std::string(1000, 'n')); }));

  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Reason, std::strerror(EFBIG));
  EXPECT_EQ(ReadFile(path), "the old table\r\n");
  EXPECT_EQ(Entries(), std::vector<std::string>{"t.txt"});
}

TEST_F(AtomicFile, SomethingInTheWayOfTheNewFileIsNotRemovedAndTheOldFileStays) {
  const std::string path = Path("t.txt");
  WriteFile(path, "old");
  // This must match the interim name the writer builds from the target and the process id; with
  // another name nothing would be in its way and the write would succeed.
  const std::string sibling = path + ".saving~" + std::to_string(::getpid());
  WriteFile(sibling, "not ours");
  FileWriteResult r = WriteFileAtomically(path, "new");
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Reason, std::strerror(EEXIST));
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(ReadFile(sibling), "not ours");
}

}  // namespace
}  // namespace fe
