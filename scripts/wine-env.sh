# Shared Wine and X helpers, sourced by the other scripts. Everything runs in
# a private prefix under build/, never the user's own, and every wait is
# bounded. Only what these helpers started is stopped.

halcyra_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# HALCYRA_DPI runs Wine at that many dots per inch (LogPixels), in a prefix
# of that DPI's own, so that the usual prefix stays at 96.
halcyra_dpi="${HALCYRA_DPI:-96}"

# The window that a running window manager names on the root window in
# _NET_SUPPORTING_WM_CHECK, from xprop's OPTIONS (-root, or -id and a window);
# nothing when there is none.
halcyra_supporting_wm_check() {
  timeout 5 xprop "$@" -notype -f _NET_SUPPORTING_WM_CHECK 32x ' $0\n' _NET_SUPPORTING_WM_CHECK 2>/dev/null |
    sed -n 's/^_NET_SUPPORTING_WM_CHECK \(0x[0-9a-f]*\)$/\1/p'
}

# Whether DISPLAY has a window manager: the window the root window names
# names itself too. One that ended can leave the root window naming a window
# that is gone.
halcyra_display_has_window_manager() {
  local check
  check="$(halcyra_supporting_wm_check -root)" || return 1
  [ -n "$check" ] && [ "$(halcyra_supporting_wm_check -id "$check")" = "$check" ]
}

# On a display without a window manager Wine manages its windows itself:
# otherwise it waits up to two seconds at every window it hides for a window
# manager to take it, which made each modal dialog of a test cost two
# seconds, and its windows show without captions. The display is asked; the
# virtual one started when DISPLAY is unset has none.
# HALCYRA_NO_WINDOW_MANAGER=1 or =0 says it instead. Such a prefix is kept
# apart from the one of a display with a window manager.
if [ -n "${HALCYRA_NO_WINDOW_MANAGER:-}" ]; then
  halcyra_unmanaged="$HALCYRA_NO_WINDOW_MANAGER"
elif [ -n "${DISPLAY:-}" ] && halcyra_display_has_window_manager; then
  halcyra_unmanaged=0
else
  halcyra_unmanaged=1
fi
halcyra_default_prefix="$halcyra_root/build/wineprefix"
[ "$halcyra_unmanaged" = 1 ] && halcyra_default_prefix+="-unmanaged"
[ "$halcyra_dpi" = 96 ] || halcyra_default_prefix+="-${halcyra_dpi}dpi"
export WINEPREFIX="${HALCYRA_WINEPREFIX:-$halcyra_default_prefix}"
export WINEDEBUG=-all
# No Mono or Gecko installers: the program needs neither. HALCYRA_DLL_OVERRIDES
# adds a caller's own overrides (a test that refuses a library sets it).
export WINEDLLOVERRIDES="mscoree,mshtml=${HALCYRA_DLL_OVERRIDES:+;$HALCYRA_DLL_OVERRIDES}"
export WINEARCH=win64

# The Wine every script and test runner starts its Windows programs with
# (wineboot and winepath included): Wine's 64-bit loader itself where the
# package ships it, as Debian's does in /usr/lib/wine/wine64, else the `wine`
# command. Debian's `wine` is a wrapper that, finding no 32-bit Wine, prints a
# notice about it over the program's own output whenever WINEDEBUG lets it.
# HALCYRA_WINE names another.
if [ -n "${HALCYRA_WINE:-}" ]; then
  halcyra_wine="$HALCYRA_WINE"
elif [ -x /usr/lib/wine/wine64 ]; then
  halcyra_wine=/usr/lib/wine/wine64
  # As the wrapper does: the loader that Wine starts its further processes with.
  export WINELOADER="${WINELOADER:-$halcyra_wine}"
else
  halcyra_wine=wine
fi

halcyra_started_xvfb_pid=""

# Runs one Wine command that makes or sets up the prefix, within LIMIT
# seconds, then waits for the prefix's server to finish with it. Wine can
# fail to start a process for a moment on a loaded machine, so a failure is
# tried twice more; the last failure's output is shown. The output goes to a
# file, not a pipe: the server and services a first command starts outlive it
# and would hold a pipe open.
halcyra_prefix_step() {
  local limit="$1" attempt log status=1
  shift
  log="$(mktemp)"
  for attempt in 1 2 3; do
    timeout "$limit" "$halcyra_wine" "$@" >"$log" 2>&1 </dev/null
    status=$?
    timeout 60 wineserver -w || true
    [ "$status" -eq 0 ] && break
    sleep 1
  done
  [ "$status" -eq 0 ] || cat "$log" >&2
  rm -f "$log"
  return "$status"
}

# Makes the prefix once; later runs reuse it. Making it takes a while, so it
# says so, on the error stream, where a caller's output stays its own.
halcyra_ensure_prefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Making the Wine prefix $WINEPREFIX; this takes some seconds, once." >&2
    mkdir -p "$WINEPREFIX"
    halcyra_prefix_step 180 wineboot -i || { echo "wineboot failed" >&2; return 1; }
  fi
  if [ "$halcyra_dpi" != 96 ] && [ ! -f "$WINEPREFIX/.halcyra-dpi-$halcyra_dpi" ]; then
    halcyra_prefix_step 60 reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$halcyra_dpi" /f ||
      { echo "could not set $halcyra_dpi DPI" >&2; return 1; }
    touch "$WINEPREFIX/.halcyra-dpi-$halcyra_dpi"
  fi
  if [ "$halcyra_unmanaged" = 1 ] && [ ! -f "$WINEPREFIX/.halcyra-unmanaged" ]; then
    halcyra_prefix_step 60 reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f ||
      { echo "could not set unmanaged windows" >&2; return 1; }
    touch "$WINEPREFIX/.halcyra-unmanaged"
  fi
}

# Starts an X server, SERVER ARGS..., on the first free display number from
# FIRST to LAST; sets halcyra_x_display and halcyra_x_pid.
halcyra_start_x_server() {
  local first="$1" last="$2" server="$3" number waited
  shift 3
  for number in $(seq "$first" "$last"); do
    [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] && continue
    "$server" ":$number" "$@" >/dev/null 2>&1 &
    halcyra_x_pid=$!
    for waited in $(seq 1 100); do
      if [ -e "/tmp/.X11-unix/X$number" ]; then
        halcyra_x_display=":$number"
        return 0
      fi
      kill -0 "$halcyra_x_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$halcyra_x_pid" 2>/dev/null || true
    halcyra_x_pid=""
  done
  return 1
}

# Starts Xvfb on a free display number with the given depth in bits per
# pixel; sets halcyra_xvfb_display and halcyra_xvfb_pid.
halcyra_start_xvfb() {
  local depth="$1"
  if ! halcyra_start_x_server 90 190 Xvfb -screen 0 "1920x1080x$depth" -nolisten tcp; then
    echo "could not start Xvfb at $depth bits per pixel" >&2
    return 1
  fi
  halcyra_xvfb_display="$halcyra_x_display"
  halcyra_xvfb_pid="$halcyra_x_pid"
}

# Starts Xephyr on the current display as a display of two monitors side by
# side, as Wine sees it: 1280 x 1024 at 0, 0 (the primary one) and
# 1024 x 768 at 1280, 0. Xvfb gives Wine one monitor whatever its options.
# Sets halcyra_xephyr_display and halcyra_xephyr_pid; halcyra_stop_xephyr
# stops it.
halcyra_start_xephyr() {
  if ! halcyra_start_x_server 191 290 Xephyr +xinerama -extension RANDR -screen 1280x1024 -screen 1024x768 \
    -nolisten tcp; then
    echo "could not start Xephyr on $DISPLAY" >&2
    return 1
  fi
  halcyra_xephyr_display="$halcyra_x_display"
  halcyra_xephyr_pid="$halcyra_x_pid"
}

halcyra_stop_xephyr() {
  [ -n "${halcyra_xephyr_pid:-}" ] || return 0
  kill "$halcyra_xephyr_pid" 2>/dev/null || true
  wait "$halcyra_xephyr_pid" 2>/dev/null || true
  halcyra_xephyr_pid=""
}

# Starts Xvfb on a free display when DISPLAY is not set.
halcyra_ensure_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  halcyra_start_xvfb 24 || return 1
  halcyra_started_xvfb_pid="$halcyra_xvfb_pid"
  export DISPLAY="$halcyra_xvfb_display"
}

# Starts one persistent Wine server with its desktop and services, their
# output detached: started later by a test, they would inherit the test's
# output and keep ctest waiting for it to close.
halcyra_start_wine_session() {
  # A server that is already running for this prefix refuses a second one
  # and serves the session itself.
  wineserver -p 2>/dev/null || true
  timeout 120 "$halcyra_wine" cmd /c exit >/dev/null 2>&1 </dev/null
}

# Readies the prefix and the display for a script's Wine runs. With no
# display from the caller the script owns the session and ends it on exit;
# a caller's session is left running for the caller to end.
halcyra_enter_session() {
  local owns_session=0
  [ -z "${DISPLAY:-}" ] && owns_session=1
  halcyra_ensure_prefix || return 1
  halcyra_ensure_display || return 1
  if [ "$owns_session" -eq 1 ]; then
    trap halcyra_cleanup EXIT
  fi
}

# Ends this prefix's Wine server and the Xvfb and Xephyr these helpers
# started.
halcyra_cleanup() {
  timeout 30 wineserver -k >/dev/null 2>&1 || true
  halcyra_stop_xephyr
  if [ -n "$halcyra_started_xvfb_pid" ]; then
    kill "$halcyra_started_xvfb_pid" 2>/dev/null || true
    wait "$halcyra_started_xvfb_pid" 2>/dev/null || true
    halcyra_started_xvfb_pid=""
  fi
}

halcyra_pulse_pid=""

# Starts a private PulseAudio whose only output is a null sink, with runtime
# as its XDG_RUNTIME_DIR: a program run with that XDG_RUNTIME_DIR plays into
# it (Wine's sound driver included), and `parec -d null.monitor` records what
# it played. Sets halcyra_pulse_pid; halcyra_stop_pulse ends it by that pid.
halcyra_start_pulse() {
  local runtime="$1" waited
  mkdir -p "$runtime" && chmod 700 "$runtime" || return 1
  XDG_RUNTIME_DIR="$runtime" timeout 30 pulseaudio -D -n --exit-idle-time=-1 --load=module-null-sink \
    --load=module-native-protocol-unix >/dev/null 2>&1 || { echo "pulseaudio did not start" >&2; return 1; }
  for waited in $(seq 1 100); do
    if [ -s "$runtime/pulse/pid" ] && [ -S "$runtime/pulse/native" ]; then
      halcyra_pulse_pid="$(cat "$runtime/pulse/pid")"
      return 0
    fi
    sleep 0.1
  done
  echo "pulseaudio wrote no pid in $runtime" >&2
  return 1
}

halcyra_stop_pulse() {
  [ -n "$halcyra_pulse_pid" ] || return 0
  kill "$halcyra_pulse_pid" 2>/dev/null || true
  local waited
  for waited in $(seq 1 50); do
    kill -0 "$halcyra_pulse_pid" 2>/dev/null || break
    sleep 0.1
  done
  halcyra_pulse_pid=""
}
