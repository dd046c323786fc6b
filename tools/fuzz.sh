#!/usr/bin/env bash
# Builds every fuzz target with clang-14 in build/fuzz and runs each for a bounded time, one
# after the other, each on its seed corpus fuzz/corpus/<name> (target <name>_fuzz). The
# fuzzers' own output goes to build/fuzz/logs/<name>.log; new inputs collect in
# build/fuzz/corpus/<name> and findings in build/fuzz/findings/<name>.
#   tools/fuzz.sh [seconds per target]   (default 10)
# Prints one line for the build and one per target, "fuzz <name>: passed in 11 s (123456 runs)"
# or "fuzz <name>: FAILED ...", and exits non-zero when the build or any target failed.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
out=build/fuzz

targets=()
for corpus in fuzz/corpus/*/; do
  targets+=("$(basename "$corpus")")
done

mkdir -p "$out/logs"
start=$SECONDS
if ! { cmake -S . -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
         -DFORGE_BUILD_FUZZ=ON -DFORGE_BUILD_TESTS=OFF -DFORGE_BUILD_BENCH=OFF &&
       cmake --build "$out" -j "$(nproc)" --target "${targets[@]/%/_fuzz}"; } >"$out/logs/build.log" 2>&1; then
  tail -n 30 "$out/logs/build.log"
  echo "fuzz build: FAILED in $((SECONDS - start)) s (build/fuzz/logs/build.log)"
  exit 1
fi
echo "fuzz build: passed in $((SECONDS - start)) s"

failed=0
for name in "${targets[@]}"; do
  log="$out/logs/$name.log"
  mkdir -p "$out/corpus/$name" "$out/findings/$name"
  start=$SECONDS
  if "$out/fuzz/${name}_fuzz" -max_total_time="$seconds" -max_len=131072 -rss_limit_mb=2048 \
       -artifact_prefix="$out/findings/$name/" "$out/corpus/$name" "fuzz/corpus/$name" >"$log" 2>&1; then
    runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log" | tail -n 1)
    echo "fuzz $name: passed in $((SECONDS - start)) s (${runs:-?} runs)"
  else
    failed=1
    grep -v '^#' "$log" | tail -n 25  # the finding, without the progress lines
    echo "fuzz $name: FAILED after $((SECONDS - start)) s (build/fuzz/logs/$name.log, input in build/fuzz/findings/$name)"
  fi
done
exit "$failed"
