#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test in release (with the window player,
# whose end-to-end test runs under Xvfb) and under the sanitizers, then fuzzes every reader of
# outside bytes for a few seconds each (tools/fuzz.sh; the fuzzers' output goes to
# build/fuzz/logs). The tests run with HOME and XDG_DATA_HOME in an empty folder, which must be
# empty still at the end: no test may touch the player's own save. The release stage also fails
# when a test name is longer than 80 characters. Ends with one line per stage, a line naming the
# tests that needed a second run, and then "N passed, M failed"; exits non-zero when any stage
# failed. Before building, the sources are checked: includes against the folder table
# (tools/check-includes.sh) and layout against .clang-format (tools/check-format.sh).
#   tools/test.sh [fuzzing seconds per target]   (default 10)
set -uo pipefail
cd "$(dirname "$0")/.."
fuzz_seconds="${1:-10}"
tools/install-deps.sh || exit 1

# The backend's store tests run against both stores: a throwaway PostgreSQL cluster for this
# run, stopped at the end (tools/postgres-cluster.sh).
postgres_cluster=$(mktemp -d)
trap 'tools/postgres-cluster.sh stop "$postgres_cluster"' EXIT
FORGE_TEST_POSTGRES=$(tools/postgres-cluster.sh start "$postgres_cluster") || exit 1
export FORGE_TEST_POSTGRES

summary=()
flaky=()
passed=0
failed=0
# stage name, the SECONDS it started at, its exit status
record() {
  local line
  line="$1: $( (($3 == 0)) && echo passed || echo FAILED) in $((SECONDS - $2)) s"
  summary+=("$line")
  if (($3 == 0)); then passed=$((passed + 1)); else failed=$((failed + 1)); fi
}

# Names of the tests that failed in a preset's last ctest run, one line.
last_failed_tests() {
  sed 's/^[0-9]*://' "build/$1/Testing/Temporary/LastTestsFailed.log" 2>/dev/null | paste -sd ' '
}

# ctest of a preset with an empty home folder; fails when a test wrote anything there. Tests
# that fail are run once more, with their output; when they pass then, the stage passes, and
# the summary names them as flaky so that they get looked at.
tests_in_empty_home() {
  local home status=0 failed_names
  home=$(mktemp -d)
  if ! HOME="$home" XDG_DATA_HOME="$home" ctest --preset "$1"; then
    failed_names=$(last_failed_tests "$1")
    echo "FAILED in $1: $failed_names; running them once more"
    if HOME="$home" XDG_DATA_HOME="$home" ctest --preset "$1" --rerun-failed --output-on-failure; then
      flaky+=("$1: passed on a second run: $failed_names")
    else
      flaky+=("$1: failed twice: $(last_failed_tests "$1")")
      status=1
    fi
  fi
  if [[ -n "$(ls -A "$home")" ]]; then
    echo "FAILED: the $1 tests wrote into the home folder:"
    (cd "$home" && find . -mindepth 1 | head -n 20)
    status=1
  fi
  rm -rf "$home"
  return "$status"
}

# Fails, naming them, when test names of a preset are longer than 80 characters: ctest's lines
# stay readable only up to that.
test_names_fit() {
  local long
  long=$(ctest --preset "$1" -N | sed -n 's/^ *Test *#[0-9]*: //p' | awk 'length($0) > 80') || {
    echo "FAILED: the $1 tests could not be listed"
    return 1
  }
  if [[ -n "$long" ]]; then
    echo "FAILED: these $1 test names are longer than 80 characters:"
    echo "$long"
    return 1
  fi
}

start=$SECONDS
tools/check-includes.sh && tools/check-format.sh
record "source checks" "$start" $?

for preset in release sanitize; do
  start=$SECONDS
  window=OFF
  [[ "$preset" == release ]] && window=ON
  cmake --preset "$preset" -DFORGE_BUILD_WINDOW="$window" &&
    cmake --build --preset "$preset" -j "$(nproc)" &&
    tests_in_empty_home "$preset" &&
    { [[ "$preset" != release ]] || test_names_fit "$preset"; }
  record "$preset build+tests" "$start" $?
done

# tools/fuzz.sh prints one line per target (and one for its build when that fails).
fuzz_lines=0
while IFS= read -r line; do
  echo "$line"
  case "$line" in
    "fuzz "*": passed "*) summary+=("$line"); passed=$((passed + 1)); fuzz_lines=$((fuzz_lines + 1)) ;;
    "fuzz "*": FAILED "*) summary+=("$line"); failed=$((failed + 1)); fuzz_lines=$((fuzz_lines + 1)) ;;
  esac
done < <(tools/fuzz.sh "$fuzz_seconds")
if ((fuzz_lines == 0)); then
  summary+=("fuzz: FAILED, no target reported")
  failed=$((failed + 1))
fi

echo
printf '%s\n' "${summary[@]}"
((${#flaky[@]} == 0)) || printf 'tests %s\n' "${flaky[@]}"
echo "$passed passed, $failed failed"
((failed == 0))
