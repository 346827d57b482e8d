#include "run/process_model_runner.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "platform/files.h"

extern char** environ;

namespace fe {

namespace {

using Clock = std::chrono::steady_clock;

// A descriptor that becomes readable when the process ends, or -1 where the
// kernel has none (the wait then polls).
int PidFd(pid_t pid) {
#ifdef SYS_pidfd_open
  long fd = ::syscall(SYS_pidfd_open, pid, 0);
  return fd < 0 ? -1 : static_cast<int>(fd);
#else
  (void)pid;
  return -1;
#endif
}

// Reaps the process if it has ended; true then, with its status.
bool Reaped(pid_t pid, int& status) {
  for (;;) {
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) return true;
    if (r == 0) return false;
    if (errno != EINTR) return true;  // nothing left to wait for
  }
}

void ReapBlocking(pid_t pid, int& status) {
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
}

}  // namespace

ModelRunOutcome ProcessModelRunner::Run(const ModelRunRequest& request) {
  ModelRunOutcome out;
  int in = ::open(request.InputFile.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    out.Reason = "cannot open " + request.InputFile + ": " + SystemReason(errno);
    return out;
  }
  if (FileExists(request.Program) && !IsRegularFile(request.Program)) {
    ::close(in);
    out.Reason = request.Program + " is not a file";
    return out;
  }

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawnattr_init(&attr);
  ::posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
  ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  if (!request.WorkDir.empty())
    ::posix_spawn_file_actions_addchdir_np(&actions, request.WorkDir.c_str());
  // Its own process group, so that a stop reaches whatever it started, and
  // the signals of a terminal do not.
  ::posix_spawnattr_setpgroup(&attr, 0);
  sigset_t none;
  sigemptyset(&none);
  ::posix_spawnattr_setsigmask(&attr, &none);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGTERM);
  // A model that writes past a file-size limit is stopped by it, and so
  // seen as stopped, even where the front end itself ignores the signal.
  sigaddset(&defaults, SIGXFSZ);
  ::posix_spawnattr_setsigdefault(&attr, &defaults);
  ::posix_spawnattr_setflags(
      &attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  char* argv[] = {const_cast<char*>(request.Program.c_str()), nullptr};
  pid_t pid = 0;
  int err = ::posix_spawn(&pid, request.Program.c_str(), &actions, &attr, argv, environ);
  ::posix_spawn_file_actions_destroy(&actions);
  ::posix_spawnattr_destroy(&attr);
  ::close(in);
  if (err != 0) {
    out.Reason = request.Program + ": " + SystemReason(err);
    return out;
  }

  const bool limited = request.Limit.count() > 0;
  const auto deadline = Clock::now() + request.Limit;
  int status = 0;
  bool ended = false;
  int pidfd = PidFd(pid);
  auto sleepMs = std::chrono::milliseconds(1);
  while (!(ended = Reaped(pid, status))) {
    auto now = Clock::now();
    if (limited && now >= deadline) break;
    const auto wait = limited
                          ? std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now) +
                                std::chrono::milliseconds(1)
                          : std::chrono::milliseconds(1000);
    if (pidfd >= 0) {
      struct pollfd p {
        pidfd, POLLIN, 0
      };
      ::poll(&p, 1, static_cast<int>(std::min<long long>(wait.count(), 1000)));
    } else {
      auto nap = std::min(sleepMs, wait);
      struct timespec ts {
        0, static_cast<long>(nap.count()) * 1000000L
      };
      ::nanosleep(&ts, nullptr);
      if (sleepMs < std::chrono::milliseconds(20)) sleepMs *= 2;
    }
  }
  if (pidfd >= 0) ::close(pidfd);

  if (!ended) {
    // The group leader is not reaped yet, so its number still names this
    // process and its group only.
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
    ReapBlocking(pid, status);
    out.Status = ModelRunStatus::TimedOut;
    return out;
  }
  if (WIFEXITED(status)) {
    out.Status = ModelRunStatus::Ended;
    out.ExitCode = WEXITSTATUS(status);
  } else {
    out.Status = ModelRunStatus::Killed;
    if (WIFSIGNALED(status)) {
      out.Signal = WTERMSIG(status);
      const char* name = ::strsignal(out.Signal);
      out.Reason = name ? name : "signal " + std::to_string(out.Signal);
    }
  }
  return out;
}

}  // namespace fe
