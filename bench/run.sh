#!/usr/bin/env bash
# Start-up cost: our start-up path up to the first shown main form against a bare
# Qt window of the same size. Each program quits as soon as its window is shown.
#
#   bench/run.sh [runs]          runs per program, default 20 (or $N)
#   bench/run.sh --xvfb [runs]   the same on an X server of its own (xvfb-run -a, xcb)
#
# Environment: BUILD (build folder, default build; configured when it is not yet),
# QT_QPA_PLATFORM (default offscreen). Wall time is taken around each run with a
# microsecond clock (/usr/bin/time's %e has only centiseconds); peak resident
# memory is /usr/bin/time's %M. The runs alternate between the two programs, after
# one warm-up run of each.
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
cmake --build "$build" -j8 --target bench_varnomet_startup bench_bare_window >/dev/null

ours=$build/bench/bench_varnomet_startup
bare=$build/bench/bench_bare_window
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

measure "$ours" warmup
measure "$bare" warmup
for ((i = 0; i < runs; i++)); do
  measure "$ours" ours
  measure "$bare" bare
done

# median, min, max of a column
stats() {
  cut -d' ' -f"$2" "$work/$1" | sort -g |
    awk '{ v[NR] = $1 } END {
      m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      print m, v[1], v[NR] }'
}

read -r ours_t ours_tmin ours_tmax < <(stats ours 1)
read -r bare_t bare_tmin bare_tmax < <(stats bare 1)
read -r ours_m _ _ < <(stats ours 2)
read -r bare_m _ _ < <(stats bare 2)

awk -v runs="$runs" -v platform="$QT_QPA_PLATFORM" \
    -v ot="$ours_t" -v otmin="$ours_tmin" -v otmax="$ours_tmax" -v om="$ours_m" \
    -v bt="$bare_t" -v btmin="$bare_tmin" -v btmax="$bare_tmax" -v bm="$bare_m" '
BEGIN {
  printf "Start-up to the first shown window, %d runs each, QT_QPA_PLATFORM=%s\n\n", runs, platform
  printf "%-22s %12s %22s %16s\n", "", "median wall", "min .. max wall", "median peak RSS"
  printf "%-22s %9.1f ms %9.1f .. %6.1f ms %12.1f MiB\n", "Varnomet start-up", ot * 1000, otmin * 1000, otmax * 1000, om / 1024
  printf "%-22s %9.1f ms %9.1f .. %6.1f ms %12.1f MiB\n", "bare Qt window", bt * 1000, btmin * 1000, btmax * 1000, bm / 1024
  ratio = ot / bt
  diff = (om - bm) / 1024
  printf "\ntime ratio   %.3f x  (target <= 1.30 x)  %s\n", ratio, ratio <= 1.3 ? "met" : "MISSED"
  printf "memory diff  %+.1f MiB (target <= 10 MiB)   %s\n", diff, diff <= 10 ? "met" : "MISSED"
}'
