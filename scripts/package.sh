#!/usr/bin/env bash
# Packs the program as built into its three release forms:
#   package.sh DIST_DIR OUT_DIR
# DIST_DIR is the installed layout (build/dist); OUT_DIR receives the
# installer, the portable zip (the same layout), the MSI for managed machines
# (the same files again, see installer/Halcyra.wxs), the program's debugging
# information as a file of its own, for reading crash reports, SHA256SUMS
# with its notes, and the winget manifests. When HALCYRA_SIGN_PFX names a
# certificate (see sign.sh), the program, the uninstaller, the installer and
# the MSI are signed with it; without one they are not, and the notes say so. Only
# the shipped files travel: settings files written beside
# the pacers by a run stay out, and the shipped program is stripped, naming
# its debugging information's file through a debug link.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
[ $# -eq 2 ] || { echo "usage: package.sh DIST_DIR OUT_DIR" >&2; exit 2; }
dist="$(cd "$1" && pwd)"
mkdir -p "$2"
out="$(cd "$2" && pwd)"

version="$(sed -n 's/^project(Halcyra VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
[ -n "$version" ] || { echo "no version in CMakeLists.txt" >&2; exit 1; }
icon="$root/build/win/resources/icon/halcyra.ico"
for needed in "$dist/Halcyra.exe" "$dist/Pacers/long blue bar.aad" "$icon"; do
  [ -f "$needed" ] || { echo "missing $needed: build first" >&2; exit 1; }
done

work="$out/.work"
rm -rf "$work"
mkdir -p "$work/layout/Pacers"
debug_info="Halcyra-$version.debug"
rm -f "$out/$debug_info"
x86_64-w64-mingw32-objdump -h "$dist/Halcyra.exe" | grep -q ' \.debug_info ' ||
  { echo "$dist/Halcyra.exe carries no debugging information: build it as RelWithDebInfo" >&2; exit 1; }
x86_64-w64-mingw32-objcopy --only-keep-debug "$dist/Halcyra.exe" "$out/$debug_info"
chmod 644 "$out/$debug_info"
x86_64-w64-mingw32-strip --strip-debug -o "$work/layout/Halcyra.exe" "$dist/Halcyra.exe"
# The link names the file and carries its CRC, so a debugger takes only the
# information of this very build.
x86_64-w64-mingw32-objcopy --add-gnu-debuglink="$out/$debug_info" "$work/layout/Halcyra.exe"
signing=()
if [ -n "${HALCYRA_SIGN_PFX:-}" ]; then
  # Signed last, once nothing else changes the file.
  "$root/scripts/sign.sh" "$work/layout/Halcyra.exe"
  signing=(-DSIGN_SCRIPT="$root/scripts/sign.sh")
fi
(cd "$dist/Pacers" && cp -- *.aad thumb_*.bmp "$work/layout/Pacers/")

# The installer's own list of the pacers it installs and removes.
{
  echo '!macro InstallShippedPacers'
  for file in "$work/layout/Pacers/"*; do echo "  File \"$file\""; done
  echo '!macroend'
  echo '!macro RemoveShippedPacers'
  for file in "$work/layout/Pacers/"*; do echo "  Delete \"\$INSTDIR\\Pacers\\$(basename "$file")\""; done
  echo '!macroend'
} >"$work/shipped-files.nsh"

installer="Halcyra-$version-setup.exe"
archive="Halcyra-$version-portable.zip"
msi="Halcyra-$version-x64.msi"
rm -f "$out/$installer" "$out/$archive" "$out/$msi" "$out/SHA256SUMS" "$out/SHA256SUMS.notes"
timeout 300 makensis -V2 -DVERSION="$version" -DDIST_DIR="$work/layout" -DFILE_LIST="$work/shipped-files.nsh" \
  -DICON="$icon" -DOUT_FILE="$out/$installer" "${signing[@]}" "$root/installer/Halcyra.nsi" >/dev/null
# Fixed times and no extra fields: the same build packs to the same bytes.
find "$work/layout" -exec touch -h -d "@${SOURCE_DATE_EPOCH:-0}" {} +
(cd "$work/layout" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort | timeout 300 zip -q -X -D -9 "$out/$archive" -@)
"$root/installer/build-msi.sh" "$version" "$work/layout" "$icon" "$out/$msi"
[ -z "${HALCYRA_SIGN_PFX:-}" ] || "$root/scripts/sign.sh" "$out/$msi"
(cd "$out" && sha256sum "$installer" "$archive" "$msi" "$debug_info" >SHA256SUMS)
{
  if [ -n "${HALCYRA_SIGN_PFX:-}" ]; then
    # The password is read from its file by openssl, never from its command line.
    signer="$(openssl pkcs12 -in "$HALCYRA_SIGN_PFX" -passin "file:$HALCYRA_SIGN_PASSWORD_FILE" -nokeys -clcerts |
      openssl x509 -noout -subject -fingerprint -sha256 -nameopt oneline | tr '\n' ' ')"
    echo "Signed with Authenticode: Halcyra.exe (in the installer, the zip and the MSI), its uninstaller, $installer and $msi."
    echo "Signer: $signer"
  else
    echo "Unsigned: no code-signing certificate was given, so Windows may warn before running $installer or $msi."
  fi
} >"$out/SHA256SUMS.notes"

"$root/scripts/winget-manifests.sh" "$version" "$out/$installer" "$out/$archive" "$out/winget"
rm -rf "$work"
