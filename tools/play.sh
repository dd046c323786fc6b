#!/usr/bin/env bash
# Installs what is missing, builds the player and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target forge_headless
exec build/release/app/forge_headless "$@"
