#!/bin/sh
# The product addresses as configure writes them: derived from the web site's
# host unless given, checked to be host names, placeholders announced.
# Usage: product-addresses-test.sh CMAKE
set -eu
cmake=$1
resolve="$(cd "$(dirname "$0")" && pwd)/ResolveProductAddresses.cmake"
fail() { echo "FAIL: $*"; exit 1; }
# Runs the resolution with the -D arguments given; output in $out, status in $status.
resolve() {
  status=0
  out=$("$cmake" "$@" -P "$resolve" 2>&1) || status=$?
}
has() { printf '%s\n' "$out" | grep -qF -- "$1" || fail "expected '$1' in: $out"; }

resolve -DHALCYRA_WEBSITE_HOST=www.calm.test
[ "$status" -eq 0 ] || fail "a host alone: $out"
has "website_address=http://www.calm.test"
has "download_address=http://www.calm.test"
has "support_host=www.calm.test"

resolve -DHALCYRA_WEBSITE_HOST=www.calm.test -DHALCYRA_DOWNLOAD_ADDRESS=https://files.calm.test:8443 \
  -DHALCYRA_SUPPORT_HOST=help.calm.test
has "website_address=http://www.calm.test"
has "download_address=https://files.calm.test:8443"
has "support_host=help.calm.test"

resolve -Dannounce=ON -DHALCYRA_WEBSITE_HOST=www.calm.test -DHALCYRA_MAKER_ADDRESS=www.maker.test
printf '%s\n' "$out" | grep -q placeholder && fail "real hosts were called placeholders: $out"
resolve -Dannounce=ON
has "placeholder web addresses"
has "www.halcyra.example"
# Said in one line, not as a warning with its call stack.
[ "$(printf '%s\n' "$out" | grep -c placeholder)" -eq 1 ] || fail "placeholders said more than once: $out"
printf '%s\n' "$out" | grep -q "Warning" && fail "placeholders said as a warning: $out"
# The other tree of a build says nothing of them.
resolve
printf '%s\n' "$out" | grep -q placeholder && fail "placeholders said where the program is not built: $out"

for bad in "-DHALCYRA_WEBSITE_HOST=calm&co.test" "-DHALCYRA_WEBSITE_HOST=calm.test#x" \
  "-DHALCYRA_WEBSITE_HOST=100%.test" "-DHALCYRA_WEBSITE_HOST=calm test" "-DHALCYRA_WEBSITE_HOST=" \
  "-DHALCYRA_SUPPORT_HOST=help.test/x" "-DHALCYRA_DOWNLOAD_ADDRESS=ftp://files.test" \
  "-DHALCYRA_WEBSITE_ADDRESS=http://calm.test\"x"; do
  resolve "$bad"
  [ "$status" -ne 0 ] || fail "accepted $bad"
  has "must be"
done
echo "product addresses: all passed"
