#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh run

echo "==> Configuring (preset: default)"
cmake --preset default
echo "==> Building"
cmake --build --preset default -j "$(nproc)"

echo "==> Verifying the example job with sondrel-cli"
exec build/default/cli/sondrel-cli verify examples/esempio.sondrel.json
