#!/usr/bin/env bash
# The Qt window's first paint: the time from the program's start until it
# first puts its image to the X server (Xvfb), for one or more builds taken in
# turn; prints the median of RUNS runs of each. Each run starts in an empty
# folder with an empty home.
#   bench/gui/first-paint.sh [RUNS] PROGRAM...   (PROGRAM: build/src/gui/ritmovid)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runs=15
if [[ ${1:-} =~ ^[0-9]+$ ]]; then
  runs=$1
  shift
fi
if [[ $# -eq 0 ]]; then
  echo "Usage: bench/gui/first-paint.sh [RUNS] PROGRAM..." >&2
  exit 2
fi
work=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/probe.so" "$here/first-paint-probe.c" -ldl
display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
mkdir -p "$work/home" "$work/run"
programs=()
for program in "$@"; do
  programs+=("$(cd "$(dirname "$program")" && pwd)/$(basename "$program")")
done
for ((i = 0; i < runs; ++i)); do
  for program in "${programs[@]}"; do
    ms=$(cd "$work/run" && DISPLAY=$display HOME=$work/home QT_QPA_PLATFORM=xcb LD_PRELOAD=$work/probe.so \
      RITMOVID_PAINT_EXIT=1 RITMOVID_T0=$(date +%s%N) timeout 30 "$program" 2>&1 | sed -n 's/^first paint \(.*\) ms$/\1/p')
    echo "$program ${ms:-none}" >>"$work/times"
  done
done
for program in "${programs[@]}"; do
  grep -F "$program " "$work/times" | awk '{print $2}' | sort -n |
    awk -v p="$program" '{t[NR] = $1} END {printf "%s: first paint %.1f ms (median of %d; %.1f to %.1f)\n", p, t[int((NR + 1) / 2)], NR, t[1], t[NR]}'
done
