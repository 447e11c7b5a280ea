#!/usr/bin/env bash
# The MSI check: packs the built program and, in a Wine prefix made afresh
# for it (as a managed machine receives the MSI) and on a display of its own,
# installs the MSI silently, starts the installed program from its
# Start-menu shortcut's target, upgrades it with a newer version's MSI, which
# replaces it, and removes it; the user's settings stay.
#   msi-check.sh PROBE.exe DIST_DIR WORK_DIR
set -euo pipefail
probe="$1"
dist="$2"
work="$3"
check_name="MSI check" check_prefix=wineprefix-msi check_timeout=120
source "$(dirname "${BASH_SOURCE[0]}")/check-support.sh"
msiexec() {
  wine_bounded msiexec "$@" /qn /l*v "$(winepath_of "$work/msiexec.log")" || {
    iconv -f utf-16 -t utf-8 "$work/msiexec.log" 2>/dev/null | tail -20 >&2
    fail "msiexec $* failed"
  }
}
winepath_of() { echo "Z:${1//\//\\}"; }
# The products installed, as "ProductCode DisplayVersion" lines.
installed_products() {
  wine_bounded reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r' |
    awk '/^HKEY.*\\\{/ { code = $0; sub(/.*\\/, "", code) } /DisplayName.*Halcyra$/ { name = code }
         /DisplayVersion/ && code == name { print code, $3 }'
}

program_files="$WINEPREFIX/drive_c/Program Files/Halcyra"
program_files_win='C:\Program Files\Halcyra'
settings_key='HKLM\SOFTWARE\Stillwave\Halcyra 3.0.5'

step "packing"
rm -rf "$work"
mkdir -p "$work"
"$root/scripts/package.sh" "$dist" "$work/packages" >/dev/null
msi="$(ls "$work/packages/"*-x64.msi)"
(cd "$work/packages" && sha256sum --quiet -c SHA256SUMS) || fail "the sums do not match the packages"
shipped="$work/shipped"
unzip -q "$work/packages/"*-portable.zip -d "$shipped"
mapfile -t shipped_files < <(cd "$shipped" && find . -type f -printf '%P\n' | LC_ALL=C sort)
# The next version's MSI, from the same files.
newer="$work/Halcyra-99.0.0-x64.msi"
"$root/installer/build-msi.sh" 99.0.0 "$shipped" "$root/build/win/resources/icon/halcyra.ico" "$newer"

step "making a fresh prefix"
timeout 30 wineserver -k >/dev/null 2>&1 || true
rm -rf "$WINEPREFIX"
halcyra_ensure_prefix
halcyra_ensure_display
halcyra_start_wine_session
wine_bounded winecfg -v win10 >/dev/null 2>&1 || fail "could not make the prefix report Windows 10"

step "installing silently"
msiexec /i "$(winepath_of "$msi")"
holds_shipped_files "$program_files" || fail "the install is incomplete"
mapfile -t products < <(installed_products)
[ "${#products[@]}" -eq 1 ] && [ "${products[0]#* }" = 3.0.5 ] || fail "the uninstall entries are: ${products[*]}"
first_product="${products[0]% *}"
# Wine puts a per-machine shortcut into the user's Start menu; Windows into
# the one of all users.
shortcut="$(find "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" \
  "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs" \
  -maxdepth 1 -name Halcyra.lnk | head -n 1)"
[ -n "$shortcut" ] || fail "no Start-menu shortcut"
target="$(wine_bounded "$probe" shortcut-target "$(winepath_of "$shortcut")" | tr -d '\r')"
[ "$target" = "$program_files_win\\Halcyra.exe" ] || fail "the shortcut leads to '$target'"

step "starting the installed program"
(cd / && exec "$halcyra_wine" "$target" </dev/null >/dev/null 2>&1) &
program=$!
wine_bounded "$probe" playing 30 || fail "the installed program does not play"
wine_bounded "$probe" exit 20 || fail "the program did not exit"
wait_for_end "$program"
wine_bounded reg query "$settings_key" /v Opacity >/dev/null 2>&1 || fail "the program wrote no settings"
[ -f "$program_files/Pacers/long blue bar.ini" ] || fail "the program wrote no pacer settings"

step "upgrading to a newer version"
msiexec /i "$(winepath_of "$newer")"
mapfile -t products < <(installed_products)
[ "${#products[@]}" -eq 1 ] && [ "${products[0]#* }" = 99.0.0 ] || fail "after the upgrade the entries are: ${products[*]}"
[ "${products[0]% *}" != "$first_product" ] || fail "the newer version has the older one's ProductCode"
holds_shipped_files "$program_files" || fail "the upgrade left missing files"
[ -f "$program_files/Pacers/long blue bar.ini" ] || fail "the upgrade lost the pacer settings"

step "removing"
msiexec /x "$(winepath_of "$newer")"
[ -z "$(installed_products)" ] || fail "the removal left the uninstall entry"
for file in "${shipped_files[@]}"; do
  [ ! -e "$program_files/$file" ] || fail "the removal left $file"
done
[ ! -e "$shortcut" ] || fail "the removal left the shortcut"
[ -f "$program_files/Pacers/long blue bar.ini" ] || fail "the removal took the pacer settings"
wine_bounded reg query "$settings_key" /v Opacity >/dev/null 2>&1 || fail "the removal took the settings"
echo "MSI check passed"
