#!/bin/sh
# Works the aadtool commands end to end on two tiny frames drawn with
# ImageMagick: pack, then read the pacer back with info, expand and sheet.
# Usage: commands-test.sh AADTOOL WORKDIR
set -eu
tool=$1
work=$2
skip=77

command -v convert >/dev/null 2>&1 || { echo "ImageMagick's convert is missing"; exit $skip; }
rm -rf "$work"
mkdir -p "$work"
cd "$work"

fail() { echo "FAIL: $*"; exit 1; }
run() { timeout 20 "$tool" "$@"; }
hex() { od -An -tx1 -v "$1" | tr -d ' \n'; }

# Frame 0: red at half alpha with one opaque blue pixel; frame 1: transparent
# with one opaque green pixel, so frame 1 shows what frame 0 left under it.
convert -size 4x3 xc:'rgba(255,0,0,0.5)' -fill 'rgba(0,0,255,1)' -draw 'point 1,1' f0.png
convert -size 4x3 xc:none -fill 'rgba(0,255,0,1)' -draw 'point 2,2' f1.png
convert -size 5x3 xc:red wide.png

run pack p.aad f0.png f1.png || fail "pack"
[ "$(run info p.aad)" = "result=1 width=4 height=3 frames=2" ] || fail "info: $(run info p.aad)"

[ "$(run expand p.aad out.bin)" = "result=1" ] || fail "expand"
half_red=00008080
blue=ff0000ff
green=00ff00ff
clear=00000000
frame0="$half_red$half_red$half_red$half_red$half_red$blue$half_red$half_red$half_red$half_red$half_red$half_red"
frame1="$clear$clear$clear$clear$clear$clear$clear$clear$clear$clear$green$clear"
[ "$(hex out.bin)" = "$frame0$frame1" ] || fail "expand wrote $(hex out.bin)"

run sheet p.aad sheet.png || fail "sheet"
[ "$(identify -format %wx%h sheet.png)" = "8x3" ] || fail "sheet size"
[ "$(convert sheet.png -format '%[pixel:p{1,1}]' info:)" = "srgb(0,0,255)" ] || fail "sheet pixel"

# Failures: the engine's result and exit 1; usage errors exit 2.
# Runs the tool keeping its output in $out and its exit status in $status.
capture() {
  status=0
  out=$(run "$@" 2>err.txt) || status=$?
}
expect() { # STATUS OUTPUT WHAT
  if [ "$status" -ne "$1" ] || [ "$out" != "$2" ]; then fail "$3: '$out' ($status)"; fi
}
capture info missing.aad
expect 1 "result=3000 width=0 height=0 frames=0" "missing file"
capture info f0.png
expect 1 "result=4 width=0 height=0 frames=0" "not a pacer"
capture pack bad.aad f0.png wide.png
expect 1 "" "frames of two sizes"
[ ! -e bad.aad ] || fail "frames of two sizes wrote a file"

# Hostile input: 1 000 empty records of a 4096 x 4096 pacer, 12 KB of file.
printf 'Anim\000\000\000\001\000\000\020\000\000\000\020\000\000\000\003\350' >large.aad
printf '\000Frm\000\000\000\001\000\000\000\000' >record.bin
for doubling in 1 2 3 4 5 6 7 8 9 10; do cat record.bin record.bin >records.bin && mv records.bin record.bin; done
cat record.bin >>large.aad
[ "$(run info large.aad)" = "result=1 width=4096 height=4096 frames=1000" ] || fail "info large"
capture sheet large.aad large.png
expect 1 "" "a sheet of 50 GB"
grep -q 'cannot be drawn as one picture' err.txt || fail "sheet of 50 GB: $(cat err.txt)"
capture expand large.aad large.bin
expect 1 "result=1" "an expansion of 64 GiB"
grep -q 'give --any-size' err.txt || fail "expansion of 64 GiB: $(cat err.txt)"
[ ! -s large.bin ] || fail "an expansion of 64 GiB wrote its file"
[ "$(run expand --any-size p.aad any.bin)" = "result=1" ] && cmp -s out.bin any.bin || fail "expand --any-size"

# What is no regular file is refused before it is opened: a FIFO would wait
# for a writer for ever, a pipe reads as 0 bytes long.
mkfifo fifo.aad
for command in "info fifo.aad" "expand fifo.aad x.bin" "sheet fifo.aad x.png"; do
  # shellcheck disable=SC2086 # the words are the arguments
  capture $command
  expect 1 "" "$command"
  grep -q 'not a regular file' err.txt || fail "$command: $(cat err.txt)"
done
capture info .
expect 1 "" "a folder"

for usage in "" "info" "expand p.aad" "pack p.aad" "sheet p.aad" "unpack p.aad x"; do
  # shellcheck disable=SC2086 # the words are the arguments
  capture $usage
  expect 2 "" "usage '$usage'"
  grep -q '^usage: aadtool' err.txt || fail "usage '$usage' printed no usage line"
done
echo "aadtool commands: all passed"
