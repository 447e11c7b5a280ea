#!/usr/bin/env bash
# Builds the program and packs the release into build/release: the Windows
# installer, the portable zip, the MSI, the program's debugging information, their
# SHA-256 sums with notes and the winget manifests. Signed when
# HALCYRA_SIGN_PFX and HALCYRA_SIGN_PASSWORD_FILE name a certificate and its
# password (see scripts/sign.sh); HALCYRA_RELEASE_ADDRESS is where the files
# will be downloaded from (see scripts/winget-manifests.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$root/scripts/setup.sh"
"$root/scripts/build.sh" --program
"$root/scripts/package.sh" "$root/build/dist" "$root/build/release"
cd "$root/build/release"
stat -c '%s bytes  %n' -- *.exe *.zip *.msi *.debug winget/*
cat SHA256SUMS
head -n 1 SHA256SUMS.notes
case "${HALCYRA_RELEASE_ADDRESS:-.example}" in
  *.example*) echo "The winget manifests carry a placeholder download address: set HALCYRA_RELEASE_ADDRESS for a release" ;;
esac
