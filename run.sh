#!/usr/bin/env bash
# Sets up, builds and starts Vantrel Designer on a Debian machine:
#   ./run.sh [project file]
# Installs the packages the build needs when run as root (otherwise names the missing ones),
# configures and builds a release build of the program and of the screenshot program in
# build-run/, then starts the program with the arguments given.
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ pkg-config libfreetype-dev fonts-liberation qt6-base-dev qt6-pdf-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" = "0" ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
  else
    echo "run.sh: please install these packages first (as root): apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

build=${VT_RUN_BUILD_DIR:-build-run}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVT_BUILD_TESTS=OFF -DVT_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target vantrel vantrel-screenshot --parallel "$(nproc)"
exec "$build/vantrel" "$@"
