#!/usr/bin/env bash
# Sets up, builds and starts Halcyra under Wine in the build's private prefix.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$root/scripts/setup.sh"
"$root/scripts/build.sh" --program

source "$root/scripts/wine-env.sh"
halcyra_ensure_prefix
if [ -z "${DISPLAY:-}" ]; then
  halcyra_ensure_display
  echo "No DISPLAY: Halcyra runs on the virtual display $DISPLAY (Xvfb, pid $halcyra_started_xvfb_pid)."
  echo "Stop it with: kill $halcyra_started_xvfb_pid; WINEPREFIX=$WINEPREFIX wineserver -k"
fi
cd "$root/build/dist"
wine Halcyra.exe >/dev/null 2>&1 &
echo "Halcyra started (pid $!) in $WINEPREFIX."
