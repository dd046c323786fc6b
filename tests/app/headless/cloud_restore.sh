#!/usr/bin/env bash
# A reinstall gets the progress back from the cloud copy: the headless player plays, is sent to
# the background, and the backend acknowledges the upload; the game's data folder is wiped (the
# device folder beside it, with the device id, stays, as on a phone), and the next start signs in
# again and takes the cloud copy, so its gold is more than a fresh game could have earned.
#   cloud_restore.sh HEADLESS_PLAYER [BACKEND_PROGRAM]
# With BACKEND_PROGRAM the player uses that server, started on its own, instead of its own one.
set -euo pipefail

player=$1
backend_program=${2:-}
work=$(mktemp -d)
backend_pid=
cleanup() {
  if [[ -n "$backend_pid" ]]; then kill "$backend_pid" 2>/dev/null || true; wait "$backend_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

data="$work/data"
backend_args=()
if [[ -n "$backend_program" ]]; then
  "$backend_program" --listen 127.0.0.1:0 --store "sqlite:$work/server.sqlite" >"$work/server.out" 2>"$work/server.err" &
  backend_pid=$!
  for _ in $(seq 100); do
    url=$(sed -n 's/^forge_backend listening on //p' "$work/server.out")
    [[ -n "$url" ]] && break
    sleep 0.1
  done
  [[ -n "${url:-}" ]] || { echo "FAILED: forge_backend did not start"; cat "$work/server.err"; exit 1; }
  backend_args=(--backend "$url")
fi

# The exact gold of a status line: "gold=1.23k [1234.567]".
exact_gold() { sed -n 's/.* gold=[^ ]* \[\([0-9.]*\)\].*/\1/p'; }
run() { "$player" --data-dir "$data" --accept-terms --status "${backend_args[@]}" "$@"; }

# Frames run far faster than real time, so each run leaves the backend's answers some margin.
run --seconds 120 --background-at 50 >"$work/first.out" 2>"$work/first.err" ||
  { echo "FAILED: the first run exited with $?"; tail -n 20 "$work/first.err"; exit 1; }
grep -q '^Player: signed in to the backend as player ' "$work/first.err" ||
  { echo "FAILED: the first run never signed in"; tail -n 20 "$work/first.err"; exit 1; }
if ! sed -n '/^Player: sent to the background$/,$p' "$work/first.err" |
  grep -q '^Player: the backend acknowledged the cloud copy of the save$'; then
  echo "FAILED: no upload was acknowledged after going to the background"; tail -n 20 "$work/first.err"; exit 1
fi
left_with=$(grep '^status t=50 ' "$work/first.out" | exact_gold)
[[ -n "$left_with" ]] || { echo "FAILED: no gold in the first run's status lines"; exit 1; }

[[ -d "$data-backend" ]] || { echo "FAILED: no device folder beside the data folder"; exit 1; }
rm -rf "$data"
run --seconds 60 >"$work/second.out" 2>"$work/second.err" ||
  { echo "FAILED: the second run exited with $?"; tail -n 20 "$work/second.err"; exit 1; }
[[ -f "$data/cloud-replaced-1.json" ]] || { echo "FAILED: the replaced local save was not kept"; exit 1; }

# The first run is what a fresh game earns by each second until it was sent away; the second
# one is restored when, at some second before that, it holds what the first one left with.
gold_by_second() { sed -n 's/^status t=\([0-9]*\) gold=[^ ]* \[\([0-9.]*\)\].*/\1 \2/p' "$1"; }
restored_at=$(join <(gold_by_second "$work/first.out" | sort -k1,1) <(gold_by_second "$work/second.out" | sort -k1,1) |
  sort -n | awk -v kept="$left_with" '$1 < 50 && $2 < kept && $3 >= kept { print $1; exit }')
if [[ -n "$restored_at" ]]; then
  echo "gold when sent away: $left_with; the reinstall holds as much at second $restored_at"
  echo "1 passed, 0 failed"
else
  echo "FAILED: the reinstall never held the $left_with gold it left with before a fresh game earns it"
  grep '^status ' "$work/second.out" | awk 'NR % 10 == 0'; tail -n 20 "$work/second.err"; exit 1
fi
