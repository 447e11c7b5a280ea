#!/usr/bin/env bash
# Sets up, builds both trees and runs every test (native and Wine-run) with
# ctest. Exits non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$root/scripts/setup.sh"
"$root/scripts/build.sh"

# The tests' display is a virtual one without a window manager.
export HALCYRA_NO_WINDOW_MANAGER=1
source "$root/scripts/wine-env.sh"
trap halcyra_cleanup EXIT
halcyra_ensure_prefix
halcyra_ensure_display
# One Wine server for the whole run, so each test does not start its own.
wine_started=$(date +%s%N)
halcyra_start_wine_session
echo "Wine session ready in $(( ($(date +%s%N) - wine_started) / 1000000 )) ms"

# One ctest run over both trees, so one summary counts every test. The
# Wine-run tests hold a shared lock and so run one at a time.
cat >"$root/build/CTestTestfile.cmake" <<'TESTS'
subdirs("native")
subdirs("win")
TESTS
cd "$root/build"
ctest --output-on-failure -j "$(nproc)"
