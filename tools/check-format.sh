#!/usr/bin/env bash
# Fails when a C++ source is not as .clang-format lays it out; prints the files that differ.
#   tools/check-format.sh          check
#   tools/check-format.sh --fix    lay them out
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files '*.h' '*.cpp')
if [[ "${1:-}" == --fix ]]; then
  clang-format -i "${sources[@]}"
  exit 0
fi
unformatted=$(clang-format --dry-run "${sources[@]}" 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning:.*/\1/p' | sort -u)
if [[ -n "$unformatted" ]]; then
  echo "$unformatted"
  echo "$(wc -l <<<"$unformatted") file(s) differ from .clang-format (tools/check-format.sh --fix)"
  exit 1
fi
