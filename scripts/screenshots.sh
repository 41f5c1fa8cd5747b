#!/usr/bin/env bash
# Screenshots of the program under Xvfb: the window as it starts, the window
# with an example poem, every dialog, and the report in headless Chromium.
#   scripts/screenshots.sh [OUTDIR]     (default build/shots)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
out=$(realpath -m "${1:-build/shots}")
build=${RITMOVID_BUILD:-build}
poem=${RITMOVID_POEM:-$repo/tests/data/gui/poem.txt}
display=:${RITMOVID_DISPLAY:-97}

RITMOVID_SETUP_EXTRA="imagemagick chromium x11-utils ${RITMOVID_SETUP_EXTRA:-}" bash scripts/setup.sh

cmake -S . -B "$build" -DRITMOVID_GUI=ON >/dev/null
cmake --build "$build" -j2 --target ritmovid ritmovid_screenshots >/dev/null
mkdir -p "$out"
work=$(mktemp -d)
profile=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work" "$profile"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
  [[ -e /tmp/.X11-unix/X${display#:} ]] && break
  sleep 0.1
done
export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work XDG_DATA_HOME=$work/share

# The program itself, as it starts (empty field).
(cd "$work" && exec "$repo/$build/src/gui/ritmovid") &
app_pid=$!
sleep 2
import -window Ritmovid "$out/program.png"
kill "$app_pid" && wait "$app_pid" 2>/dev/null || true
app_pid=

# The window with the poem and each dialog; writes Result.htm into $work.
(cd "$work" && "$repo/$build/tests/gui/ritmovid_screenshots" "$poem" "$out")

# The report as a browser shows it.
/usr/bin/chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
  --disable-background-networking --disable-component-update --disable-sync \
  --user-data-dir="$profile" --hide-scrollbars --window-size=1000,900 \
  --screenshot="$out/report.png" "file://$work/Result.htm" >/dev/null 2>&1
echo "$out/report.png"
# The same report with the table of rhymes and line endings (the seventh option on).
/usr/bin/chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
  --disable-background-networking --disable-component-update --disable-sync \
  --user-data-dir="$profile" --hide-scrollbars --window-size=1000,700 \
  --screenshot="$out/report-rhymes.png" "file://$work/Rhymes.htm" >/dev/null 2>&1
echo "$out/report-rhymes.png"
