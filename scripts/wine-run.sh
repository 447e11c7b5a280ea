#!/usr/bin/env bash
# Runs one Windows program under Wine with a time limit:
#   wine-run.sh [--timeout SECONDS] PROGRAM.exe [ARGS...]
# HALCYRA_DISPLAY_DEPTH=BITS gives the program a display of its own at that
# depth. When the caller already provides the display and the Wine server (as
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

# A display of the asked depth, started for this run alone; the Wine session
# stays on its own.
if [ -n "${HALCYRA_DISPLAY_DEPTH:-}" ]; then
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
