#!/usr/bin/env bash
# Installs what is missing and builds with the default preset.
# Usage: scripts/build.sh [build|run]
#   build  everything: the program, its manual, sondrel-cli, the test programs, the benchmarks
#   run    only what run.sh starts, the program and its manual (and the virtual display's packages)
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-build}
scripts/install-deps.sh "$mode"

echo "==> Configuring (preset: default)"
cmake --preset default
if [ "$mode" = run ]; then
  echo "==> Building Sondrel and its manual"
  cmake --build --preset default -j "$(nproc)" --target Sondrel
else
  echo "==> Building"
  cmake --build --preset default -j "$(nproc)"
fi
