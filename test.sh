#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
# Usage: ./test.sh              the test suite (preset "default")
#        ./test.sh --sanitize   the test suite under AddressSanitizer + UBSan (preset "sanitize")
#        ./test.sh --fuzz [S]   each fuzz target for S seconds (default 20; preset "fuzz", clang)
set -euo pipefail
cd "$(dirname "$0")"

case "${1:-}" in
  "")
    scripts/build.sh build
    echo "==> Running the tests"
    ctest --preset default
    ;;
  --sanitize)
    scripts/install-deps.sh build
    echo "==> Configuring (preset: sanitize)"
    cmake --preset sanitize
    echo "==> Building"
    cmake --build --preset sanitize -j "$(nproc)"
    echo "==> Running the tests under the sanitizers"
    ctest --preset sanitize
    ;;
  --fuzz)
    scripts/install-deps.sh fuzz
    fuzz/esegui.sh "${2:-20}"
    ;;
  *)
    echo "usage: ./test.sh [--sanitize | --fuzz [SECONDS]]" >&2
    exit 2
    ;;
esac
