#!/usr/bin/env bash
# Prints the faulting thread's stack of a crash report, with function names
# and source lines:
#   read-crash.sh DUMP.dmp [DEBUG_FILE]
# DEBUG_FILE is the debugging information of the release that crashed; by
# default Halcyra-VERSION.debug in build/release, the version read from the
# report's name (Halcyra-VERSION-YYYYMMDD-HHMMSS.dmp).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
[ $# -eq 1 ] || [ $# -eq 2 ] || { echo "usage: read-crash.sh DUMP.dmp [DEBUG_FILE]" >&2; exit 2; }
dump="$1"
if [ $# -eq 2 ]; then
  debug_info="$2"
else
  version="$(basename "$dump" | sed -n 's/^Halcyra-\(.*\)-[0-9]\{8\}-[0-9]\{6\}\.dmp$/\1/p')"
  [ -n "$version" ] || { echo "read-crash.sh: $dump is not named as a crash report; name its debugging information" >&2; exit 2; }
  debug_info="$root/build/release/Halcyra-$version.debug"
fi
[ -f "$dump" ] || { echo "read-crash.sh: no $dump" >&2; exit 1; }
[ -f "$debug_info" ] || { echo "read-crash.sh: no $debug_info: give the release's .debug file" >&2; exit 1; }
exec python3 "$root/scripts/read-crash.py" "$dump" "$debug_info"
