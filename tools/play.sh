#!/usr/bin/env bash
# Installs what is missing, builds the players and starts the game in a window. Where there is
# no display it says so and runs the headless player instead, in real time until Ctrl+C, with a
# status line each second.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset release -DFORGE_BUILD_WINDOW=ON
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  cmake --build --preset release -j "$(nproc)" --target forge_window forge_headless
  exec build/release/app/window/forge_window "$@"
fi
echo "play.sh: no display to open a window on (DISPLAY is not set): running the headless player instead," \
  "which accepts the terms of service for you (--accept-terms) and plays in real time until you stop it:" \
  "press Ctrl+C (or send it SIGTERM) to save and quit" >&2
cmake --build --preset release -j "$(nproc)" --target forge_headless
# A length asked for on the command line replaces the run until Ctrl+C.
length=(--until-stopped)
for argument in "$@"; do
  [[ "$argument" == --frames || "$argument" == --seconds ]] && length=()
done
exec build/release/app/forge_headless --status --accept-terms "${length[@]}" "$@"
