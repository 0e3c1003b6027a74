#!/usr/bin/env bash
# Installs what is missing and builds everything with the default preset.
# Usage: scripts/build.sh [build|run]   (the install mode; "run" also brings the virtual display)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh "${1:-build}"

echo "==> Configuring (preset: default)"
cmake --preset default
echo "==> Building"
cmake --build --preset default -j "$(nproc)"
