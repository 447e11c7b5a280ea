#!/usr/bin/env bash
# Builds the soak and runs its long form under Wine: every dialog opened and
# closed 1 000 times and the playing pacer restarted 10 000 times, printing
# what the program holds of each kind and its working set before and after.
#   soak.sh [CYCLES [RESTARTS]]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cycles="${1:-1000}"
restarts="${2:-10000}"

cmake -S "$root" -B "$root/build/win" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$root/build/win" -j "$(nproc)" --target soak_tests

# A virtual display has no window manager for Wine to wait for at every
# dialog the soak closes.
export HALCYRA_NO_WINDOW_MANAGER="${HALCYRA_NO_WINDOW_MANAGER:-1}"
source "$root/scripts/wine-env.sh"
halcyra_enter_session
halcyra_start_wine_session

started=$(date +%s)
HALCYRA_SOAK_CYCLES="$cycles" HALCYRA_SOAK_RESTARTS="$restarts" \
  timeout --kill-after=5 7200 "$halcyra_wine" "$root/build/win/tests/win/app/soak_tests.exe"
echo "soak finished in $(( $(date +%s) - started )) s"
