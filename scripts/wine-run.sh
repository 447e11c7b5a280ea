#!/usr/bin/env bash
# Runs one Windows program under Wine with a time limit:
#   wine-run.sh [--timeout SECONDS] PROGRAM.exe [ARGS...]
# HALCYRA_DISPLAY_DEPTH=BITS gives the program a display of its own at that
# depth. HALCYRA_TWO_DISPLAYS=1 runs it on a display of two monitors, with a
# Wine session of its own in a prefix of its own, since a Wine session knows
# the monitors of the display its desktop started on. When the caller already provides the display and the Wine server (as
# test.sh does), they are used; otherwise this run starts and stops its own.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

limit=120
if [ "${1:-}" = "--timeout" ]; then
  limit="$2"
  shift 2
fi
[ $# -ge 1 ] || { echo "usage: wine-run.sh [--timeout SECONDS] PROGRAM.exe [ARGS...]" >&2; exit 2; }

halcyra_enter_session || exit 1

if [ "${HALCYRA_TWO_DISPLAYS:-0}" = 1 ]; then
  export WINEPREFIX="$WINEPREFIX-two-displays"
  # This prefix's session and the Xephyr end with this run, however it ends.
  trap halcyra_cleanup EXIT
  halcyra_ensure_prefix || exit 1
  halcyra_start_xephyr || exit 1
  status=0
  DISPLAY="$halcyra_xephyr_display" halcyra_start_wine_session
  DISPLAY="$halcyra_xephyr_display" timeout --kill-after=5 "$limit" "$halcyra_wine" "$@" || status=$?
elif [ -n "${HALCYRA_DISPLAY_DEPTH:-}" ]; then
  # A display of the asked depth, started for this run alone; the Wine
  # session stays on its own.
  halcyra_start_xvfb "$HALCYRA_DISPLAY_DEPTH" || exit 1
  DISPLAY="$halcyra_xvfb_display" timeout --kill-after=5 "$limit" "$halcyra_wine" "$@"
  status=$?
  kill "$halcyra_xvfb_pid" 2>/dev/null || true
  wait "$halcyra_xvfb_pid" 2>/dev/null || true
else
  timeout --kill-after=5 "$limit" "$halcyra_wine" "$@"
  status=$?
fi
[ "$status" -eq 124 ] && echo "timed out after ${limit}s: $*" >&2
exit "$status"
