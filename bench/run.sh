#!/usr/bin/env bash
# Start-up cost: our start-up path up to the first shown main form against two
# yardsticks, a bare Qt window of the same size and the same form written in plain
# Qt (what our layer and our form description cost over Qt itself). Each program
# quits as soon as its window is shown.
#
#   bench/run.sh [runs]          runs per program, default 20 (or $N)
#   bench/run.sh --xvfb [runs]   the same on an X server of its own (xvfb-run -a, xcb)
#
# Environment: BUILD (build folder, default build; configured when it is not yet),
# QT_QPA_PLATFORM (default offscreen). Wall time is taken around each run with a
# microsecond clock (/usr/bin/time's %e has only centiseconds); peak resident
# memory is /usr/bin/time's %M. The runs alternate between the three programs,
# after one warm-up run of each.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [ "${1:-}" = "--xvfb" ]; then
  shift
  command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (package xvfb)" >&2; exit 1; }
  export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-xcb}
  exec xvfb-run -a "$0" "$@"
fi

runs=${1:-${N:-20}}
build=${BUILD:-build}
case $build in /*) ;; *) build=$root/$build ;; esac
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing (package time)" >&2; exit 1; }
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" >/dev/null
fi
# The programs, ours first (the others are its yardsticks): short name, build
# target, name in the table.
names=(ours bare plain)
declare -A target=([ours]=bench_varnomet_startup [bare]=bench_bare_window [plain]=bench_plain_form)
declare -A title=([ours]="Varnomet start-up" [bare]="bare Qt window" [plain]="plain Qt form")
cmake --build "$build" -j8 --target "${target[@]}" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Qt warns on every run without one.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

# One run: appends "seconds kib" to $work/<name>.
measure() {
  local program=$1 name=$2 start end
  start=$EPOCHREALTIME
  if ! /usr/bin/time -o "$work/time" -f %M "$program" >/dev/null 2>"$work/stderr"; then
    echo "$name failed:" >&2
    cat "$work/stderr" "$work/time" >&2
    exit 1
  fi
  end=$EPOCHREALTIME
  echo "$start $end $(tail -n 1 "$work/time")" |
    awk '{ printf "%.6f %d\n", $2 - $1, $3 }' >>"$work/$name"
}

for name in "${names[@]}"; do
  measure "$build/bench/${target[$name]}" warmup
done
for ((i = 0; i < runs; i++)); do
  for name in "${names[@]}"; do
    measure "$build/bench/${target[$name]}" "$name"
  done
done

# median, min, max of a column
stats() {
  cut -d' ' -f"$2" "$work/$1" | sort -g |
    awk '{ v[NR] = $1 } END {
      m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      print m, v[1], v[NR] }'
}

# One line per program: title, median, min and max wall, median peak RSS.
for name in "${names[@]}"; do
  read -r t tmin tmax < <(stats "$name" 1)
  read -r m _ _ < <(stats "$name" 2)
  printf '%s\t%s\t%s\t%s\t%s\n' "${title[$name]}" "$t" "$tmin" "$tmax" "$m"
done >"$work/summary"

awk -F'\t' -v runs="$runs" -v platform="$QT_QPA_PLATFORM" '
{ title[NR] = $1; t[NR] = $2; tmin[NR] = $3; tmax[NR] = $4; m[NR] = $5 }
END {
  printf "Start-up to the first shown window, %d runs each, QT_QPA_PLATFORM=%s\n\n", runs, platform
  printf "%-22s %12s %22s %16s\n", "", "median wall", "min .. max wall", "median peak RSS"
  for (i = 1; i <= NR; i++)
    printf "%-22s %9.1f ms %9.1f .. %6.1f ms %12.1f MiB\n", title[i], t[i] * 1000, tmin[i] * 1000, tmax[i] * 1000, m[i] / 1024
  # Ours (the first line) against each yardstick.
  for (i = 2; i <= NR; i++) {
    ratio = t[1] / t[i]
    diff = (m[1] - m[i]) / 1024
    printf "\nagainst the %s:\n", title[i]
    printf "  time ratio     %.3f x  (target <= 1.30 x)  %s\n", ratio, ratio <= 1.3 ? "met" : "MISSED"
    printf "  memory ratio   %.3f x\n", m[1] / m[i]
    printf "  memory diff  %+.1f MiB (target <= 10 MiB)   %s\n", diff, diff <= 10 ? "met" : "MISSED"
  }
}' "$work/summary"
