#!/usr/bin/env bash
# Runs the pacer window's timing measurements under Wine and prints them:
#   run-measurements.sh WIN_BUILD_DIR [PACER.aad]
#   run-measurements.sh --breath WIN_BUILD_DIR PACER.aad...
#   run-measurements.sh [--startup] [--memory] WIN_BUILD_DIR [PAIRS]
# The first form measures the tick cost and the breath length of the given
# pacer (a synthetic one when none); the second only the breath length, of
# each pacer given in turn. The third sets Halcyra.exe, from a private copy of
# the installed layout, against the least program that shows one layered
# window: --startup the time from process creation to the first frame on
# screen, PAIRS (20 unless given) interleaved pairs with the sound off and as
# many with a sound style on; --memory the working set and the private bytes
# once each has played for a few seconds.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
breath_only=0
startup=0
memory=0
while [ $# -ge 1 ]; do
  case "$1" in
    --breath) breath_only=1 ;;
    --startup) startup=1 ;;
    --memory) memory=1 ;;
    *) break ;;
  esac
  shift
done
[ $# -ge 1 ] || {
  echo "usage: run-measurements.sh [--breath | --startup | --memory] WIN_BUILD_DIR [PACER.aad... | PAIRS]" >&2
  exit 2
}
if [ "$startup" = 1 ] || [ "$memory" = 1 ]; then
  exec "$here/startup-and-memory.sh" "$startup" "$memory" "$@"
fi
source "$here/../../scripts/wine-env.sh"
bench="$1/bench/wine"
shift
# One session for every run, which find it through DISPLAY and WINEPREFIX.
halcyra_enter_session || exit 1
windows_path() { "$halcyra_wine" winepath -w "$1" 2>/dev/null || echo "$1"; }

# Six windows at once, the longest breath 15 s: three breaths' time and more.
measure_breath() {
  "$here/../../scripts/wine-run.sh" --timeout 120 "$bench/breath_length_bench.exe" "$@"
}

if [ "$breath_only" = 1 ]; then
  [ $# -ge 1 ] || { echo "--breath needs at least one pacer" >&2; exit 2; }
  for pacer in "$@"; do
    echo "== $(basename "$pacer" .aad)"
    measure_breath 2 "$(windows_path "$pacer")" || exit 1
  done
  exit 0
fi

pacer_args=()
[ $# -ge 1 ] && pacer_args=("$(windows_path "$1")")
"$here/../../scripts/wine-run.sh" --timeout 300 "$bench/pacer_tick_bench.exe" "${pacer_args[@]}" || exit 1
measure_breath 2 "${pacer_args[@]}"
