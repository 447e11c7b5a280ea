#!/usr/bin/env bash
# Which prefix scripts/run.sh starts the program in: on a virtual display of
# its own (no DISPLAY given), the unmanaged-window prefix; on the user's own
# display, the normal one. run.sh runs from a copy of the scripts with the
# set-up, the build and Wine's commands replaced by recorders, so nothing is
# built and no Wine runs; the virtual display is a real Xvfb, stopped here.
#   run-display-test.sh
set -euo pipefail
source_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
sandbox="$(mktemp -d)"
started_xvfb=""
finish() {
  [ -n "$started_xvfb" ] && kill "$started_xvfb" 2>/dev/null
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
for step in setup.sh build.sh; do printf '#!/bin/sh\n' >"$root/scripts/$step"; done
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
# export, and with the DISPLAY given (none when empty); its output in $out.
run() {
  rm -f "$log"
  local user=(env -u DISPLAY -u HALCYRA_NO_WINDOW_MANAGER -u HALCYRA_WINEPREFIX -u HALCYRA_DPI
    PATH="$sandbox/bin:$PATH" HALCYRA_WINE="$sandbox/bin/wine")
  [ -n "$1" ] && user+=(DISPLAY="$1")
  out="$("${user[@]}" bash "$root/scripts/run.sh" 2>&1)"
  # The program starts in the background; its recorder may write late.
  for _ in $(seq 1 50); do
    grep -q 'Halcyra.exe' "$log" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "run.sh started no program: $out"
}

run ""
started_xvfb="$(sed -n 's/.*(Xvfb, pid \([0-9]*\)).*/\1/p' <<<"$out")"
[ -n "$started_xvfb" ] || fail "no virtual display was started: $out"
grep -qx "wine $root/build/wineprefix-unmanaged Halcyra.exe" "$log" ||
  fail "on its own display the program started elsewhere: $(cat "$log")"
grep -q "^wine $root/build/wineprefix-unmanaged reg add .*X11 Driver.* /v Managed /d N" "$log" ||
  fail "the unmanaged prefix was not set up: $(cat "$log")"

run ":4711"
grep -qx "wine $root/build/wineprefix Halcyra.exe" "$log" ||
  fail "on the user's display the program started elsewhere: $(cat "$log")"
! grep -q "Managed" "$log" || fail "the user's prefix was made unmanaged: $(cat "$log")"
# How to stop it, as a command that reaches the copy in that prefix.
grep -qF "WINEPREFIX=$root/build/wineprefix WINEDEBUG=-all $sandbox/bin/wine $root/build/dist/Halcyra.exe --exit" \
  <<<"$out" || fail "on the user's display run.sh does not say how to stop the program: $out"
echo "run.sh chooses its prefix by its display"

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
