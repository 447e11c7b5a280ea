#!/usr/bin/env bash
# Runs one Windows program under Wine with a time limit:
#   wine-run.sh [--timeout SECONDS] PROGRAM.exe [ARGS...]
# When the caller already provides the display and the Wine server (as
# test.sh does), they are used; otherwise this run starts and stops its own.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

limit=120
if [ "${1:-}" = "--timeout" ]; then
  limit="$2"
  shift 2
fi
[ $# -ge 1 ] || { echo "usage: wine-run.sh [--timeout SECONDS] PROGRAM.exe [ARGS...]" >&2; exit 2; }

owns_session=0
if [ -z "${DISPLAY:-}" ]; then owns_session=1; fi
halcyra_ensure_prefix || exit 1
halcyra_ensure_display || exit 1
[ "$owns_session" -eq 1 ] && trap halcyra_cleanup EXIT

timeout --kill-after=5 "$limit" wine "$@"
status=$?
[ "$status" -eq 124 ] && echo "timed out after ${limit}s: $*" >&2
exit "$status"
