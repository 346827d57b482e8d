// Prints the path under which the program in the given folder opens its user
// manual (the menu 帮助): the build puts the compiled manual there and the
// tests read it back from there.
//   manual_path PROGRAM_DIR
#include <cstdio>

#include "platform/paths.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PROGRAM_DIR\n", argv[0]);
    return 2;
  }
  fe::SetExecutableDirForTesting(argv[1]);
  std::printf("%s\n", fe::ManualPath().c_str());
  return 0;
}
