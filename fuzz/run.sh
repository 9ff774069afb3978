#!/usr/bin/env bash
# Builds the number fuzz target with clang's libFuzzer and the address and
# undefined-behaviour sanitizers, and runs it for a bounded time. Fails on any
# crash, sanitizer report or failed check.
#   FUZZ_SECONDS  run time (default 40)
set -euo pipefail
cd "$(dirname "$0")/.."

out=build-fuzz
seconds=${FUZZ_SECONDS:-40}
mkdir -p "$out" fuzz/corpus-run

# A build folder of its own: clang, sanitizers on every target, no tests.
cmake -S . -B "$out" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVARNOMET_FUZZ=ON -DVARNOMET_WERROR=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$out" -j "$(nproc)" --target fuzz_numbers >/dev/null
fuzzer=$out/fuzz/fuzz_numbers

echo "fuzz: running fuzz_numbers for ${seconds}s"
log="$out/fuzz_numbers.log"
if "$fuzzer" fuzz/corpus-run fuzz/seeds \
     -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
     -artifact_prefix="$out/" -print_final_stats=1 >"$log" 2>&1; then
  tail -n 12 "$log"
  echo "fuzz: no failures"
else
  status=$?
  tail -n 80 "$log"
  echo "fuzz: FAILED (exit $status); the failing input is in $out/" >&2
  exit "$status"
fi
