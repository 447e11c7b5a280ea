#!/usr/bin/env bash
# Writes the winget manifests of a release, in the multi-file form that the
# community repository takes (version, installer and default locale):
#   winget-manifests.sh VERSION INSTALLER.exe PORTABLE.zip OUT_DIR
# The download addresses are HALCYRA_RELEASE_ADDRESS with the file names
# after it. Its default is a placeholder on the reserved .example domain, as
# the program's own web addresses are until a packager sets them.
set -euo pipefail
[ $# -eq 4 ] || { echo "usage: winget-manifests.sh VERSION INSTALLER.exe PORTABLE.zip OUT_DIR" >&2; exit 2; }
version="$1"
installer="$2"
archive="$3"
out="$4"
release_address="${HALCYRA_RELEASE_ADDRESS:-https://www.halcyra.example/releases/$version}"

identifier="Stillwave.Halcyra"
manifest_version="1.10.0"
schema="https://aka.ms/winget-manifest"
# The name of the installer's Add/Remove Programs entry, by which winget
# finds what it installed.
product_code="Halcyra"
sum() { sha256sum "$1" | cut -d' ' -f1 | tr 'a-f' 'A-F'; }

rm -rf "$out"
mkdir -p "$out"
cat >"$out/$identifier.yaml" <<EOF
# yaml-language-server: \$schema=$schema.version.$manifest_version.schema.json
PackageIdentifier: $identifier
PackageVersion: $version
DefaultLocale: en-US
ManifestType: version
ManifestVersion: $manifest_version
EOF

cat >"$out/$identifier.installer.yaml" <<EOF
# yaml-language-server: \$schema=$schema.installer.$manifest_version.schema.json
PackageIdentifier: $identifier
PackageVersion: $version
MinimumOSVersion: 10.0.18362.0
Installers:
  - Architecture: x64
    InstallerType: nullsoft
    Scope: machine
    InstallerUrl: $release_address/$(basename "$installer")
    InstallerSha256: $(sum "$installer")
    InstallerSwitches:
      Silent: /S
      SilentWithProgress: /S
    UpgradeBehavior: install
    ProductCode: $product_code
  - Architecture: x64
    InstallerType: zip
    NestedInstallerType: portable
    NestedInstallerFiles:
      - RelativeFilePath: Halcyra.exe
        PortableCommandAlias: halcyra
    InstallerUrl: $release_address/$(basename "$archive")
    InstallerSha256: $(sum "$archive")
ManifestType: installer
ManifestVersion: $manifest_version
EOF

cat >"$out/$identifier.locale.en-US.yaml" <<EOF
# yaml-language-server: \$schema=$schema.defaultLocale.$manifest_version.schema.json
PackageIdentifier: $identifier
PackageVersion: $version
PackageLocale: en-US
Publisher: Stillwave
PackageName: Halcyra
License: Proprietary
ShortDescription: A breathing pacer in the notification area that helps you slow and deepen your breathing.
Tags:
  - breathing
  - relaxation
  - tray
ManifestType: defaultLocale
ManifestVersion: $manifest_version
EOF
