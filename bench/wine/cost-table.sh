#!/usr/bin/env bash
# What the pacer costs, in one table: each shipped pacer played for SECONDS
# (60 unless given) at scales 1.0 and 5.0 under Wine, with the share of one
# core taken by the program, by Xvfb and by the Wine server, the ticks per
# second and the working set; then, in a second table, the program's CPU per
# tick against the CPU per present of a bare layered window that is handed
# the same pacer's pictures at the same size and rate, without the program's
# logic; then start-up to the first frame on screen of Halcyra.exe against
# the least program that shows one layered window, in the same Wine session.
# With a SOUND style (bells or tone) the pacer's breath cues play too, into a
# private PulseAudio with a null sink that this script starts and ends.
# Prints Markdown tables:
#   cost-table.sh WIN_BUILD_DIR [SECONDS [SOUND]]
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$here/../.."
# Measured on a virtual display, which has no window manager for Wine to wait
# for at each window a program hides.
export HALCYRA_NO_WINDOW_MANAGER="${HALCYRA_NO_WINDOW_MANAGER:-1}"
source "$root/scripts/wine-env.sh"
[ $# -ge 1 ] || { echo "usage: cost-table.sh WIN_BUILD_DIR [SECONDS [SOUND]]" >&2; exit 2; }
bench="$1/bench/wine"
seconds="${2:-60}"
sound="${3:-off}"
dist="$root/build/dist"
pacers=("long blue bar" "teal circle" "rising wave" "lilac flower" "amber rings")
# The Wine server of this prefix (other sessions on the machine have their
# own), once a program runs: it starts with the first.
prefix_wineserver() {
  local pid
  for pid in $(pgrep -x wineserver) $(pgrep -x wineserver64); do
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX"; then
      echo "$pid"
      return 0
    fi
  done
  return 1
}

halcyra_enter_session || exit 1
# One Wine server for every run, started before the first, so that no run
# pays for it; ended afterwards when this script started it.
started_session=""
install=""
finish() {
  [ -n "$install" ] && rm -rf "$install"
  halcyra_stop_pulse
  [ -n "${pulse_runtime:-}" ] && rm -rf "$pulse_runtime"
  if [ -n "$started_session" ] || [ -n "$halcyra_started_xvfb_pid" ]; then halcyra_cleanup; fi
}
trap finish EXIT
if ! prefix_wineserver >/dev/null; then
  halcyra_start_wine_session
  started_session=1
fi

if [ "$sound" != off ]; then
  pulse_runtime="$(mktemp -d)"
  export XDG_RUNTIME_DIR="$pulse_runtime"
  unset PULSE_SERVER
  halcyra_start_pulse "$pulse_runtime" || exit 1
fi

clock_ticks="$(getconf CLK_TCK)"
# User and system time of a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }
xvfb_pid="$(tr -d ' ' <"/tmp/.X${DISPLAY#:}-lock")"
share() { awk -v t="$1" -v hz="$clock_ticks" -v s="$seconds" 'BEGIN { printf "%.2f", t / hz / s * 100 }'; }

bare_rows=()
echo "| pacer | scale | program, % of a core | Xvfb, % | Wine server, % | ticks/s | working set, MB |"
echo "|---|---|---|---|---|---|---|"
for pacer in "${pacers[@]}"; do
  for scale in 1.0 5.0; do
    out="$(mktemp)"
    "$root/scripts/wine-run.sh" --timeout $((seconds + 60)) "$bench/pacer_run_bench.exe" \
      "$("$halcyra_wine" winepath -w "$dist/Pacers/$pacer.aad")" "$scale" "$seconds" "$sound" >"$out" 2>&1 &
    runner=$!
    # The same window as the program's own: from 3 s after its start.
    sleep 3.5
    wineserver_pid="$(prefix_wineserver)"
    x0="$(cpu_ticks "$xvfb_pid")"
    w0="$(cpu_ticks "$wineserver_pid")"
    sleep "$seconds"
    x1="$(cpu_ticks "$xvfb_pid")"
    w1="$(cpu_ticks "$wineserver_pid")"
    wait "$runner"
    read -r ticks program_cpu working_kb tick_ms < <(awk '/^ticks\/s/ { print $2, $4, $7, $9 }' "$out")
    if [ -z "${ticks:-}" ]; then
      echo "| $pacer | $scale | the run failed: $(tr '\n' ' ' <"$out") |"
      rm -f "$out"
      continue
    fi
    echo "| $pacer | $scale | $program_cpu | $(share $((x1 - x0))) | $(share $((w1 - w0))) | $ticks |" \
      "$(awk -v k="$working_kb" 'BEGIN { printf "%.1f", k / 1024 }') |"
    # The same pictures presented bare, as often as the pacer ticked.
    "$root/scripts/wine-run.sh" --timeout $((seconds + 120)) "$bench/bare_present_bench.exe" \
      "$("$halcyra_wine" winepath -w "$dist/Pacers/$pacer.aad")" "$scale" "$seconds" "$ticks" >"$out" 2>&1
    read -r window bare_ms < <(awk '/^window/ { print $2 "x" $4, $11 }' "$out")
    if [ -z "${bare_ms:-}" ]; then
      bare_rows+=("| $pacer | $scale | $tick_ms | the bare run failed: $(tr '\n' ' ' <"$out") |")
    else
      ratio="$(awk -v t="$tick_ms" -v b="$bare_ms" 'BEGIN { printf "%.2f", t / b }')"
      bare_rows+=("| $pacer | $scale | ${window/x/ x } | $tick_ms | $bare_ms | $ratio |")
    fi
    rm -f "$out"
  done
done

echo
echo "| pacer | scale | window | tick, ms of CPU | bare present, ms of CPU | tick / bare |"
echo "|---|---|---|---|---|---|"
printf '%s\n' "${bare_rows[@]}"

# Start-up, from a private copy of the installed layout, both programs in
# turn so that a change in the machine's load falls on both alike.
install="$(mktemp -d)"
cp -r "$dist/." "$install/"
cp "$bench/minimal_layered.exe" "$install/"
program="$("$halcyra_wine" winepath -w "$install/Halcyra.exe")"
minimal="$("$halcyra_wine" winepath -w "$install/minimal_layered.exe")"
echo
"$root/scripts/wine-run.sh" --timeout 600 "$bench/startup_bench.exe" 10 "$program" HalcyraAnimWndCls "$minimal" \
  HalcyraMinimalLayeredCls
