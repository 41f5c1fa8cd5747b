#!/usr/bin/env bash
# Sets everything up, builds and starts the desktop program. Without a display
# it says so, checks the example poems with ritmovid-cli instead and shows how
# to check your own.
#   RITMOVID_WORKDIR   the folder the program works in (default ~/ritmovid):
#                      StressData.txt, Settings.dat and Result.htm live there.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

bash scripts/setup.sh
bash scripts/configure.sh
cmake --build build -j2

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  work=${RITMOVID_WORKDIR:-$HOME/ritmovid}
  mkdir -p "$work"
  echo "Starting Ritmovid in $work (StressData.txt, Settings.dat and Result.htm are kept there)."
  cd "$work"
  exec "$repo/build/src/gui/ritmovid"
fi

echo "No display: DISPLAY and WAYLAND_DISPLAY are not set, so the window cannot open."
echo "Use the command-line tool instead; here it checks the example poems."
echo
out=build/examples
mkdir -p "$out"
for poem in examples/*.txt; do
  name=$(basename "$poem" .txt)
  # Run in $out so that Settings.dat and Result.htm live there, not in the clone.
  (cd "$out" && ../src/cli/ritmovid-cli check "../../$poem" -o "$name.htm")
  echo "checked $poem -> $out/$name.htm"
done
echo
echo "Check your own poem: build/src/cli/ritmovid-cli check POEM   (see --help)"
echo "The window starts when you run this command in a desktop session (X11 or Wayland)."
