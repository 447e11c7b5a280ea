#!/usr/bin/env bash
# Builds the MSI for managed machines from the program as it is laid out:
#   build-msi.sh VERSION LAYOUT_DIR ICON.ico OUT.msi
# LAYOUT_DIR holds Halcyra.exe and Pacers/ with the shipped pacers only. Each
# version gets a ProductCode of its own, derived from the version so that
# the same version always builds the same one.
set -euo pipefail
[ $# -eq 4 ] || { echo "usage: build-msi.sh VERSION LAYOUT_DIR ICON.ico OUT.msi" >&2; exit 2; }
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
version="$1"
layout="$(cd "$2" && pwd)"
icon="$3"
out="$4"
upgrade_code="$(sed -n 's/.*UpgradeCode="\([0-9A-F-]*\)".*/\1/p' "$here/Halcyra.wxs")"
[ -n "$upgrade_code" ] || { echo "build-msi.sh: Halcyra.wxs names no UpgradeCode" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# wixl takes sources relative to where it runs.
ln -s "$layout" "$work/layout"
cp "$icon" "$work/halcyra.ico"
python3 - "$upgrade_code" "$layout/Pacers" >"$work/pacers.wxs" <<'PYTHON'
import os
import sys
import uuid
from xml.sax.saxutils import quoteattr

upgrade_code, pacers = sys.argv[1:]
print('<?xml version="1.0" encoding="utf-8"?>')
print('<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">\n  <Fragment>')
print('    <ComponentGroup Id="ShippedPacers" Directory="PACERSDIR">')
# A component of its own for each file, whose id stays with the file's name
# from version to version.
for index, name in enumerate(sorted(os.listdir(pacers))):
    guid = str(uuid.uuid5(uuid.UUID(upgrade_code), "Pacers/" + name)).upper()
    print(f'      <Component Id="Pacer{index}" Guid="{guid}" Win64="yes">'
          f'<File Id="PacerFile{index}" Name={quoteattr(name)} Source={quoteattr("layout/Pacers/" + name)} '
          'KeyPath="yes"/></Component>')
print("    </ComponentGroup>\n  </Fragment>\n</Wix>")
PYTHON
product_code="$(python3 -c 'import sys, uuid; print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' \
  "$upgrade_code" "$version")"
rm -f "$out"
# wixl warns through GLib about what it does not use; its errors end it.
(cd "$work" && timeout 300 wixl -a x64 -D Version="$version" -D ProductCode="$product_code" -D DistDir=layout \
  -D Icon=halcyra.ico -o "$work/out.msi" "$here/Halcyra.wxs" pacers.wxs 2>"$work/wixl.log") ||
  { cat "$work/wixl.log" >&2; exit 1; }
mv "$work/out.msi" "$out"
