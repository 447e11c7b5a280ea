#!/usr/bin/env bash
# Builds the program and packs the release into build/release: the Windows
# installer, the portable zip, the program's debugging information and their
# SHA-256 sums.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$root/scripts/setup.sh"
"$root/scripts/build.sh" --program
"$root/scripts/package.sh" "$root/build/dist" "$root/build/release"
cd "$root/build/release"
stat -c '%s bytes  %n' -- *.exe *.zip *.debug
cat SHA256SUMS
