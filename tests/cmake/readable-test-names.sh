#!/usr/bin/env bash
# Fails when a discovered test is named by a byte dump of its parameter,
# which changes from build to build: every parameterised case needs a
# PrintTo (or a name generator).
#   readable-test-names.sh CTEST BUILD_DIR
set -euo pipefail
dumps="$("$1" --test-dir "$2" -N | grep -- '-byte object' || true)"
if [ -n "$dumps" ]; then
  echo "test names that are byte dumps:" >&2
  echo "$dumps" >&2
  exit 1
fi
