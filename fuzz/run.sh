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

clang++ -std=c++20 -O1 -g -Wall -Wextra -Werror \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -Iplatform \
  fuzz/fuzz_numbers.cpp \
  platform/NumberText.cpp platform/NumberOutput.cpp platform/NumberDigits.cpp \
  platform/NumberBigInt.cpp platform/FormatSettings.cpp platform/FloatingPoint.cpp \
  -o "$out/fuzz_numbers"

echo "fuzz: running fuzz_numbers for ${seconds}s"
log="$out/fuzz_numbers.log"
if "$out/fuzz_numbers" fuzz/corpus-run fuzz/seeds \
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
