#!/usr/bin/env bash
# Which prefix scripts/run.sh starts the program in, and what it says on the
# way. On a virtual display of its own (no DISPLAY given) and on a display
# without a window manager, the unmanaged-window prefix; on a display with
# one, the normal one; HALCYRA_NO_WINDOW_MANAGER says which instead of the
# display. run.sh runs from a copy of the scripts with the set-up, the build
# and Wine's commands replaced by recorders, so nothing is built and no Wine
# runs; the displays are real Xvfbs, stopped here.
#   run-display-test.sh
set -euo pipefail
source_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$source_root/scripts/wine-env.sh"
sandbox="$(mktemp -d)"
started_xvfb=""
user_xvfb=""
finish() {
  [ -n "$started_xvfb" ] && kill "$started_xvfb" 2>/dev/null
  [ -n "$user_xvfb" ] && kill "$user_xvfb" 2>/dev/null
  rm -rf "$sandbox"
}
trap finish EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

root="$sandbox/root"
mkdir -p "$root/scripts" "$root/build/dist" "$sandbox/bin"
cp "$source_root/scripts/run.sh" "$source_root/scripts/wine-env.sh" "$root/scripts/"
printf '#!/bin/sh\n' >"$root/scripts/setup.sh"
# The build's placeholder notice comes at each configuring, here two, among
# the rest of its error stream.
cat >"$root/scripts/build.sh" <<'BUILD'
#!/bin/sh
notice="-- The program carries placeholder web addresses (www.halcyra.example): set HALCYRA_WEBSITE_HOST"
echo "$notice" >&2
echo "[100%] Built target Halcyra"
echo "$notice" >&2
echo "a word from the compiler" >&2
BUILD
# Each Wine command notes its prefix and arguments; wineboot makes the prefix.
# The scripts' Wine is the recorder, through the variable that names it.
log="$sandbox/wine.log"
for command in wine wineserver; do
  printf '#!/bin/sh\necho "%s $WINEPREFIX $*" >>"%s"\n' "$command" "$log" >"$sandbox/bin/$command"
done
printf '[ "$1" = wineboot ] && mkdir -p "$WINEPREFIX" && touch "$WINEPREFIX/system.reg"\nexit 0\n' \
  >>"$sandbox/bin/wine"
chmod +x "$root/scripts/"*.sh "$sandbox/bin/"*

# Runs run.sh as a user does, with none of the settings the tests' own runs
# export, with the DISPLAY given (none when empty) and, when given, the
# HALCYRA_NO_WINDOW_MANAGER; its output in $out, its error stream in $err.
run() {
  rm -f "$log"
  local user=(env -u DISPLAY -u HALCYRA_NO_WINDOW_MANAGER -u HALCYRA_WINEPREFIX -u HALCYRA_DPI
    PATH="$sandbox/bin:$PATH" HALCYRA_WINE="$sandbox/bin/wine")
  [ -n "$1" ] && user+=(DISPLAY="$1")
  [ -n "${2:-}" ] && user+=(HALCYRA_NO_WINDOW_MANAGER="$2")
  out="$("${user[@]}" bash "$root/scripts/run.sh" 2>"$sandbox/err")" || fail "run.sh failed: $(cat "$sandbox/err")"
  err="$(cat "$sandbox/err")"
  # The program starts in the background; its recorder may write late.
  for _ in $(seq 1 50); do
    grep -q 'Halcyra.exe' "$log" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "run.sh started no program: $out $err"
}

run ""
started_xvfb="$(sed -n 's/.*(Xvfb, pid \([0-9]*\)).*/\1/p' <<<"$out")"
[ -n "$started_xvfb" ] || fail "no virtual display was started: $out"
grep -qx "wine $root/build/wineprefix-unmanaged Halcyra.exe" "$log" ||
  fail "on its own display the program started elsewhere: $(cat "$log")"
grep -q "^wine $root/build/wineprefix-unmanaged reg add .*X11 Driver.* /v Managed /d N" "$log" ||
  fail "the unmanaged prefix was not set up: $(cat "$log")"
grep -qF "Making the Wine prefix $root/build/wineprefix-unmanaged" <<<"$err" ||
  fail "run.sh made the prefix without a word: $out $err"
[ "$(grep -c placeholder <<<"$out$err")" -eq 1 ] || fail "the placeholders were not said once: $out $err"
grep -qx "Note: the program carries placeholder web addresses (www.halcyra.example): set HALCYRA_WEBSITE_HOST." \
  <<<"$out" || fail "the placeholders were not said as a note: $out"
grep -qx "a word from the compiler" <<<"$err" || fail "the build's error stream was lost: $err"

# A display of the user's, whose root window names, in turn: no window
# manager's window, one that is gone, and a window that names itself too, as a
# running window manager's does (faked with the root window itself; the
# server keeps the root window's properties with no client left).
halcyra_start_x_server 90 190 Xvfb -noreset -nolisten tcp || fail "no Xvfb for the user's display"
user_xvfb="$halcyra_x_pid"
display="$halcyra_x_display"
root_window="$(DISPLAY="$display" xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')"
name_on_root() {
  if [ "$1" = none ]; then
    DISPLAY="$display" xprop -root -remove _NET_SUPPORTING_WM_CHECK 2>/dev/null
  else
    DISPLAY="$display" xprop -root -f _NET_SUPPORTING_WM_CHECK 32x -set _NET_SUPPORTING_WM_CHECK "$1"
  fi
}
# Root window names | HALCYRA_NO_WINDOW_MANAGER | prefix
cases=(
  "none||wineprefix-unmanaged"
  "0x1fffff01||wineprefix-unmanaged"
  "$root_window||wineprefix"
  "$root_window|1|wineprefix-unmanaged"
  "none|0|wineprefix"
)
for case in "${cases[@]}"; do
  IFS='|' read -r named override prefix <<<"$case"
  name_on_root "$named"
  run "$display" "$override"
  grep -qx "wine $root/build/$prefix Halcyra.exe" "$log" ||
    fail "($case) the program started elsewhere: $(cat "$log")"
  if [ "$prefix" = wineprefix ]; then
    ! grep -q "Managed" "$log" || fail "($case) the prefix was made unmanaged: $(cat "$log")"
  fi
  # What it found out is said; what it was told is not.
  said_none=0
  grep -qF "No window manager runs on $display" <<<"$out" && said_none=1
  expected=0
  [ -z "$override" ] && [ "$prefix" = wineprefix-unmanaged ] && expected=1
  [ "$said_none" -eq "$expected" ] || fail "($case) run.sh said of the window manager: $out"
  # How to stop it, as a command that reaches the copy in that prefix.
  grep -qF "WINEPREFIX=$root/build/$prefix WINEDEBUG=-all $sandbox/bin/wine $root/build/dist/Halcyra.exe --exit" \
    <<<"$out" || fail "($case) run.sh does not say how to stop the program: $out"
done
# A prefix made once is only used after.
! grep -q "Making the Wine prefix" <<<"$err" || fail "a made prefix was made again: $err"
echo "run.sh chooses its prefix by its display and its window manager"

# Wine's own loader where the package has it, so that no notice of the
# wrapper's comes before the program's output; and every Wine program of
# the scripts and test runners goes through that choice.
chosen="$(env -u HALCYRA_WINE bash -c "source '$source_root/scripts/wine-env.sh'; echo \"\$halcyra_wine\"")"
expected=wine
[ -x /usr/lib/wine/wine64 ] && expected=/usr/lib/wine/wine64
[ "$chosen" = "$expected" ] || fail "the scripts run Wine as '$chosen', not '$expected'"
by_name=""
for script in "$source_root"/scripts/*.sh "$source_root"/tests/release/*.sh "$source_root"/bench/*/*.sh; do
  # setup.sh names the packages.
  [ "$(basename "$script")" = setup.sh ] && continue
  # What halcyra_wine runs, directly or as a step of making the prefix.
  calls="$(sed -e '/^[[:space:]]*#/d' -e 's/"\$halcyra_wine" [a-z]*//g' -e 's/halcyra_prefix_step [0-9]* [a-z]*//g' "$script" |
    grep -nE '(^|[^[:alnum:]_/="-])(wine|winepath|wineboot)([[:space:]]|$)' || true)"
  [ -z "$calls" ] || by_name+=" ${script#"$source_root"/}: $calls"
done
[ -z "$by_name" ] || fail "Wine called by name, not through halcyra_wine: $by_name"
echo "the scripts run Wine's own loader"
