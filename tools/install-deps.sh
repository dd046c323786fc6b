#!/usr/bin/env bash
# Installs, with apt-get, whatever of the build and test dependencies is missing.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev rapidjson-dev
  libsqlite3-dev libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libcpp-httplib-dev
  libpq-dev postgresql
  libsdl2-dev libimgui-dev fonts-dejavu-core
  clang-14 libclang-rt-14-dev clang-format
  xvfb xdotool imagemagick
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
