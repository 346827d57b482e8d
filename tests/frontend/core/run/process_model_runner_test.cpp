// The real model runner: the model as a child process with the answers as its
// standard input and its folder as current folder, and what happens when the
// program is missing, is no program, or never ends.
#include "run/process_model_runner.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <thread>

#include "platform/file_size_limit.h"
#include "platform/ignored_signals.h"
#include "platform/test_folder.h"

namespace fe {
namespace {

using testing::ReadFile;
using testing::TestFolder;
using testing::WriteFile;
using namespace std::chrono_literals;

std::string Script(const TestFolder& dir, const std::string& name, const std::string& body) {
  const std::string path = dir / name;
  WriteFile(path, "#!/bin/sh\n" + body);
  ::chmod(path.c_str(), 0755);
  return path;
}

bool ProcessExists(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

// The front end ignores the signal of a file-size limit so that its own
// writes fail with a reason; the model gets the default back, so that a
// model stopped by the limit ends as stopped.
TEST(ProcessModelRunner, TheModelGetsTheFileSizeSignalsDefault) {
  TestFolder dir;
  WriteFile(dir / "in.inp", "");
  const std::string program = Script(dir, "status.sh", "cat /proc/self/status > status.txt\n");
  ModelRunOutcome out;
  testing::WithFileSizeSignalIgnored([&] {
    ASSERT_TRUE(testing::IgnoredInStatus(ReadFile("/proc/self/status"), SIGXFSZ));
    out = ProcessModelRunner().Run({program, dir / "in.inp", dir.path(), 60s});
  });
  EXPECT_EQ(out.Status, ModelRunStatus::Ended);
  const std::string status = ReadFile(dir / "status.txt");
  ASSERT_NE(status.find("SigIgn:"), std::string::npos) << status;
  EXPECT_FALSE(testing::IgnoredInStatus(status, SIGXFSZ));
}

TEST(ProcessModelRunner, RunsTheRealModelOnItsAnswersInTheModelFolder) {
  TestFolder dir;
  const std::string answers =
      std::string(E2E_FIXTURES) + "/drv_point_urban_full_both_tables/answers.inp";
  ProcessModelRunner runner;
  auto out = runner.Run({TOLVAN3_BIN, answers, dir.path(), 60s});
  EXPECT_EQ(out.Status, ModelRunStatus::Ended);
  EXPECT_EQ(out.ExitCode, 0);
  const std::string report = ReadFile(dir / "TOLVAN.OUT");
  EXPECT_NE(report.find("*** SUMMARY OF TOLVAN MODEL RESULTS ***"), std::string::npos);
  EXPECT_NE(report.find(" SIMPLE TERRAIN      2302.           87.        0."), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir / "TOLVAN.DAT"));
}

// No arguments, the file as standard input, the folder as current folder,
// and a console output far beyond a pipe's buffer that blocks nothing.
TEST(ProcessModelRunner, NoArgumentsInputFromTheFileFolderAsCurrentLotsOfOutputThrownAway) {
  TestFolder dir;
  WriteFile(dir / "answers", "line one\nline two\n");
  std::filesystem::create_directory(dir / "work");
  const std::string program = Script(dir, "prog",
      "echo \"$#\" > args\n"
      "pwd > where\n"
      "cat > input\n"
      "head -c 3000000 /dev/zero\n"
      "head -c 3000000 /dev/zero >&2\n"
      "exit 3\n");
  ProcessModelRunner runner;
  auto out = runner.Run({program, dir / "answers", dir / "work", 20s});
  EXPECT_EQ(out.Status, ModelRunStatus::Ended);
  EXPECT_EQ(out.ExitCode, 3);
  EXPECT_EQ(ReadFile(dir / "work/args"), "0\n");
  EXPECT_EQ(ReadFile(dir / "work/where"), std::filesystem::canonical(dir / "work").string() + "\n");
  EXPECT_EQ(ReadFile(dir / "work/input"), "line one\nline two\n");
}

// A program that never ends is stopped after the limit, with what it started.
TEST(ProcessModelRunner, AProgramThatNeverEndsIsStoppedAtTheLimit) {
  TestFolder dir;
  WriteFile(dir / "answers", "");
  const std::string program = Script(dir, "forever",
      "echo $$ > shell.pid\n"
      "sleep 600 &\n"
      "echo $! > sleep.pid\n"
      "wait\n");
  ProcessModelRunner runner;
  const auto start = std::chrono::steady_clock::now();
  auto out = runner.Run({program, dir / "answers", dir.path(), 400ms});
  const auto spent = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(out.Status, ModelRunStatus::TimedOut);
  EXPECT_GE(spent, 400ms);
  EXPECT_LT(spent, 5s);
  const pid_t shell = std::stoi(ReadFile(dir / "shell.pid"));
  const pid_t sleeper = std::stoi(ReadFile(dir / "sleep.pid"));
  EXPECT_FALSE(ProcessExists(shell));
  // The sleeper was in the same group; once killed it is reaped by init.
  for (int i = 0; i < 200 && ProcessExists(sleeper); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_FALSE(ProcessExists(sleeper));
}

TEST(ProcessModelRunner, AProgramEndedBySignalIsReportedAsKilled) {
  TestFolder dir;
  WriteFile(dir / "answers", "");
  const std::string program = Script(dir, "crash", "kill -9 $$\n");
  ProcessModelRunner runner;
  auto out = runner.Run({program, dir / "answers", dir.path(), 20s});
  EXPECT_EQ(out.Status, ModelRunStatus::Killed);
  EXPECT_EQ(out.Signal, SIGKILL);
  EXPECT_EQ(out.Reason, ::strsignal(SIGKILL));
}

// Where the front end ignores SIGXFSZ (so that its own writes fail with a
// reason), a model writing past a file-size limit still ends on the signal
// and is seen as stopped, not as a model that ended with a cut report.
TEST(ProcessModelRunner, AModelPastAFileSizeLimitIsStoppedByItEvenWhereTheSignalIsIgnored) {
  TestFolder dir;
  const std::string answers =
      std::string(E2E_FIXTURES) + "/drv_point_urban_full_both_tables/answers.inp";
  ProcessModelRunner runner;
  ModelRunOutcome out;
  ASSERT_TRUE(testing::WithFileSizeLimit(4096, [&] {
    out = runner.Run({TOLVAN3_BIN, answers, dir.path(), 60s});
  }));
  EXPECT_EQ(out.Status, ModelRunStatus::Killed);
  EXPECT_EQ(out.Signal, SIGXFSZ);
  EXPECT_EQ(std::filesystem::file_size(dir / "TOLVAN.OUT"), 4096u);
}

// What cannot be started, for root as well: a missing file, a folder, a file
// with no execute bit, one with the bit but content that is no program, and
// a missing answers file.
TEST(ProcessModelRunner, WhatCannotBeStartedIsNotStartedWithTheReason) {
  TestFolder dir;
  WriteFile(dir / "answers", "");
  WriteFile(dir / "plain", "not a program\n");
  ::chmod((dir / "plain").c_str(), 0644);
  WriteFile(dir / "garbage", std::string("\x01\x02\x03\x04 not a program\n"));
  ::chmod((dir / "garbage").c_str(), 0755);
  std::filesystem::create_directory(dir / "folder");
  struct Case {
    std::string program, input;
  } cases[] = {
      {dir / "missing", dir / "answers"},
      {dir / "folder", dir / "answers"},
      {dir / "plain", dir / "answers"},
      {dir / "garbage", dir / "answers"},
      {TOLVAN3_BIN, dir / "no-answers"},
  };
  ProcessModelRunner runner;
  for (const auto& c : cases) {
    auto out = runner.Run({c.program, c.input, dir.path(), 5s});
    EXPECT_EQ(out.Status, ModelRunStatus::NotStarted) << c.program << " " << c.input;
    EXPECT_FALSE(out.Reason.empty()) << c.program;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "TOLVAN.OUT"));
}

}  // namespace
}  // namespace fe
