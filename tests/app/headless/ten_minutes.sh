#!/usr/bin/env bash
# Ten simulated minutes of the headless player on a fresh data folder: it exits 0, and the gold
# it saved, read back by a second run on the same folder, has grown.
#   ten_minutes.sh HEADLESS_PLAYER
set -euo pipefail

player=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The exact gold of a status line: "gold=1.23k [1234.567]".
exact_gold() { sed -n 's/.* gold=[^ ]* \[\([0-9.]*\)\].*/\1/p'; }

status=0
"$player" --data-dir "$work" --seconds 600 --status >"$work/run.out" 2>"$work/run.err" || status=$?
if ((status != 0)); then
  echo "FAILED: ten minutes exited with $status"; tail -n 20 "$work/run.err"; exit 1
fi
first=$(grep -m 1 '^status ' "$work/run.out" | exact_gold)
last_second=$(grep '^status ' "$work/run.out" | tail -n 1)
saved=$("$player" --data-dir "$work" --frames 1 --status 2>/dev/null | grep '^status ' | tail -n 1 | exact_gold)
echo "gold after one second: $first; at the end: $last_second; saved and read back: $saved"
[[ -n "$first" && -n "$saved" ]] || { echo "FAILED: no gold in the status lines"; exit 1; }
if awk -v a="$first" -v b="$saved" 'BEGIN { exit !(b > a) }'; then
  echo "1 passed, 0 failed"
else
  echo "FAILED: the saved gold $saved did not grow from $first"; exit 1
fi
