#!/usr/bin/env bash
# Runs the pacer loader fuzzer for a while under the limits it is held to:
# inputs up to 1 MiB, 10 s an input, 2 GiB of memory, 300 MiB a single
# allocation. New inputs go to the working corpus; the seeds kept in the
# repository are read, not written.
#
#   fuzz-pacer-loader.sh FUZZER SECONDS WORK_CORPUS [PROCESSES]
#
# With PROCESSES above 1 it fuzzes in that many child processes (fork mode).
# After a long run, fold what it found into the kept seeds with
#   FUZZER -merge=1 tests/fuzz/corpus WORK_CORPUS
set -euo pipefail
fuzzer="$1"
seconds="$2"
work_corpus="$3"
processes="${4:-1}"
seeds="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/corpus"

mkdir -p "$work_corpus"
fork=()
if [ "$processes" -gt 1 ]; then fork=(-fork="$processes"); fi
exec "$fuzzer" "${fork[@]}" -max_total_time="$seconds" -max_len=1048576 -timeout=10 -rss_limit_mb=2048 \
  -malloc_limit_mb=300 -print_final_stats=1 -artifact_prefix="$work_corpus/../" "$work_corpus" "$seeds"
