#!/usr/bin/env bash
# Installs what is missing, checks the layout of every C++ file, builds
# everything with warnings as errors, and runs every test: once on the
# normal build and once on a build of the model and the front end's
# window-free core with the address and undefined-behaviour sanitizers (a
# sanitizer report fails the run) that also stops at any infinity or NaN
# edited for output. Then every fuzz target runs for 20 seconds, side by
# side, built with clang's libFuzzer under the same sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
# Every C++ file as clang-format lays it out (the root .clang-format).
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h'
else
  find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
fi | xargs -0 clang-format --dry-run --Werror
jobs=$(nproc)
# A compiler warning fails the build (TOLVAN_WERROR), in both builds.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTOLVAN_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure -j "$jobs" --timeout 600)
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Release -DTOLVAN_SANITIZE=ON -DTOLVAN_TRAP_NONFINITE=ON -DTOLVAN_FRONTEND=OFF -DTOLVAN_FRONTEND_CORE=ON -DTOLVAN_WERROR=ON >/dev/null
cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
(cd build-asan && ctest --output-on-failure -j "$jobs" --timeout 600)
cmake -S tests/fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-fuzz -j "$jobs"
bash tests/fuzz/run.sh build-fuzz 20
