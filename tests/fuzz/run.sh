#!/usr/bin/env bash
# Runs every fuzz target of a build folder for the same time, side by side,
# each on a fresh corpus grown from its seeds, and prints each one's
# executions. Fails when a target stops on an input (kept as
# BUILD/fuzz-artifacts/TARGET-crash-...) or does not end in time.
#   tests/fuzz/run.sh BUILD_FOLDER [SECONDS (default 20)]
set -uo pipefail
build=$(cd "$1" && pwd)
seconds=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
declare -A seeds=([project_file]=projects [answers]=projects [report_reader]=reports
  [numbers]=numbers [grid_export]=grids)
# Fewer frames kept per allocation and a smaller quarantine: the readers
# allocate much, and this multiplies the executions without losing a check.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}malloc_context_size=2:quarantine_size_mb=16"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/fuzz-artifacts"
pids=()
for name in "${!seeds[@]}"; do
  mkdir -p "$work/$name"
  timeout $((seconds + 120)) "$build/fuzz_$name" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/$name-" \
    "$work/$name" "$here/seeds/${seeds[$name]}" >"$work/$name.log" 2>&1 &
  pids+=("$!:$name")
done
failed=0
for entry in "${pids[@]}"; do
  pid=${entry%%:*}
  name=${entry#*:}
  if wait "$pid"; then status=ok; else status=FAILED; failed=1; fi
  runs=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$work/$name.log" | grep -o '[0-9]*$')
  [ -n "$runs" ] || runs=$(grep -ao 'Done [0-9]* runs' "$work/$name.log" | grep -o '[0-9]*' | head -1)
  echo "fuzz_$name: $status, ${runs:-?} executions in ${seconds} s"
  if [ $status = FAILED ]; then tail -40 "$work/$name.log"; fi
done
exit $failed
