#!/usr/bin/env bash
# Shows a pacer playing under Wine and photographs the display at the top of
# its first inhale:
#   take-screenshot.sh WIN_BUILD_DIR PACER.aad OUTPUT.png
# Uses the display and prefix of the caller when given (DISPLAY,
# HALCYRA_WINEPREFIX), else starts and stops its own.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../../scripts/wine-env.sh"
[ $# -eq 3 ] || { echo "usage: take-screenshot.sh WIN_BUILD_DIR PACER.aad OUTPUT.png" >&2; exit 2; }
demo_exe="$1/bench/wine/pacer_demo.exe"
pacer="$2"
output="$3"

halcyra_enter_session || exit 1

log="$(mktemp)"
timeout --kill-after=5 60 wine "$demo_exe" "$(winepath -w "$pacer")" 12 1.5 >"$log" 2>&1 &
demo=$!
for _ in $(seq 1 300); do
  grep -q playing "$log" && break
  kill -0 "$demo" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q playing "$log"; then
  echo "the demo did not start playing" >&2
  cat "$log" >&2
  kill "$demo" 2>/dev/null
  exit 1
fi
# 12 breaths a minute, 60 % in: the inhale lasts 3 s, then the pacer holds.
sleep 3.1
timeout 20 import -window root -display "$DISPLAY" "$output"
status=$?
wait "$demo"
rm -f "$log"
exit "$status"
