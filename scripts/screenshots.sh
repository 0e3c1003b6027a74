#!/usr/bin/env bash
# Regenerates the pictures of docs/screenshots/ from the real windows, under a virtual X display.
#
#   scripts/screenshots.sh            all the shots
#   scripts/screenshots.sh principale only the named shots
#
# Environment: BUILD_DIR (default build/default), SCREEN (default 1600x1000x24).
# The program takes the pictures itself in a developer mode (SONDREL_SCREENSHOT_DIR names the
# folder, SONDREL_SCREENSHOT the shot) and then closes.
#
# To add a shot: write a function shot_<name> below and add <name> to SHOTS.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${BUILD_DIR:-build/default}
SCREEN=${SCREEN:-1600x1000x24}
OUT_DIR=docs/screenshots
SONDREL="$BUILD_DIR/application/Sondrel"
# A private runtime folder keeps Qt quiet on machines without a desktop session.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

build() {
  if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    echo "==> Configuring $BUILD_DIR"
    cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  echo "==> Building Sondrel"
  cmake --build "$BUILD_DIR" --target Sondrel -j "$(nproc)"
}

# Runs the program in its picture mode for one named shot of the program.
program_shot() {
  local name=$1
  echo "==> $OUT_DIR/$name.png"
  SONDREL_SCREENSHOT_DIR="$PWD/$OUT_DIR" SONDREL_SCREENSHOT="$name" \
    timeout 120 xvfb-run -a -s "-screen 0 $SCREEN" "$SONDREL"
}

# Runs one Qt Test function in its picture mode: it saves its pictures into $OUT_DIR.
test_shot() {
  local program=$1 function=$2
  echo "==> $OUT_DIR: $program $function"
  cmake --build "$BUILD_DIR" --target "$program" -j "$(nproc)"
  SONDREL_SCREENSHOT_DIR="$PWD/$OUT_DIR" QT_QPA_PLATFORM=offscreen \
    timeout 300 "$BUILD_DIR/application/$program" "$function"
}

# ---- The shots: one function each --------------------------------------------------------------

# The main window as it starts, before any section exists.
shot_avvio() { program_shot avvio; }

# The main window with the rectangular and the T editor open on their example sections.
shot_principale() { program_shot principale; }

# The rectangular editor refusing a stirrup spacing of 0, its check's message over it.
shot_campo_rifiutato() { program_shot campo-rifiutato; }

# A design run going on and finished, then the shear and ductility pages of the designed section
# verified with one click (progetto-durante, progetto-dopo, progetto-taglio, progetto-duttilita).
shot_progetto() { test_shot gui_test_progetto_editor istantanee_progetto; }

# Every tab page of both editors after a verification run (editor-rett-N.png, editor-t-N.png).
shot_editor() { test_shot gui_test_risultati istantanee_pagine; }

# The interaction domain of the 300 × 500 example beam (dominio-300x500.png).
shot_dominio() { test_shot gui_test_grafico_dominio schermata_della_trave_300x500; }

# The "File" menu, the question on a changed job and a page of an exported report
# (menu-file.png, domanda-salvataggio.png, pagina-pdf.png; pdftoppm from poppler-utils).
shot_lavoro() { test_shot gui_test_file_lavoro istantanee_lavoro; }

# The "Combinazioni" page of a verified beam with three combinations, and its extended report.
shot_combinazioni() { test_shot gui_test_combinazioni istantanee_combinazioni; }

SHOTS=(avvio principale campo_rifiutato editor dominio progetto lavoro combinazioni)

# ------------------------------------------------------------------------------------------------

main() {
  command -v xvfb-run >/dev/null 2>&1 || { echo "error: xvfb-run is missing (apt-get install xvfb xauth)" >&2; exit 1; }
  build
  mkdir -p "$OUT_DIR"
  local wanted=("$@")
  [ ${#wanted[@]} -eq 0 ] && wanted=("${SHOTS[@]}")
  for name in "${wanted[@]}"; do
    if ! declare -F "shot_$name" >/dev/null; then
      echo "error: unknown shot '$name' (known: ${SHOTS[*]})" >&2
      exit 2
    fi
    "shot_$name"
  done
}

main "$@"
