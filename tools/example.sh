#!/usr/bin/env bash
# Installs what is missing, builds the model, the front end and its manual,
# runs the model on a shipped example answers file (prints where the report
# is), then the front end's main run (刷新计算结果) on the shipped example project, headless,
# and prints its statistics, its grade and where the kept reports are.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
# The build stays quiet; its log is shown only when it fails.
mkdir -p build
log=build/example-build.log
if ! { cmake -S . -B build -DCMAKE_BUILD_TYPE=Release &&
       cmake --build build -j "$(nproc)" --target TOLVAN3 Tolvan3Model example_run manual; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "Build failed (log: $(pwd)/$log)" >&2
  exit 1
fi
run=build/example-run
mkdir -p "$run"
(cd "$run" && ../bin/TOLVAN3/TOLVAN3 < ../../examples/point.inp > console.txt)
echo "Report: $(pwd)/$run/TOLVAN.OUT"
echo "Echo file: $(pwd)/$run/TOLVAN.DAT   Console: $(pwd)/$run/console.txt"
echo
echo "Main run of the front end on examples/chemical_plant.tvmd:"
QT_QPA_PLATFORM=offscreen build/tools/example_run examples/chemical_plant.tvmd
