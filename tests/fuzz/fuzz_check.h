#pragma once
// What every fuzz target shares: the check of a property that must hold for
// every input. A failed check names itself and stops the process, so that
// the fuzzer keeps the input that broke it.
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, what)                                                         \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(                                                                         \
          stderr, "%s:%d: %s: %s does not hold\n", __FILE__, __LINE__, (what), #condition); \
      std::abort();                                                                         \
    }                                                                                       \
  } while (0)
