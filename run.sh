#!/usr/bin/env bash
# Installs what is missing, builds, and starts Sondrel.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh run

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "error: no display to show Sondrel on (DISPLAY and WAYLAND_DISPLAY are not set)." >&2
  echo "       On a machine without a screen, start it as: xvfb-run -a ./run.sh" >&2
  exit 1
fi

echo "==> Starting Sondrel"
exec build/default/application/Sondrel
