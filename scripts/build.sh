#!/usr/bin/env bash
# Configures and builds both trees: build/native (host tools, pacers, native
# tests) and build/win (Halcyra.exe and the Wine-run tests).
#   build.sh            everything
#   build.sh --program  only the program and its pacers, what run.sh starts
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

native_targets=()
win_targets=()
if [ "${1:-}" = "--program" ]; then
  native_targets=(--target pacers)
  win_targets=(--target Halcyra)
fi

cmake -S "$root" -B "$root/build/native" >/dev/null
cmake --build "$root/build/native" -j "$jobs" "${native_targets[@]}"

cmake -S "$root" -B "$root/build/win" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$root/build/win" -j "$jobs" "${win_targets[@]}"
