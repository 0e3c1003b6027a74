#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz": clang, libFuzzer, ASan + UBSan) and runs each of them
# for a fixed time on a working copy of its seed corpus, with its dictionary.
# Usage: fuzz/esegui.sh [SECONDS_PER_TARGET] [TARGET...]     (default: 20 s, every target)
# A finding stops the run with a non-zero status; the input that caused it is left in
# build/fuzz/findings/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."

secondi=${1:-20}
shift || true
obiettivi=("$@")
if [ ${#obiettivi[@]} -eq 0 ]; then
  obiettivi=(fuzz_stringhe_ferri fuzz_lavoro fuzz_comandi)
fi

echo "==> Configuring (preset: fuzz)"
cmake --preset fuzz >/dev/null
echo "==> Building ${obiettivi[*]}"
cmake --build --preset fuzz -j "$(nproc)" --target "${obiettivi[@]}"

for obiettivo in "${obiettivi[@]}"; do
  nome=${obiettivo#fuzz_}
  semi=fuzz/corpus/$nome
  dizionario=fuzz/dizionari/$nome.dict
  [ -f "$dizionario" ] || dizionario=fuzz/dizionari/lavoro.dict
  lavoro=build/fuzz/corpus/$nome
  scoperte=build/fuzz/findings/$obiettivo
  mkdir -p "$lavoro" "$scoperte"
  echo "==> $obiettivo: $secondi s"
  # Inputs up to 200 kB reach the nesting limit and the long-key paths; 10 s is a hang.
  ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "build/fuzz/fuzz/$obiettivo" "$lavoro" "$semi" -dict="$dizionario" -max_total_time="$secondi" \
      -max_len=200000 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$scoperte/" -print_final_stats=1
done
