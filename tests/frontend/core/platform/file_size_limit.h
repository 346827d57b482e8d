#pragma once
// Runs a write with the process's file-size limit at a few bytes, so that it
// stops half way with "file too large" (EFBIG), root or not. The SIGXFSZ the
// limit raises is ignored meanwhile; limit and signal are restored after.
#include <csignal>
#include <sys/resource.h>

namespace fe::testing {

// False, with nothing run, where the limit could not be set.
template <class Write>
bool WithFileSizeLimit(rlim_t bytes, Write&& write) {
  rlimit saved{};
  if (::getrlimit(RLIMIT_FSIZE, &saved) != 0) return false;
  rlimit small = saved;
  small.rlim_cur = bytes;
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  if (::setrlimit(RLIMIT_FSIZE, &small) != 0) {
    std::signal(SIGXFSZ, oldHandler);
    return false;
  }
  write();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  return true;
}

}  // namespace fe::testing
