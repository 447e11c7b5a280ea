#!/usr/bin/env bash
# Photographs each panel and dialog of the shape chooser under Wine:
#   take-panel-screenshots.sh WIN_BUILD_DIR OUTPUT_DIR
# The program runs from a copy of the installed layout, in a prefix of this
# script's own in which Wine draws the windows' frames itself (no window
# manager runs on a virtual display). Uses the caller's DISPLAY when given,
# else starts and stops its own.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
[ $# -eq 2 ] || { echo "usage: take-panel-screenshots.sh WIN_BUILD_DIR OUTPUT_DIR" >&2; exit 2; }
build="$(cd "$1" && pwd)"
output="$2"
mkdir -p "$output"
export HALCYRA_WINEPREFIX="$root/build/wineprefix-screenshots"
source "$root/scripts/wine-env.sh"
halcyra_enter_session || exit 1
timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
# The greeting is wanted at start-up: it is the first picture.
timeout 60 wine reg delete 'HKLM\Software\Stillwave\Halcyra 3.0.5' /v DisplayGreeting /f >/dev/null 2>&1

install="$(mktemp -d)"
cp -r "$root/build/dist/." "$install/"
shooter="$build/bench/wine/panel_shooter.exe"

timeout --kill-after=5 120 wine "$install/Halcyra.exe" >/dev/null 2>&1 &
program=$!

status=0
# shoot NAME MODE [COMMAND] CAPTION: the panel's rectangle of the screen.
shoot() {
  local name="$1"
  shift
  local rect
  if ! rect="$(timeout 30 wine "$shooter" "$@" | tr -d '\r')"; then
    echo "the panel for $name did not show" >&2
    status=1
    return
  fi
  read -r left top width height <<<"$rect"
  timeout 20 import -window root -display "$DISPLAY" -crop "${width}x${height}+${left}+${top}" +repage \
    "$output/$name.png" || status=1
  timeout 30 wine "$shooter" close "${@: -1}" >/dev/null || status=1
}

shoot greeting wait "Welcome to Halcyra anxiety rescue"
shoot options open 32805 "Options   "
shoot change-shape open 32771 "Change Shape"
shoot about open 57664 "About Halcyra"
shoot color-setting open 32812 "Color Setting"

timeout 30 wine "$shooter" open 1044 "no such window" >/dev/null 2>&1
wait "$program"
rm -rf "$install"
exit "$status"
