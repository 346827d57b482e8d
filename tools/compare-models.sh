#!/usr/bin/env bash
# Runs two builds of TOLVAN3 side by side on the same answers and reports every
# difference in exit status, console, error output or any file a run wrote
# (report TOLVAN.OUT, echo file TOLVAN.DAT, debug file, printed copy PRN); the
# run date and time are masked.
#   tools/compare-models.sh <model A> <model B> [count] [seed]
# The answers are `count` (default 200) seeded random cases of each source
# type from tools/model_cases.py, every end-to-end fixture and the benchmark
# answers. The runs have a PATH without a print command, so a hard copy goes
# to the file PRN. Several cases run at once (JOBS, default 8).
# Exit status 0 when every run gave the same, 1 when any differs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
usage="usage: tools/compare-models.sh <model A> <model B> [count] [seed]"
a="$(realpath "${1:?$usage}")"
b="$(realpath "${2:?$usage}")"
count="${3:-200}"
seed="${4:-1}"
jobs="${JOBS:-8}"

work="$(mktemp -d "${TMPDIR:-/tmp}/tolvan3-compare-XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir "$work/answers" "$work/nocommands"
python3 "$root/tools/model_cases.py" "$work/answers" "$count" "$seed"
for f in "$root"/tests/e2e/fixtures/*/answers.inp; do
  cp "$f" "$work/answers/fixture_$(basename "$(dirname "$f")").inp"
done
for f in "$root"/bench/answers/*.inp; do cp "$f" "$work/answers/bench_$(basename "$f")"; done

# One case: both models, each in a fresh folder; prints one line per case
# that differs, with the first lines of each differing text.
compare_case() {
  local answers="$1" name
  name="$(basename "$answers" .inp)"
  mask() {
    sed -E 's#^( {69,70})[0-9]{2}/[0-9]{2}/[0-9]{2}( *\r?)$#\1MM/DD/YY\2#;
            s#^( {69,70})[0-9]{2}:[0-9]{2}:[0-9]{2}( *\r?)$#\1HH:MM:SS\2#' "$1"
  }
  run() {
    local bin="$1" out="$2" status=0
    mkdir -p "$out/run" "$out/masked"
    (cd "$out/run" && timeout 300 env PATH="$work/nocommands" "$bin" < "$answers" \
      > "$out/console" 2> "$out/stderr") || status=$?
    echo "$status" > "$out/masked/status"
    echo "$status" >> "$out/../status.$(basename "$(dirname "$out")")"
    mask "$out/console" > "$out/masked/console"
    mask "$out/stderr" > "$out/masked/stderr"
    for f in "$out"/run/*; do [ -e "$f" ] && mask "$f" > "$out/masked/file_$(basename "$f")"; done
    return 0
  }
  run "$a" "$work/a/$name"
  run "$b" "$work/b/$name"
  local ma="$work/a/$name/masked" mb="$work/b/$name/masked" diffs=() f
  for f in $( (ls "$ma"; ls "$mb") | sort -u); do
    if [ ! -e "$ma/$f" ] || [ ! -e "$mb/$f" ]; then diffs+=("$f written by one only"); continue; fi
    cmp -s "$ma/$f" "$mb/$f" || diffs+=("$f")
  done
  if [ ${#diffs[@]} -gt 0 ]; then
    echo "DIFFERS $name: ${diffs[*]}"
    for f in "${diffs[@]}"; do
      [ -e "$ma/$f" ] && [ -e "$mb/$f" ] && diff "$ma/$f" "$mb/$f" | head -6 | sed 's/^/    /' || true
    done
  else
    rm -rf "$work/a/$name" "$work/b/$name"
  fi
}
export -f compare_case
export a b work

total=$(find "$work/answers" -name '*.inp' | wc -l)
find "$work/answers" -name '*.inp' | sort |
  xargs -P "$jobs" -I{} bash -c 'compare_case "$1"' _ {} > "$work/report.txt"
differ=$(grep -c '^DIFFERS' "$work/report.txt" || true)
cat "$work/report.txt"
# How the runs of model A ended: a comparison of runs that never started
# would find nothing.
echo "exit status of model A's runs (count status): $(cat "$work"/a/status.a | sort | uniq -c | xargs)"
echo "compared $total runs ($count random cases per source type, seed $seed, fixtures and bench answers): $((total - differ)) the same, $differ differ"
[ "$differ" -eq 0 ]
