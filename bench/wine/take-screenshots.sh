#!/usr/bin/env bash
# Photographs the program under Wine: every screenshot the README and the
# user guide show.
#   take-screenshots.sh [--dpi N] WIN_BUILD_DIR OUTPUT_DIR
# At 96 DPI (the default) it writes into OUTPUT_DIR the pacer playing, the
# program at start-up, the tray menu, the breathing dialogs and Save Pattern,
# and into OUTPUT_DIR/panels the Greeting, Options, Change Shape, About and the
# colour warning, and the Breathing Session dialog over a practice log it
# writes; at another DPI the same into OUTPUT_DIR/Ndpi. The program runs
# from a copy of build/dist, in a prefix of this script's own for each DPI in
# which Wine draws the windows' frames itself (no window manager runs on a
# virtual display). Uses the caller's DISPLAY when given, else starts and
# stops its own.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
usage="usage: take-screenshots.sh [--dpi N] WIN_BUILD_DIR OUTPUT_DIR"
dpi=96
if [ "${1:-}" = "--dpi" ]; then
  dpi="${2:?$usage}"
  shift 2
fi
[ $# -eq 2 ] || { echo "$usage" >&2; exit 2; }
build="$(cd "$1" && pwd)"
output="$2"
[ "$dpi" = 96 ] || output="$output/${dpi}dpi"
mkdir -p "$output/panels"

export HALCYRA_DPI="$dpi"
export HALCYRA_WINEPREFIX="$root/build/wineprefix-screenshots-${dpi}dpi"
source "$root/scripts/wine-env.sh"
halcyra_enter_session || exit 1
x11_key='HKCU\Software\Wine\X11 Driver'
timeout 60 "$halcyra_wine" reg add "$x11_key" /v Managed /d N /f >/dev/null 2>&1
timeout 60 "$halcyra_wine" reg add "$x11_key" /v Decorated /d N /f >/dev/null 2>&1
# The greeting is wanted at start-up: it is the first picture.
timeout 60 "$halcyra_wine" reg delete 'HKLM\Software\Stillwave\Halcyra 3.0.5' /v DisplayGreeting /f >/dev/null 2>&1
# A saved pattern for Save Pattern to list.
timeout 60 "$halcyra_wine" reg add 'HKLM\Software\Stillwave\Halcyra 3.0.5\Patterns' /v Evening /d '5.0;30;70;5.0;0.0' /f \
  >/dev/null 2>&1

# Two weeks of practice in the log, as sessions leave it, for the session
# dialog's chart: today at the right.
appdata="$(timeout 30 "$halcyra_wine" cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')"
log_folder="$("$halcyra_wine" winepath -u "$appdata" 2>/dev/null)/Halcyra"
mkdir -p "$log_folder"
{
  printf 'date,minutes,sessions\r\n'
  minutes=(10.0 0 12.5 15.0 10.0 0 0 20.0 10.0 12.0 15.0 10.0 25.0 10.0)
  for day in $(seq 13 -1 0); do
    m="${minutes[$((13 - day))]}"
    [ "$m" = 0 ] && continue
    printf '%s,%s,%s\r\n' "$(date -d "-$day day" +%F)" "$m" "$([ "${m%%.*}" -ge 20 ] && echo 2 || echo 1)"
  done
} >"$log_folder/practice.csv"

shooter="$build/bench/wine/screen_shooter.exe"
install="$(mktemp -d)"
cp -r "$root/build/dist/." "$install/"
status=0

# The whole display: the pacer demo over its stand-in desktop, at the top of
# its first inhale (12 breaths a minute, 60 % in: the inhale lasts 3 s).
demo_log="$(mktemp)"
timeout --kill-after=5 60 "$halcyra_wine" "$build/bench/wine/pacer_demo.exe" "$("$halcyra_wine" winepath -w "$install/Pacers/teal circle.aad")" \
  12 1.5 >"$demo_log" 2>&1 &
demo=$!
for _ in $(seq 1 300); do
  grep -q playing "$demo_log" && break
  kill -0 "$demo" 2>/dev/null || break
  sleep 0.1
done
if grep -q playing "$demo_log"; then
  sleep 3.1
  timeout 20 import -window root -display "$DISPLAY" "$output/pacer-playing.png" || status=1
else
  echo "the pacer demo did not start playing" >&2
  status=1
fi
wait "$demo"
rm -f "$demo_log"

timeout --kill-after=5 180 "$halcyra_wine" "$install/Halcyra.exe" >/dev/null 2>&1 &
program=$!

# photograph FILE LEFT TOP WIDTH HEIGHT
photograph() {
  timeout 20 import -window root -display "$DISPLAY" -crop "${4}x${5}+${2}+${3}" +repage "$1" || status=1
}

# shoot FILE MODE [COMMAND] CAPTION: the window's rectangle of the screen.
shoot() {
  local file="$1"
  shift
  local rect
  if ! rect="$(timeout 30 "$halcyra_wine" "$shooter" "$@" | tr -d '\r')"; then
    echo "no window to photograph for $file" >&2
    status=1
    return
  fi
  photograph "$output/$file" $rect
  timeout 30 "$halcyra_wine" "$shooter" close "${@: -1}" >/dev/null || status=1
}

shoot panels/greeting.png wait "Welcome to Halcyra anxiety rescue"
timeout 20 import -window root -display "$DISPLAY" "$output/startup-pacer.png" || status=1
if rect="$(timeout 30 "$halcyra_wine" "$shooter" menu | tr -d '\r')"; then
  photograph "$output/tray-menu.png" $rect
  timeout 30 "$halcyra_wine" "$shooter" close-menu >/dev/null || status=1
else
  echo "the tray menu did not open" >&2
  status=1
fi
shoot change-rate.png open 32776 "Change Rate"
shoot special-modes.png open 32806 "Special Modes"
shoot your-special-mode.png open 32777 "Your Special Mode"
shoot change-appearance.png open 32778 "Change Appearance"
shoot save-pattern.png open 32845 "Save Pattern"
shoot preferences.png open 32832 "Preferences"
shoot panels/options.png open 32805 "Options   "
shoot panels/change-shape.png open 32771 "Change Shape"
shoot panels/about.png open 57664 "About Halcyra"
shoot panels/color-setting.png open 32812 "Color Setting"
shoot breathing-session.png open 32831 "Breathing Session"

timeout 30 "$halcyra_wine" "$shooter" exit >/dev/null 2>&1 || status=1
wait "$program"
rm -rf "$install"
[ "$status" -eq 0 ] && echo "wrote the screenshots into $output"
exit "$status"
