#include "platform/process.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

#include "platform/ignored_signals.h"
#include "platform/shell.h"
#include "platform/test_folder.h"

namespace fe {
namespace {

using testing::ReadFile;
using testing::TestFolder;

// Puts a folder in front of PATH for the life of the object.
class PathPrefix {
 public:
  explicit PathPrefix(const std::string& dir)
      : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    ::setenv("PATH", (dir + ":" + old_).c_str(), 1);
  }
  ~PathPrefix() { ::setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_;
};

// A program that writes each of its arguments on a line of its own into out.
void WriteRecorder(const std::string& path, const std::string& out) {
  testing::WriteFile(
      path, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out + "'\nexit 3\n");
  ::chmod(path.c_str(), 0755);
}

// A program the shell services start gets the default of the signal the
// front end ignores (a file-size limit), waited for or not.
TEST(Process, StartedProgramsGetTheFileSizeSignalsDefault) {
  TestFolder dir;
  const std::string waited = dir / "waited.txt", detached = dir / "detached.txt";
  testing::WithFileSizeSignalIgnored([&] {
    EXPECT_EQ(RunAndWait({"sh", "-c", "cat /proc/self/status > '" + waited + "'"}), 0);
    EXPECT_TRUE(StartDetached({"sh", "-c",
        "cat /proc/self/status > '" + detached + ".part' && mv '" + detached + ".part' '" +
            detached + "'"}));
  });
  for (int i = 0; i < 200 && !std::filesystem::exists(detached); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  for (const std::string& file : {waited, detached}) {
    const std::string status = testing::ReadFile(file);
    ASSERT_NE(status.find("SigIgn:"), std::string::npos) << file;
    EXPECT_FALSE(testing::IgnoredInStatus(status, SIGXFSZ)) << file;
  }
}

TEST(Process, RunsAProgramFromPathWithItsArgumentsAsGivenAndReturnsItsStatus) {
  TestFolder dir;
  WriteRecorder(dir / "recorder", dir / "args.txt");
  PathPrefix path(dir.path());
  EXPECT_EQ(FindInPath("recorder"), dir / "recorder");
  EXPECT_EQ(FindInPath("no-such-program-here"), "");
  EXPECT_EQ(RunAndWait({"recorder", "a b", "$(touch x); rm -rf /", "*"}), 3);
  EXPECT_EQ(ReadFile(dir / "args.txt"), "a b\n$(touch x); rm -rf /\n*\n");
  EXPECT_EQ(RunAndWait({"no-such-program-here"}), -1);
}

// Runs in `dir` as the current folder for the life of the object.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::string& dir) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~CurrentFolder() { std::filesystem::current_path(old_); }

 private:
  std::filesystem::path old_;
};

TEST(Process, EmptyAndRelativePathEntriesAreNotSearched) {
  TestFolder dir;
  WriteRecorder(dir / "recorder", dir / "here.txt");
  WriteRecorder(dir / "sub/recorder", dir / "sub.txt");
  WriteRecorder(dir / "abs/recorder", dir / "abs.txt");
  CurrentFolder cwd(dir.path());
  const char* old = std::getenv("PATH");
  const std::string saved = old ? old : "";
  struct Case {
    std::string path, found;
  } cases[] = {
      {"", ""},
      {":", ""},
      {".", ""},
      {"sub", ""},
      {"./sub:sub/", ""},
      {"::" + dir.path() + "/abs", dir / "abs/recorder"},
      {".:sub:" + dir.path() + "/abs:", dir / "abs/recorder"},
      {dir.path() + "/none:" + dir.path() + "/abs", dir / "abs/recorder"},
  };
  for (const Case& c : cases) {
    ::setenv("PATH", c.path.c_str(), 1);
    EXPECT_EQ(FindInPath("recorder"), c.found) << '"' << c.path << '"';
  }
  // Nothing from the current folder runs either.
  ::setenv("PATH", ":.:sub", 1);
  EXPECT_EQ(RunAndWait({"recorder", "x"}), -1);
  EXPECT_FALSE(StartDetached({"recorder", "x"}));
  ::setenv("PATH", saved.c_str(), 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "here.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir / "sub.txt"));
}

TEST(XdgShell, OpensTheDocumentAsOneArgumentOfXdgOpen) {
  TestFolder dir;
  WriteRecorder(dir / "xdg-open", dir / "opened.txt");
  PathPrefix path(dir.path());
  const std::string manual = dir / "Tolvan3Model  用户手册.chm";
  XdgShell().OpenDocument(manual);
  // The viewer runs on its own; wait for it a little.
  for (int i = 0; i < 100 && ReadFile(dir / "opened.txt").empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(ReadFile(dir / "opened.txt"), manual + "\n");
}

TEST(XdgShell, WithoutAViewerNothingHappens) {
  TestFolder dir;
  const char* old = std::getenv("PATH");
  std::string saved = old ? old : "";
  ::setenv("PATH", (dir / "empty").c_str(), 1);
  XdgShell().OpenDocument("/nowhere/manual.chm");  // must neither throw nor block
  EXPECT_FALSE(StartDetached({"xdg-open", "x"}));
  ::setenv("PATH", saved.c_str(), 1);
}

}  // namespace
}  // namespace fe
