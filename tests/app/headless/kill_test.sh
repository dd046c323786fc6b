#!/usr/bin/env bash
# Kills the headless player at random moments, on one data folder kept across the kills like a
# phone's: a SIGKILL, or a SIGKILL 0 to 50 ms after a SIGTERM (during the quit's save). A one-frame
# restart must then hold at least what the killed run showed six simulated seconds before its
# last status line (the autosave runs every five), and nothing may be left over or taken for
# damaged. Runs live 0.05 s to MAX_SLEEP (3) s of wall time; SEED replays the same lives.
#   kill_test.sh HEADLESS_PLAYER KILLS [SEED|random [MAX_SLEEP]]
set -euo pipefail

player=$1
kills=$2
seed=${3:-random}
max_life_ms=$(awk -v s="${4:-3}" 'BEGIN { printf "%d", s * 1000 }')
min_life_ms=50
max_term_gap_ms=50
window=6

((max_life_ms >= min_life_ms)) || { echo "FAILED: MAX_SLEEP must be at least 0.05 s"; exit 2; }
[[ $seed == random ]] && seed=$RANDOM
RANDOM=$seed

work=$(mktemp -d)
data=$work/data
pid=""
cleanup() {
  [[ -n "$pid" ]] && kill -KILL "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

seconds() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }
echo "seed $seed, $kills kills of each kind, runs of 0.050 to $(seconds "$max_life_ms") s"

# "t gold played free" of each whole status line.
status_fields() {
  awk '/^status .* highest=/ {
    for (i = 2; i <= NF; ++i) {
      if ($i ~ /^t=/) t = substr($i, 3)
      else if ($i ~ /^gold=/) { gold = $(i + 1); gold = substr(gold, 2, length(gold) - 2) }
      else if ($i ~ /^played=/) played = substr($i, 8)
      else if ($i ~ /^free=/) { free = substr($i, 6); sub(/\/.*/, "", free) }
    }
    print t, gold, played, free
  }' "$1"
}

# Starts a run that would last for days and ends it after $2 ms: a SIGKILL, or for "term" a
# SIGTERM and a SIGKILL $3 ms later.
kill_run() {
  "$player" --data-dir "$data" --seconds 100000 --status >"$work/killed.out" 2>"$work/killed.err" &
  pid=$!
  sleep "$(seconds "$2")"
  if [[ $1 == term ]]; then
    kill -TERM "$pid"
    sleep "$(seconds "$3")"
  fi
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
}

# "verdict last covered" for the killed run's fields ($1) against the restored "gold played
# free": the verdict compares with the line $window seconds before the last ("unmeasured" when
# the run was shorter); covered is the latest second the restored state holds all of, 0 when
# none.
judge() {
  awk -v window="$window" -v gold="$2" -v played="$3" -v free="$4" '
    function holds(i) { return gold >= g[i] && played >= p[i] && free <= f[i] }
    { t[NR] = $1; g[NR] = $2; p[NR] = $3; f[NR] = $4; if (!($1 in at)) at[$1] = NR }
    END {
      covered = 0
      for (i = 1; i <= NR; ++i) if (holds(i)) covered = t[i]
      last = NR ? t[NR] : 0
      if (!((last - window) in at)) verdict = "unmeasured"
      else verdict = holds(at[last - window]) ? "kept" : "lost"
      print verdict, last, covered
    }' "$1"
}

# What is wrong with the folder or the restart's log; damaged copies are taken away once told,
# so each counts once.
store_problems() {
  find "$data" -name '*.tmp-*' -printf 'left over: %P\n'
  find "$data" -name '*.damaged-*' -printf 'taken for damaged: %P\n' -delete
  grep -i damaged "$work/restart.err" | sed 's/^/restart log: /' || true
}

# Tolerates runs that printed nothing.
details() {
  echo "  killed run, last lines:"; sed -n 's/^status /    &/p' "$work/killed.out" | tail -n $((window + 1))
  echo "  killed run, log tail:"; tail -n 5 "$work/killed.err" | sed 's/^/    /'
  echo "  restart:"; sed -n 's/^status /    &/p' "$work/restart.out" | tail -n 1
  echo "  restart, log tail:"; tail -n 5 "$work/restart.err" | sed 's/^/    /'
  echo "  folder:"; find "$data" -type f -printf '    %P %s bytes\n'
}

declare -A label=([kill]="kill" [term]="term then kill")
declare -A losses=() broken=() measured=() worst=()
for kind in kill term; do losses[$kind]=0 broken[$kind]=0 measured[$kind]=0 worst[$kind]=0; done

# One kill and its restart; counts what it finds.
kill_and_restart() {
  local kind=$1 n=$2 life_ms=$((min_life_ms + RANDOM % (max_life_ms - min_life_ms + 1)))
  local gap_ms=$((RANDOM % (max_term_gap_ms + 1)))
  local what="${label[$kind]} $n (lived $(seconds "$life_ms") s"
  [[ $kind == term ]] && what+=", SIGKILL $gap_ms ms after SIGTERM"
  what+=")"
  kill_run "$kind" "$life_ms" "$gap_ms"

  local status=0
  "$player" --data-dir "$data" --frames 1 --status >"$work/restart.out" 2>"$work/restart.err" || status=$?
  local problems restored
  problems=$(store_problems)
  restored=$(status_fields "$work/restart.out" | tail -n 1)
  ((status == 0)) || problems+=$'\n'"restart exited with $status"
  [[ $restored =~ ^[0-9]+\ [0-9.]+\ [0-9.]+\ [0-9]+$ ]] || problems+=$'\n'"restart shows no wallet, statistics or board"
  if [[ -n ${problems//$'\n'/} ]]; then
    broken[$kind]=$((broken[$kind] + 1))
    echo "FAILED: $what:"; sed '/^$/d; s/^/  /' <<<"$problems"; details
    return
  fi

  status_fields "$work/killed.out" >"$work/killed.fields"
  local verdict last covered
  read -r verdict last covered < <(judge "$work/killed.fields" ${restored#* })
  ((last - covered > worst[$kind])) && worst[$kind]=$((last - covered))
  [[ $verdict == unmeasured ]] && return
  measured[$kind]=$((measured[$kind] + 1))
  if [[ $verdict == lost ]]; then
    losses[$kind]=$((losses[$kind] + 1))
    echo "FAILED: $what: the restart holds only what t=$covered held, $((last - covered)) simulated s before the last line t=$last"
    echo "  restored: gold played free = ${restored#* }"
    details
  fi
}

for ((n = 1; n <= kills; ++n)); do
  for kind in kill term; do kill_and_restart "$kind" "$n"; done
done

failed=0
for kind in kill term; do
  echo "${label[$kind]}: $kills kills, ${losses[$kind]} losses (of ${measured[$kind]} long enough to measure)," \
       "${broken[$kind]} broken, worst loss ${worst[$kind]} simulated s"
  ((losses[$kind] + broken[$kind] == 0)) || failed=1
done
echo "seed $seed, $SECONDS s of wall time"
((failed == 0)) || { echo "FAILED: replay with: $0 $player $kills $seed ${4:-3}"; exit 1; }
echo "$((2 * kills)) passed, 0 failed"
