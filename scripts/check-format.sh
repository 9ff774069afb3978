#!/usr/bin/env bash
# Checks that every C++ source is laid out as .clang-format says. Without
# clang-format it says so and passes; fix a failure with
#   git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
  echo "format: clang-format is not installed; not checked"
  exit 0
fi
# Our own sources only: the build folders hold generated code.
find app bench fuzz platform scoring tests ui -name '*.cpp' -o -name '*.h' | sort |
  xargs clang-format --dry-run --Werror
echo "format: clean"
