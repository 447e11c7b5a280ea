#!/usr/bin/env bash
# The release check: packs the built program, unsigned and then signed with a
# throwaway certificate whose signatures it verifies, reads the winget
# manifests, matches its debug link to the packed debugging information,
# then, in a Wine prefix and on a display
# of its own, is refused by a Windows older than 10 version 1903, installs
# it silently, starts it from its Start-menu shortcut's target and sees it
# play with its tray icon, is refused while it
# runs, upgrades it in place, uninstalls it (the user's settings stay), runs
# the portable zip unpacked elsewhere, crashes the program's test build there
# and reads its crash report, which the next start tells of, and at last
# uninstalls once more with the settings, as a user may ask.
#   release-check.sh PROBE.exe DIST_DIR WORK_DIR CRASHING_TEST_BUILD.exe
set -euo pipefail
probe="$1"
dist="$2"
work="$3"
crashing_build="$4"
# Its prefix is made once and reused; every run first clears what an earlier
# one left.
check_name="release check" check_prefix=wineprefix-release check_timeout=60
source "$(dirname "${BASH_SOURCE[0]}")/check-support.sh"
reg_has() { wine_bounded reg query "$1" /v "$2" >/dev/null 2>&1; }
reg_forget() { wine_bounded reg delete "$@" /f >/dev/null 2>&1 || true; }

program_files="$WINEPREFIX/drive_c/Program Files/Halcyra"
program_files_win='C:\Program Files\Halcyra'
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Halcyra.lnk"
shortcut_win='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Halcyra.lnk'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Halcyra'
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
settings_key='HKLM\SOFTWARE\Stillwave\Halcyra 3.0.5'
crash_dumps="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Halcyra/CrashDumps"

step "packing unsigned"
rm -rf "$work"
mkdir -p "$work"
"$root/scripts/package.sh" "$dist" "$work/unsigned"
grep -q '^Unsigned: ' "$work/unsigned/SHA256SUMS.notes" || fail "the unsigned packages' notes do not say so"
if osslsigncode verify -in "$(ls "$work/unsigned/"*-setup.exe)" >/dev/null 2>&1; then
  fail "the installer packed without a certificate carries a signature"
fi

# A root of our own and a code-signing certificate it issued; the password
# is read by the tools from its file.
step "making a throwaway code-signing certificate"
signing="$work/signing"
mkdir -p "$signing"
make_certificate() (
  cd "$signing"
  openssl req -x509 -newkey rsa:2048 -nodes -keyout root.key -out root.pem -days 2 -subj "/CN=Halcyra Test Root" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign"
  openssl req -newkey rsa:2048 -nodes -keyout signer.key -out signer.csr -subj "/CN=Halcyra Test Signer"
  printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=codeSigning\n' >signer.ext
  openssl x509 -req -in signer.csr -CA root.pem -CAkey root.key -CAcreateserial -out signer.pem -days 2 \
    -extfile signer.ext
  head -c 24 /dev/urandom | base64 | tr -d '\n' >password
  openssl pkcs12 -export -inkey signer.key -in signer.pem -out signer.pfx -passout file:password
)
make_certificate >"$signing/openssl.log" 2>&1 || { cat "$signing/openssl.log" >&2; fail "could not make a certificate"; }

step "packing signed"
# While packing runs, every command line on the machine is looked at for the
# password, which the looking takes from its file so as not to show it itself.
HALCYRA_SIGN_PFX="$signing/signer.pfx" HALCYRA_SIGN_PASSWORD_FILE="$signing/password" \
  "$root/scripts/package.sh" "$dist" "$work/packages" >"$work/packing.log" 2>&1 &
packing=$!
seen_on_a_command_line=no
while kill -0 "$packing" 2>/dev/null; do
  if ps -eo args= | grep -qFf "$signing/password"; then seen_on_a_command_line=yes; fi
done
wait "$packing" || { cat "$work/packing.log" >&2; fail "packing with a certificate failed"; }
[ "$seen_on_a_command_line" = no ] || fail "the signing password was on a command line"
if grep -rqFf "$signing/password" "$work/packing.log" "$work/packages"; then fail "the signing password was written out"; fi
grep -q '^Signed with Authenticode' "$work/packages/SHA256SUMS.notes" || fail "the signed packages' notes do not say so"

# Each signed file verifies against the throwaway root, and a copy changed
# after signing does not.
verify_signed() {
  osslsigncode verify -CAfile "$signing/root.pem" -in "$1" >"$work/verify.log" 2>&1 ||
    { cat "$work/verify.log" >&2; fail "$1 does not verify"; }
  grep -q 'Subject: /CN=Halcyra Test Signer' "$work/verify.log" || fail "$1 is not signed by the test certificate"
  local changed="$work/changed-$(basename "$1")"
  cp "$1" "$changed"
  printf 'changed' | dd of="$changed" bs=1 seek=4096 conv=notrunc status=none
  if osslsigncode verify -CAfile "$signing/root.pem" -in "$changed" >/dev/null 2>&1; then
    fail "$1 still verifies when changed after signing"
  fi
  echo "verified: $(basename "$1")"
}
(cd "$work/packages" && sha256sum --quiet -c SHA256SUMS) || fail "the sums do not match the packages"
installer="$(ls "$work/packages/"*-setup.exe)"
archive="$(ls "$work/packages/"*-portable.zip)"
shipped="$work/shipped"
unzip -q "$archive" -d "$shipped"
verify_signed "$installer"
verify_signed "$(ls "$work/packages/"*-x64.msi)"
verify_signed "$shipped/Halcyra.exe"
mapfile -t shipped_files < <(unzip -Z1 "$archive" | grep -v '/$')
# The program and the shipped pacers with their thumbnails, and nothing a run
# wrote beside them.
for file in "${shipped_files[@]}"; do
  case "$file" in
    Halcyra.exe | Pacers/*.aad | Pacers/thumb_*.bmp) ;;
    *) fail "the packages carry $file" ;;
  esac
done
for file in Halcyra.exe "Pacers/long blue bar.aad"; do
  [ -f "$shipped/$file" ] || fail "the packages lack $file"
done

# The shipped program is stripped and names the file of its debugging
# information, beside the packages, with that file's CRC.
step "checking the debug link"
debug_info="$(ls "$work/packages/"*.debug)" || fail "the packages lack the program's debugging information"
grep -q " $(basename "$debug_info")\$" "$work/packages/SHA256SUMS" || fail "SHA256SUMS has no sum of $debug_info"
x86_64-w64-mingw32-objdump -h "$debug_info" | grep -q ' \.debug_info ' || fail "$debug_info holds no debugging information"
if x86_64-w64-mingw32-objdump -h "$shipped/Halcyra.exe" | grep -q ' \.debug_info '; then
  fail "the shipped program is not stripped"
fi
# The section: the file's name, ended by zeros up to a multiple of 4 bytes,
# then the file's CRC-32, little-endian; gzip's trailer carries the same CRC.
link="$work/debuglink"
# objcopy only warns of a section that is not there.
x86_64-w64-mingw32-objcopy --dump-section .gnu_debuglink="$link" "$shipped/Halcyra.exe" "$work/unused.exe" \
  2>/dev/null || true
[ -s "$link" ] || fail "the shipped program has no debug link"
linked_name="$(tr '\0' '\n' <"$link" | head -n 1)"
[ "$linked_name" = "$(basename "$debug_info")" ] || fail "the debug link names '$linked_name'"
linked_crc="$(tail -c 4 "$link" | od -An -tx1 | tr -d ' \n')"
file_crc="$(gzip -1 -c "$debug_info" | tail -c 8 | head -c 4 | od -An -tx1 | tr -d ' \n')"
[ "$linked_crc" = "$file_crc" ] || fail "the debug link's CRC $linked_crc is not that of $debug_info ($file_crc)"

step "preparing the prefix"
timeout 30 wineserver -k >/dev/null 2>&1 || true
halcyra_ensure_prefix
halcyra_ensure_display
halcyra_start_wine_session
rm -rf "$program_files" "$shortcut" "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Halcyra" \
  "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Halcyra"
reg_forget "$uninstall_key"
reg_forget "$settings_key"
reg_forget 'HKCU\SOFTWARE\Stillwave\Halcyra 3.0.5'
reg_forget "$run_key" /v Halcyra

step "refusing an older Windows"
wine_bounded winecfg -v win7 >/dev/null 2>&1 || fail "could not make the prefix report Windows 7"
(cd / && exec timeout --kill-after=5 60 "$halcyra_wine" "$installer" </dev/null >/dev/null 2>&1) &
refused=$!
message="$(wine_bounded "$probe" message 30 | tr -d '\r')" || fail "the installer showed no message on Windows 7"
echo "$message"
# Anything else it showed (its first page) ends with the prefix's session.
grep -qF "needs Windows 10 version 1903" <<<"$message" || fail "the refusal does not say what is needed: $message"
status=0
wait "$refused" || status=$?
wine_bounded winecfg -v win10 >/dev/null 2>&1 || fail "could not make the prefix report Windows 10 again"
[ "$status" -eq 4 ] || fail "the installer refused with status $status"
[ ! -e "$program_files" ] || fail "the refused installer installed something"

step "installing silently"
wine_bounded "$installer" /S || fail "the installer failed ($?)"
holds_shipped_files "$program_files" || fail "the install is incomplete"
[ -f "$program_files/Uninstall.exe" ] || fail "no uninstaller"
verify_signed "$program_files/Uninstall.exe"
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
reg_has "$uninstall_key" UninstallString || fail "no Add/Remove Programs entry"
wine_bounded reg query "$uninstall_key" /v DisplayVersion | grep -q '3\.0\.5' || fail "the entry names no version 3.0.5"
reg_has "$run_key" Halcyra || fail "no start-with-Windows entry"
for file in "$program_files_win\\Halcyra.exe" "$installer"; do
  version="$(wine_bounded "$probe" version "$file" | tr -d '\r')"
  for text in ProductName=Halcyra ProductVersion=3.0.5 FileVersion=3.0.5 'FileDescription=Halcyra'; do
    grep -q "^$text" <<<"$version" || fail "$file has no $text in its version: $version"
  done
done

step "reading the winget manifests"
program_version="$(wine_bounded "$probe" version "$program_files_win\\Halcyra.exe" | tr -d '\r' |
  sed -n 's/^ProductVersion=//p')"
python3 "$root/tests/release/check-winget.py" "$work/packages/winget" "$work/packages" "$program_version" ||
  fail "the winget manifests do not describe the release"

manifest="$(wine_bounded "$probe" manifest "$program_files_win\\Halcyra.exe" | tr -d '\r')"
for text in 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' 'level="asInvoker"' \
  'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"' '>PerMonitorV2, PerMonitor<' \
  '>UTF-8</activeCodePage>'; do
  grep -qF "$text" <<<"$manifest" || fail "the program's manifest lacks $text"
done
# Windows 10 alone: the program does not run on older ones.
[ "$(grep -c 'supportedOS' <<<"$manifest")" -eq 1 ] || fail "the program's manifest claims more than Windows 10"

step "starting from the shortcut's target"
target="$(wine_bounded "$probe" shortcut-target "$shortcut_win" | tr -d '\r')"
[ "$target" = "$program_files_win\\Halcyra.exe" ] || fail "the shortcut leads to '$target'"
(cd / && exec "$halcyra_wine" "$target" </dev/null >/dev/null 2>&1) &
program=$!
wine_bounded "$probe" playing 30 || fail "the installed program does not play"

step "refusing to install over the running program"
if wine_bounded "$installer" /S; then fail "the installer ran over the running program"; fi
wine_bounded "$probe" exit 20 || fail "the program did not exit"
wait_for_end "$program"
reg_has "$settings_key" Opacity || fail "the program wrote no settings"
[ -f "$program_files/Pacers/long blue bar.ini" ] || fail "the program wrote no pacer settings"

step "upgrading in place"
echo "an older program" >"$program_files/Halcyra.exe"
rm "$program_files/Pacers/thumb_teal circle.bmp"
wine_bounded "$installer" /S || fail "the upgrade failed ($?)"
holds_shipped_files "$program_files" || fail "the upgrade left old or missing files"
[ -f "$program_files/Pacers/long blue bar.ini" ] || fail "the upgrade lost the pacer settings"

# The uninstaller runs on from a copy of itself, so its work is waited for.
uninstall() {
  wine_bounded "$program_files_win\\Uninstall.exe" /S "$@" || fail "the uninstaller failed ($?)"
  for _ in $(seq 1 300); do
    [ ! -e "$program_files/Uninstall.exe" ] && ! reg_has "$uninstall_key" UninstallString && return 0
    sleep 0.2
  done
  fail "the uninstaller did not finish"
}

step "uninstalling"
uninstall
for file in "${shipped_files[@]}" Uninstall.exe; do
  [ ! -e "$program_files/$file" ] || fail "the uninstaller left $file"
done
[ ! -e "$shortcut" ] || fail "the uninstaller left the shortcut"
! reg_has "$uninstall_key" UninstallString || fail "the uninstaller left the Add/Remove Programs entry"
! reg_has "$run_key" Halcyra || fail "the uninstaller left the start-with-Windows entry"
reg_has "$settings_key" Opacity || fail "the uninstaller took the settings"
[ -f "$program_files/Pacers/long blue bar.ini" ] || fail "the uninstaller took the pacer settings"

step "running the portable zip"
unpacked="$work/unpacked anywhere/Halcyra"
mkdir -p "$unpacked"
unzip -q "$archive" -d "$unpacked"
(cd / && exec "$halcyra_wine" "$unpacked/Halcyra.exe" </dev/null >/dev/null 2>&1) &
program=$!
wine_bounded "$probe" playing 30 || fail "the unpacked program does not play"
wine_bounded "$probe" exit 20 || fail "the unpacked program did not exit"
wait_for_end "$program"

step "writing a crash report"
# A crash ends the program at once, with no debugger's dialog.
wine_bounded reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
mkdir -p "$crash_dumps"
# Five older reports, of which the oldest goes at the next start.
for day in 1 2 3 4 5; do echo "older report" >"$crash_dumps/Halcyra-3.0.4-2026010$day-120000.dmp"; done
cp "$crashing_build" "$unpacked/"
status=0
wine_bounded "$unpacked/$(basename "$crashing_build")" || status=$?
[ "$status" -ne 0 ] || fail "the test build did not crash"
mapfile -t reports < <(cd "$crash_dumps" && ls | grep -E '^Halcyra-3\.0\.5-20[0-9]{6}-[0-9]{6}\.dmp$')
[ "${#reports[@]}" -eq 1 ] || fail "the crash left ${#reports[@]} reports named as they should be: $(ls "$crash_dumps")"
report="$crash_dumps/${reports[0]}"
x86_64-w64-mingw32-objcopy --only-keep-debug "$crashing_build" "$work/crashing-build.debug"
"$root/scripts/read-crash.sh" "$report" "$work/crashing-build.debug" >"$work/crash-stack.txt" ||
  fail "read-crash.sh could not read $report"
cat "$work/crash-stack.txt"
grep -qE '^#0 +0x[0-9a-f]+ CrashOnPurpose at .*/src/crashreport/CrashReporterInstance\.cpp:[0-9]+$' \
  "$work/crash-stack.txt" || fail "the report's stack does not begin in the faulting function"
grep -qE '^#1 +0x[0-9a-f]+ CrashSoon at ' "$work/crash-stack.txt" || fail "the report's stack has not its caller"

step "telling of the crash at the next start"
(cd / && exec "$halcyra_wine" "$unpacked/Halcyra.exe" </dev/null >/dev/null 2>&1) &
program=$!
wine_bounded "$probe" playing 30 || fail "the program does not start after its crash"
[ "$(cat "$crash_dumps/last-told.txt" 2>/dev/null | tr -d '\r')" = "${reports[0]}" ] ||
  fail "the start did not tell of the report"
[ ! -e "$crash_dumps/Halcyra-3.0.4-20260101-120000.dmp" ] || fail "the start kept more than five reports"
[ "$(ls "$crash_dumps"/*.dmp | wc -l)" -eq 5 ] || fail "the start did not keep the newest five reports"
wine_bounded "$probe" exit 20 || fail "the program did not exit"
wait_for_end "$program"
rm -f "$unpacked/$(basename "$crashing_build")"

step "uninstalling with the settings, when asked"
wine_bounded "$installer" /S || fail "the installer failed ($?)"
uninstall /REMOVESETTINGS
# The folders go last, after the entry.
for _ in $(seq 1 100); do
  [ ! -e "$program_files" ] && break
  sleep 0.2
done
[ ! -e "$program_files" ] || fail "the uninstaller left $(find "$program_files" | head -3)"
! reg_has "$settings_key" Opacity || fail "the uninstaller left the settings it was asked to take"
echo "release check passed"
