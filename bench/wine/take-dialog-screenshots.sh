#!/usr/bin/env bash
# Photographs the Special Modes, Your Special Mode and Change Appearance
# dialogs of the real program under Wine:
#   take-dialog-screenshots.sh WIN_BUILD_DIR DIST_DIR OUTPUT_DIR
# writes OUTPUT_DIR/special-modes.png, your-special-mode.png and
# change-appearance.png. The program runs from a private copy of DIST_DIR, so
# the settings files it writes beside its pacers stay there. Uses the display
# and prefix of the caller when given (DISPLAY, HALCYRA_WINEPREFIX), else
# starts and stops its own.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../../scripts/wine-env.sh"
[ $# -eq 3 ] || { echo "usage: take-dialog-screenshots.sh WIN_BUILD_DIR DIST_DIR OUTPUT_DIR" >&2; exit 2; }
shot_exe="$1/bench/wine/dialog_shot.exe"
dist="$2"
output="$3"
mkdir -p "$output"

owns_session=0
[ -z "${DISPLAY:-}" ] && owns_session=1
halcyra_enter_session || exit 1

# Without a window manager on the display, Wine leaves a captioned window's
# frame undrawn unless it is told to draw the frames itself. Set for this run
# only, and taken back afterwards.
x11_key='HKCU\Software\Wine\X11 Driver'
had_decorated=0
timeout 30 wine reg query "$x11_key" /v Decorated >/dev/null 2>&1 && had_decorated=1
[ "$had_decorated" -eq 0 ] && timeout 30 wine reg add "$x11_key" /v Decorated /t REG_SZ /d N /f >/dev/null 2>&1

work="$(mktemp -d)"
# A session of the caller's own is left running for the caller to end.
finish() {
  rm -rf "$work"
  [ "$had_decorated" -eq 0 ] && timeout 30 wine reg delete "$x11_key" /v Decorated /f >/dev/null 2>&1
  [ "$owns_session" -eq 1 ] && halcyra_cleanup
}
trap finish EXIT
mkdir -p "$work/program" "$work/handshake"
cp -r "$dist/Halcyra.exe" "$dist/Pacers" "$work/program/"

timeout --kill-after=5 120 wine "$work/program/Halcyra.exe" >/dev/null 2>&1 &
program=$!
timeout --kill-after=5 120 wine "$shot_exe" "$(winepath -w "$work/handshake")" &
shooter=$!

status=0
for name in special-modes your-special-mode change-appearance; do
  rect="$work/handshake/$name.rect"
  for _ in $(seq 1 400); do
    [ -s "$rect" ] && break
    kill -0 "$shooter" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$rect" ]; then
    echo "no $name dialog to photograph" >&2
    status=1
    break
  fi
  read -r width height left top <"$rect"
  if timeout 20 import -window root -display "$DISPLAY" -crop "${width}x${height}+${left}+${top}" +repage \
      "$output/$name.png"; then
    echo "wrote $output/$name.png"
  else
    status=1
  fi
  touch "$work/handshake/$name.done"
done

wait "$shooter" || status=1
wait "$program" || true
exit "$status"
