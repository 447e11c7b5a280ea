#!/usr/bin/env bash
# Signs a Windows program or installer package in place with Authenticode:
#   sign.sh FILE.exe|FILE.msi
# with the certificate the environment names: HALCYRA_SIGN_PFX (a PFX file),
# HALCYRA_SIGN_PASSWORD_FILE (its password, alone in a file) and, optionally,
# HALCYRA_SIGN_TIMESTAMP_URL (an RFC 3161 time-stamping service). The password
# is read from its file by osslsigncode itself, so it is never on a command
# line that another user's ps shows, nor in anything printed here.
# NSIS runs this on the uninstaller it writes, so it needs no other argument.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: sign.sh FILE.exe|FILE.msi" >&2; exit 2; }
file="$1"
: "${HALCYRA_SIGN_PFX:?names no certificate}"
: "${HALCYRA_SIGN_PASSWORD_FILE:?names no password file}"
[ -f "$HALCYRA_SIGN_PFX" ] || { echo "sign.sh: no certificate file $HALCYRA_SIGN_PFX" >&2; exit 1; }
[ -f "$HALCYRA_SIGN_PASSWORD_FILE" ] || { echo "sign.sh: no password file $HALCYRA_SIGN_PASSWORD_FILE" >&2; exit 1; }

timestamp=()
[ -z "${HALCYRA_SIGN_TIMESTAMP_URL:-}" ] || timestamp=(-ts "$HALCYRA_SIGN_TIMESTAMP_URL")
signed="$file.signed"
rm -f "$signed"
# osslsigncode writes a new file; what it prints names no secret, but it stays
# out of logs all the same unless signing fails.
if ! messages="$(timeout 300 osslsigncode sign -pkcs12 "$HALCYRA_SIGN_PFX" -readpass "$HALCYRA_SIGN_PASSWORD_FILE" \
  -h sha256 -n Halcyra "${timestamp[@]}" -in "$file" -out "$signed" 2>&1)"; then
  rm -f "$signed"
  echo "sign.sh: could not sign $file:" >&2
  echo "$messages" >&2
  exit 1
fi
mv -f "$signed" "$file"
