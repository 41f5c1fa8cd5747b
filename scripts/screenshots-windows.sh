#!/usr/bin/env bash
# Screenshots of the Windows window and its dialogs under Wine and Xvfb, in
# Wine's own desktop (so that the windows have their title bars):
#   scripts/screenshots-windows.sh OUTDIR
# Needs the programs of scripts/windows.sh in build-windows.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
out=$(realpath -m "${1:?usage: screenshots-windows.sh OUTDIR}")
build=$repo/${RITMOVID_WINDOWS_BUILD:-build-windows}
exe=$build/src/win/ritmovid.exe
mkdir -p "$out"
wine=/usr/lib/wine/wine64
export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true' EXIT
if [[ ! -f $WINEPREFIX/system.reg ]]; then
  "$wine" wineboot -i >/dev/null 2>&1 || true
  # The server writes the prefix's registry files when it exits.
  /usr/lib/wine/wineserver -w
fi
/usr/lib/wine/wineserver -p

user=$("$wine" cmd /c 'echo %USERNAME%' 2>/dev/null | tr -d '\r')
appdata=$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Ritmovid
work=$(mktemp -d)
mkdir -p "$appdata"
# A poem of our own: a word the dictionary holds with another stress, and a
# word nobody knows, so that both questions come.
printf '%s\n' 'В*ижу з*амок над рек*ой,' 'Т*ихо сп*ит он над вод*ой,' \
  'Бр*одит в*етер мол*одой,' 'Пр*обуя трумбал чуж*ой.' >"$appdata/Poem.txt"
printf '%s\r\n' 'зам*ок' | iconv -f utf-8 -t cp1251 >"$work/StressData.txt"

wait_for() {
  for _ in $(seq 1 200); do
    xdotool search --name "$1" 2>/dev/null | head -n 1 && return 0
    sleep 0.1
  done
  echo "no window $1" >&2
  return 1
}
shot() {
  sleep 1
  import -window root -crop "${2:-760x600+0+0}" "$out/$1.png"
  echo "$out/$1.png"
}

(cd "$work" && exec "$wine" explorer /desktop=Ritmovid,1024x768 "$exe") &
main=$(wait_for "^Ritmovid$")
shot window-windows
xdotool windowfocus --sync "$main"
xdotool key F8
wait_for '^Установки$' >/dev/null
shot settings-windows 560x400+0+0
xdotool key Escape
xdotool windowfocus --sync "$main"
xdotool key F6
# The questions of the placement, in whatever order they come.
for _ in $(seq 1 100); do
  if xdotool search --name '^Как правильно ставить ударение' >/dev/null 2>&1; then
    shot ask-true-stress-windows 640x320+0+0
    xdotool key Escape
  elif xdotool search --name '^Поставьте ударение$' >/dev/null 2>&1; then
    shot ask-stress-windows 760x320+0+0
    xdotool key Escape
    break
  fi
  sleep 0.1
done
xdotool windowfocus --sync "$main"
xdotool key alt+space
sleep 0.5
xdotool key Up Return
wait_for '^About Ritmovid$' >/dev/null
shot about-windows 640x320+0+0
xdotool key Return
rm -rf "$work"
