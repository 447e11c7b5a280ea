#!/usr/bin/env bash
# Runs the pacer window's timing measurements under Wine and prints them:
#   run-measurements.sh WIN_BUILD_DIR [PACER.aad]
# The tick cost uses the given pacer (a synthetic disc when none); the breath
# length always uses its own 30-frame pacer.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../../scripts/wine-env.sh"
[ $# -ge 1 ] || { echo "usage: run-measurements.sh WIN_BUILD_DIR [PACER.aad]" >&2; exit 2; }
bench="$1/bench/wine"
# One session for both runs, which find it through DISPLAY and WINEPREFIX.
halcyra_enter_session || exit 1
pacer_args=()
[ $# -ge 2 ] && pacer_args=("$("$halcyra_wine" winepath -w "$2" 2>/dev/null || echo "$2")")

"$here/../../scripts/wine-run.sh" --timeout 300 "$bench/pacer_tick_bench.exe" "${pacer_args[@]}" || exit 1
"$here/../../scripts/wine-run.sh" --timeout 120 "$bench/breath_length_bench.exe" 4
