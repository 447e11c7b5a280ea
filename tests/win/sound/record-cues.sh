#!/usr/bin/env bash
# Records the breath cues the program plays under Wine and checks them against
# the pacer's phase changes, for clicks and for each style's loudness:
#   record-cues.sh PLAYER.exe DIST_FOLDER WORK_FOLDER
# First the pacer plays with no sound server at all, and must play on
# silently; then a private PulseAudio with a null sink is started (and ended)
# by its pid, parec records its monitor while the player runs, and the player
# checks the recording. Every wait is bounded.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)"
source "$root/scripts/wine-env.sh"
player="$1"
dist="$2"
work="$3"
halcyra_enter_session || exit 1

rm -rf "$work"
mkdir -p "$work"
windows_path() { echo "Z:${1//\//\\}"; }
pacers="$(windows_path "$dist/Pacers")"
own="$(windows_path "$work")"
run_player() { timeout --kill-after=5 120 "$halcyra_wine" "$player" "$@"; }

# No server: a runtime folder where none listens, and no other address.
mkdir -p "$work/no-server" && chmod 700 "$work/no-server"
# Wine's fallback to ALSA reports the missing card on standard error.
env -u PULSE_SERVER XDG_RUNTIME_DIR="$work/no-server" timeout --kill-after=5 60 "$halcyra_wine" "$player" silent "$pacers" \
  "$own" 2>"$work/no-server.log" ||
  { echo "without a sound server the pacer did not play on silently" >&2; exit 1; }

parec_pid=""
stop_all() {
  [ -n "$parec_pid" ] && kill "$parec_pid" 2>/dev/null
  [ -n "$parec_pid" ] && wait "$parec_pid" 2>/dev/null
  parec_pid=""
  halcyra_stop_pulse
}
trap stop_all EXIT

export XDG_RUNTIME_DIR="$work/pulse"
unset PULSE_SERVER
halcyra_start_pulse "$XDG_RUNTIME_DIR" || exit 1
recording="$work/cues.raw"
# Small fragments, so that the file grows steadily with the recording, but
# not so small that a busy machine makes the recorder drop samples, which
# would read as clicks.
parec --latency-msec=20 --process-time-msec=10 -d null.monitor --format=s16le --rate=16000 --channels=1 \
  >"$recording" &
parec_pid=$!
for look in $(seq 1 500); do
  [ -s "$recording" ] && break
  sleep 0.01
done
# When the recording's first sample was taken: the file's length read as
# time, against the clock, lags least behind just after parec has written.
start=""
for look in $(seq 1 200); do
  size=$(stat -c %s "$recording")
  now=${EPOCHREALTIME/./}000
  if [ "$size" -gt 0 ]; then
    at=$((now - size * 1000000000 / 32000))
    if [ -z "$start" ] || [ "$at" -lt "$start" ]; then start=$at; fi
  fi
  sleep 0.005
done
[ -n "$start" ] || { echo "parec recorded nothing" >&2; exit 1; }
echo "$start" >"$work/recording-start"

run_player play "$(windows_path "$work/phases.log")" "$pacers" "$own" || { echo "the player failed" >&2; exit 1; }
stop_all
run_player check "$(windows_path "$work/phases.log")" "$(windows_path "$recording")" "$start"
