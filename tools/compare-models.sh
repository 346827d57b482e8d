#!/usr/bin/env bash
# Runs two builds of TOLVAN3 side by side on the same answers and reports every
# difference in exit status, console, report (TOLVAN.OUT), echo file
# (TOLVAN.DAT) or error output; the run date and time are masked.
#   tools/compare-models.sh <model A> <model B> [count] [seed]
# The answers are `count` (default 200) seeded random area cases from
# tools/area_cases.py, every end-to-end fixture and the benchmark answers.
# Exit status 0 when every run gave the same, 1 when any differs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
a="$(realpath "${1:?usage: tools/compare-models.sh <model A> <model B> [count] [seed]}")"
b="$(realpath "${2:?usage: tools/compare-models.sh <model A> <model B> [count] [seed]}")"
count="${3:-200}"
seed="${4:-1}"

work="$(mktemp -d "${TMPDIR:-/tmp}/tolvan3-compare-XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir "$work/answers"
python3 "$root/tools/area_cases.py" "$work/answers" "$count" "$seed"
for f in "$root"/tests/e2e/fixtures/*/answers.inp; do
  cp "$f" "$work/answers/fixture_$(basename "$(dirname "$f")").inp"
done
for f in "$root"/bench/answers/*.inp; do cp "$f" "$work/answers/bench_$(basename "$f")"; done

mask() { sed -E 's#^( {70})[0-9]{2}/[0-9]{2}/[0-9]{2}(\r?)$#\1MM/DD/YY\2#; s#^( {70})[0-9]{2}:[0-9]{2}:[0-9]{2}(\r?)$#\1HH:MM:SS\2#' "$1"; }

# One run in a fresh folder: status, console, error output and the files it wrote.
run() {
  local bin="$1" answers="$2" out="$3"
  mkdir -p "$out/run"
  local status=0
  (cd "$out/run" && timeout 120 "$bin" < "$answers" > "$out/console" 2> "$out/stderr") || status=$?
  echo "$status" > "$out/status"
  for f in console stderr; do mask "$out/$f" > "$out/$f.masked"; done
  for f in "$out"/run/*; do [ -e "$f" ] && mask "$f" > "$out/$(basename "$f").masked"; done
  return 0
}

total=0; differ=0
for answers in "$work"/answers/*.inp; do
  name="$(basename "$answers" .inp)"
  total=$((total + 1))
  run "$a" "$answers" "$work/a/$name"
  run "$b" "$answers" "$work/b/$name"
  diffs=()
  cmp -s "$work/a/$name/status" "$work/b/$name/status" ||
    diffs+=("status $(cat "$work/a/$name/status") vs $(cat "$work/b/$name/status")")
  for f in console stderr TOLVAN.OUT TOLVAN.DAT TOLVAN.DBG; do
    ea="$work/a/$name/$f.masked"; eb="$work/b/$name/$f.masked"
    if [ ! -e "$ea" ] && [ ! -e "$eb" ]; then continue; fi
    if [ ! -e "$ea" ] || [ ! -e "$eb" ]; then diffs+=("$f written by one only"); continue; fi
    cmp -s "$ea" "$eb" || diffs+=("$f")
  done
  if [ ${#diffs[@]} -gt 0 ]; then
    differ=$((differ + 1))
    echo "DIFFERS $name: ${diffs[*]}"
    for f in console TOLVAN.OUT TOLVAN.DAT; do
      [ -e "$work/a/$name/$f.masked" ] && [ -e "$work/b/$name/$f.masked" ] &&
        diff "$work/a/$name/$f.masked" "$work/b/$name/$f.masked" | head -6 | sed 's/^/    /' || true
    done
  fi
done
echo "compared $total runs ($count random area cases, seed $seed): $((total - differ)) the same, $differ differ"
[ "$differ" -eq 0 ]
