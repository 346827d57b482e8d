#pragma once
// Which signals a process ignores, read from its /proc status (the mask
// "SigIgn:" in hexadecimal, bit n-1 for signal n).
#include <csignal>
#include <cstdlib>
#include <sstream>
#include <string>

namespace fe::testing {

// Whether the status text says `signal` is ignored; false without a mask.
inline bool IgnoredInStatus(const std::string& status, int signal) {
  std::istringstream lines(status);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("SigIgn:", 0) != 0) continue;
    const unsigned long long mask = std::strtoull(line.c_str() + 7, nullptr, 16);
    return (mask >> (signal - 1)) & 1;
  }
  return false;
}

// Runs `body` with SIGXFSZ ignored in this process, as the program has it.
template <class Body>
void WithFileSizeSignalIgnored(Body&& body) {
  struct sigaction ignore {
  }, saved{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &saved);
  body();
  ::sigaction(SIGXFSZ, &saved, nullptr);
}

}  // namespace fe::testing
