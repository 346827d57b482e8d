#!/usr/bin/env bash
# Makes the pictures of the user manual again (docs/manual/img) from the real
# program on the example project, on a virtual X display: run it after a
# change of the form, then rebuild the manual.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" --target manual_shots >/dev/null
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
  build/tools/manual_shots examples/chemical_plant.tvmd docs/manual/img
