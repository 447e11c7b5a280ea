#!/usr/bin/env bash
# Halcyra.exe, from a private stripped copy of the installed layout, against
# minimal_layered.exe, the least program that shows one layered window; run by
# run-measurements.sh --startup --memory:
#   startup-and-memory.sh STARTUP MEMORY WIN_BUILD_DIR [PAIRS]
# STARTUP 1: start-up to the first frame on screen, PAIRS (20 unless given)
# interleaved pairs with the sound off, then as many with the soft bells
# playing into a private PulseAudio with a null sink. MEMORY 1: the working
# set (resident pages) and the private bytes (anonymous pages, what no file
# backs) of each program after it has played for a few seconds, five rounds
# in turn. The pacer is the first run's, "long blue bar" at scale 1, and the
# greeting is turned off, as after its "Don't show again".
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$here/../.."
# Measured on a virtual display, which has no window manager for Wine to wait
# for at each window a program hides; in a prefix of its own, whose settings
# the program's runs change.
export HALCYRA_NO_WINDOW_MANAGER="${HALCYRA_NO_WINDOW_MANAGER:-1}"
export HALCYRA_WINEPREFIX="${HALCYRA_WINEPREFIX:-$root/build/wineprefix-measure}"
source "$root/scripts/wine-env.sh"
[ $# -ge 3 ] || { echo "usage: startup-and-memory.sh STARTUP MEMORY WIN_BUILD_DIR [PAIRS]" >&2; exit 2; }
measure_startup="$1"
measure_memory="$2"
bench="$3/bench/wine"
pairs="${4:-20}"
settle_seconds=6
memory_rounds=5
settings_key='HKLM\SOFTWARE\Stillwave\Halcyra 3.0.5'
pacer_file="$root/build/dist/Pacers/long blue bar.aad"

halcyra_enter_session || exit 1
install=""
pulse_runtime=""
finish() {
  [ -n "$install" ] && rm -rf "$install"
  halcyra_stop_pulse
  [ -n "$pulse_runtime" ] && rm -rf "$pulse_runtime"
  halcyra_cleanup
}
trap finish EXIT
# One Wine server for every run, started before the first, so that no run
# pays for it.
halcyra_start_wine_session

install="$(mktemp -d)"
cp -r "$root/build/dist/." "$install/"
cp "$bench/minimal_layered.exe" "$install/"
# Without its debugging information, as it ships: the symbol handler reads
# what the file holds.
x86_64-w64-mingw32-strip --strip-debug "$install/Halcyra.exe"
program="$install/Halcyra.exe"
baseline="$install/minimal_layered.exe"

setting() { "$halcyra_wine" reg add "$settings_key" /v "$1" /d "$2" /f >/dev/null 2>&1; }

# Starts PROGRAM, lets it play for the settling time and prints its resident
# and anonymous kB, then ends it. The loader's process is the program's own.
resident_and_anonymous() {
  "$halcyra_wine" "$1" >/dev/null 2>&1 </dev/null &
  local pid=$!
  sleep "$settle_seconds"
  awk '/^Rss:/ { rss = $2 } /^Anonymous:/ { anon = $2 } END { print rss, anon }' "/proc/$pid/smaps_rollup"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  sleep 1
}

# median min max of the numbers on standard input, divided by DIVISOR.
spread() {
  sort -g | awk -v d="${1:-1}" '{ v[NR] = $1 / d }
    END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "median %.1f min %.1f max %.1f", m, v[1], v[NR] }'
}

# The first start writes the first run's settings; the greeting goes after it.
resident_and_anonymous "$program" >/dev/null
setting DisplayGreeting 0
setting SoundStyle off

if [ "$measure_startup" = 1 ]; then
  windows_program="$("$halcyra_wine" winepath -w "$program")"
  windows_baseline="$("$halcyra_wine" winepath -w "$baseline")"
  run_pairs() {
    "$root/scripts/wine-run.sh" --timeout 900 "$bench/startup_bench.exe" "$pairs" "$windows_program" \
      HalcyraAnimWndCls "$windows_baseline" HalcyraMinimalLayeredCls
  }
  echo "== start-up, sound off, $pairs interleaved pairs (Halcyra.exe is the program)"
  run_pairs || exit 1
  pulse_runtime="$(mktemp -d)"
  export XDG_RUNTIME_DIR="$pulse_runtime"
  unset PULSE_SERVER
  halcyra_start_pulse "$pulse_runtime" || exit 1
  setting SoundStyle bells
  echo "== start-up, soft bells on, $pairs interleaved pairs"
  run_pairs || exit 1
  setting SoundStyle off
fi

if [ "$measure_memory" = 1 ]; then
  program_rows="$(mktemp)"
  baseline_rows="$(mktemp)"
  for round in $(seq 1 "$memory_rounds"); do
    resident_and_anonymous "$program" >>"$program_rows"
    resident_and_anonymous "$baseline" >>"$baseline_rows"
  done
  echo "== memory after ${settle_seconds} s, $memory_rounds rounds in turn, MB"
  echo "Halcyra.exe: working set $(cut -d' ' -f1 "$program_rows" | spread 1024)," \
    "private $(cut -d' ' -f2 "$program_rows" | spread 1024)"
  echo "minimal layered window: working set $(cut -d' ' -f1 "$baseline_rows" | spread 1024)," \
    "private $(cut -d' ' -f2 "$baseline_rows" | spread 1024)"
  echo "the pacer's frames (its file): $(stat -c %s "$pacer_file" | awk '{ printf "%.1f", $1 / 1048576 }')"
  rm -f "$program_rows" "$baseline_rows"
fi
