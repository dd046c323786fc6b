#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test in release (with the window player,
# whose end-to-end test runs under Xvfb) and under the sanitizers, then fuzzes the stored-JSON
# codec briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
for preset in release sanitize; do
  window=OFF
  [[ "$preset" == release ]] && window=ON
  cmake --preset "$preset" -DFORGE_BUILD_WINDOW="$window"
  cmake --build --preset "$preset" -j "$(nproc)"
  ctest --preset "$preset"
done
# A short bounded fuzzing run of the stored-JSON reader and writer, under AddressSanitizer.
tools/fuzz.sh 20
