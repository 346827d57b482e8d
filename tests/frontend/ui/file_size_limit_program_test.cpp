// The program itself under a file-size limit: its first write (the debug
// log) goes past the limit at once. It must ignore the signal the limit
// raises, so that the write fails and the program goes on, rather than be
// ended by it with the user's work.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/ignored_signals.h"
#include "platform/test_folder.h"

namespace fe::testing {
namespace {

TEST(FileSizeLimit, TheProgramIgnoresTheSignalAndGoesOn) {
  TestFolder dir;
  const std::string exe = dir / "Tolvan3Model";
  std::filesystem::copy_file(TOLVAN3MODEL_BIN, exe);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{16, 16};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Until the log has been written to and the window has had time to come
  // up, or the program has ended.
  int status = 0;
  bool ended = false, ignoring = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  const std::string log = dir / "debug.log";
  while (std::chrono::steady_clock::now() < deadline) {
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      ended = true;
      break;
    }
    ignoring = IgnoredInStatus(ReadFile("/proc/" + std::to_string(pid) + "/status"), SIGXFSZ);
    if (ignoring && std::filesystem::exists(log) && std::filesystem::file_size(log) > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      ended = ::waitpid(pid, &status, WNOHANG) == pid;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (!ended) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
  }
  EXPECT_FALSE(ended) << (WIFSIGNALED(status)
                              ? "ended by signal " + std::to_string(WTERMSIG(status))
                              : "ended with status " + std::to_string(WEXITSTATUS(status)));
  EXPECT_TRUE(ignoring);
  // The log stopped at the limit: the entry that did not fit is lost, as
  // any entry that cannot be written.
  EXPECT_LE(std::filesystem::file_size(log), 16u);
}

}  // namespace
}  // namespace fe::testing
