#!/usr/bin/env bash
# Runs TOLVAN3 on the answers of an end-to-end fixture (or on any answers
# file) in a fresh folder and shows what it wrote, for examination:
#   tools/run-fixture.sh <fixture name | fixture folder | answers file> [-v]
# -v shows CR, form feed and tab characters (cat -A style).
# When the fixture has expected files, their differences from this run are
# shown too (run date and time masked). The run folder is kept and named.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
arg="${1:?usage: tools/run-fixture.sh <fixture | folder | answers file> [-v]}"
show=cat
[ "${2:-}" = "-v" ] && show="cat -A"

if [ -f "$arg" ]; then answers="$(realpath "$arg")"; fixture=""
elif [ -d "$arg" ]; then fixture="$(realpath "$arg")"; answers="$fixture/answers.inp"
else fixture="$root/tests/e2e/fixtures/$arg"; answers="$fixture/answers.inp"; fi
[ -f "$answers" ] || { echo "no answers file: $answers" >&2; exit 1; }

bin="${TOLVAN3:-$root/build/bin/TOLVAN3/TOLVAN3}"
if [ -z "${TOLVAN3:-}" ]; then
  [ -d "$root/build" ] || cmake -S "$root" -B "$root/build" >/dev/null
  cmake --build "$root/build" -j4 --target TOLVAN3 >/dev/null
fi

run="$(mktemp -d "${TMPDIR:-/tmp}/tolvan3-run-XXXXXX")"
mkdir "$run/run"
status=0
(cd "$run/run" && timeout 10 "$bin" < "$answers" > "$run/console.txt") || status=$?

mask() { sed -E 's#^( {70})[0-9]{2}/[0-9]{2}/[0-9]{2}(\r?)$#\1MM/DD/YY\2#; s#^( {70})[0-9]{2}:[0-9]{2}:[0-9]{2}(\r?)$#\1HH:MM:SS\2#' "$1"; }

echo "=== exit status: $status"
echo "=== console"; $show "$run/console.txt"; echo
for f in "$run"/run/*; do
  [ -e "$f" ] || continue
  echo "=== $(basename "$f")"; $show "$f"
done
if [ -n "$fixture" ]; then
  echo "=== compared with $fixture"
  [ -f "$fixture/status" ] && [ "$(tr -d '[:space:]' < "$fixture/status")" != "$status" ] &&
    echo "exit status differs: expected $(tr -d '[:space:]' < "$fixture/status")"
  [ -f "$fixture/console.txt" ] && { diff <(cat -A "$fixture/console.txt") <(cat -A "$run/console.txt") && echo "console.txt: same"; } || true
  for f in "$fixture"/*; do
    n="$(basename "$f")"
    case "$n" in answers.inp|console.txt|status|note.txt) continue;; esac
    if [ -f "$run/run/$n" ]; then
      diff <(mask "$f" | cat -A) <(mask "$run/run/$n" | cat -A) && echo "$n: same" || true
    else echo "$n: not written by this run"; fi
  done
  for f in "$run"/run/*; do
    [ -e "$f" ] && [ ! -e "$fixture/$(basename "$f")" ] && echo "$(basename "$f"): written but not in the fixture"
  done
fi
echo "=== outputs kept in $run"
