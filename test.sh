#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh build

echo "==> Configuring (preset: default)"
cmake --preset default
echo "==> Building"
cmake --build --preset default -j "$(nproc)"
echo "==> Running the tests"
ctest --preset default
