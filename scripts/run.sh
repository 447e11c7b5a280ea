#!/usr/bin/env bash
# Sets up, builds and starts Halcyra under Wine in the build's private prefix.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$root/scripts/setup.sh"

# The build says on its error stream, at each configuring, that the program
# carries placeholder web addresses. Among the build's output that reads like
# a fault, so it is taken out there and said once after the build, as a note;
# the rest of the error stream passes as it comes.
notice="$(mktemp)"
trap 'rm -f "$notice"' EXIT
{ "$root/scripts/build.sh" --program 2>&1 1>&3 3>&- |
  awk -v notice="$notice" '/placeholder web addresses/ { sub(/^-- /, ""); print > notice; next }
                           { print; fflush() }' >&2; } 3>&1
if [ -s "$notice" ]; then
  placeholders="$(tail -n 1 "$notice")"
  echo "Note: ${placeholders,}."
fi

# The virtual display started when none is given has no window manager, and
# on the user's own display wine-env.sh asks whether one runs: without one,
# Wine manages its windows itself, in the prefix kept for that.
own_display=0
[ -z "${DISPLAY:-}" ] && own_display=1
source "$root/scripts/wine-env.sh"
if [ "$own_display" -eq 0 ] && [ -z "${HALCYRA_NO_WINDOW_MANAGER:-}" ] && [ "$halcyra_unmanaged" = 1 ]; then
  echo "No window manager runs on $DISPLAY: Wine manages the program's windows itself" \
    "(HALCYRA_NO_WINDOW_MANAGER=0 says that one runs)."
fi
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
