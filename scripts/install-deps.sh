#!/usr/bin/env bash
# Installs the Debian packages the build needs, and only those that are missing.
# Usage: scripts/install-deps.sh [build|run|fuzz]
set -euo pipefail

mode=${1:-build}
packages=(build-essential cmake g++ git pkg-config libgtest-dev libgmock-dev libbenchmark-dev poppler-utils
          nlohmann-json3-dev qt6-base-dev qt6-translations-l10n libgl-dev fonts-liberation)
if [ "$mode" = run ]; then
  packages+=(xvfb xauth)
fi
if [ "$mode" = fuzz ]; then
  packages+=(clang libclang-rt-14-dev) # libFuzzer and clang's sanitizer runtimes
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "==> All build dependencies are installed."
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    sudo_cmd=(sudo)
  else
    echo "error: missing packages (${missing[*]}) and neither root nor sudo is available." >&2
    exit 1
  fi
fi

echo "==> Installing missing packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
