#!/usr/bin/env bash
# Sets up, builds and starts Halcyra under Wine in the build's private prefix.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$root/scripts/setup.sh"
"$root/scripts/build.sh" --program

# The virtual display started when none is given has no window manager, as
# the tests' has none: Wine then manages its windows itself, in the prefix
# kept for that. The user's own display keeps the normal prefix.
own_display=0
if [ -z "${DISPLAY:-}" ]; then
  own_display=1
  export HALCYRA_NO_WINDOW_MANAGER=1
fi
source "$root/scripts/wine-env.sh"
halcyra_ensure_prefix
if [ "$own_display" -eq 1 ]; then
  halcyra_ensure_display
  echo "No DISPLAY: Halcyra runs on the virtual display $DISPLAY (Xvfb, pid $halcyra_started_xvfb_pid)."
  echo "Stop it with: kill $halcyra_started_xvfb_pid; WINEPREFIX=$WINEPREFIX wineserver -k"
fi
cd "$root/build/dist"
"$halcyra_wine" Halcyra.exe >/dev/null 2>&1 &
echo "Halcyra started (pid $!) in $WINEPREFIX."
if [ "$own_display" -eq 0 ]; then
  # A second copy hands --exit to the running one, as Exit in its tray menu.
  printf 'Stop it with Exit in its tray menu, or with: WINEPREFIX=%q WINEDEBUG=-all %q %q --exit\n' \
    "$WINEPREFIX" "$halcyra_wine" "$root/build/dist/Halcyra.exe"
fi
