#!/usr/bin/env bash
# Builds the JSON codec fuzz target with clang-14 in build/fuzz and runs it for a bounded time.
# Usage: tools/fuzz.sh [seconds]   (default 30). New inputs collect in build/fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFORGE_BUILD_FUZZ=ON -DFORGE_BUILD_TESTS=OFF -DFORGE_BUILD_BENCH=OFF
cmake --build build/fuzz --target json_fuzz
mkdir -p build/fuzz/corpus
build/fuzz/fuzz/json_fuzz -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
  build/fuzz/corpus fuzz/corpus/json
