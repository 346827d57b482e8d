#pragma once
// What a shell command prints on its standard output, for the tests that
// read files back through independent programs.
#include <cstdio>
#include <string>

namespace fe::testing {

// The command's output; `status`, where given, receives its exit status as
// pclose gives it (-1 where the command could not be started).
inline std::string CommandOutput(const std::string& command, int* status = nullptr) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe) {
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
  }
  const int exit = pipe ? ::pclose(pipe) : -1;
  if (status) *status = exit;
  return out;
}

}  // namespace fe::testing
