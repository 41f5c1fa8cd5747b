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
# A poem of our own with two made-up words, so that both questions come for
# real: the dictionary holds "тр*умбал" and the poem marks "трумб*ал" (which
# form is right?), and the metre leaves "вейлопуна" open (where is the stress?).
# Without Settings.dat every option is on, asking too.
cat >"$appdata/Poem.txt" <<'EOF'
Над рек*ой тум*ан с утр*а,
Спит трумб*ал в тен*и двор*а,
Т*ихо в*етер вейлопуна
Гл*адит в*олны у шатр*а.
EOF
# The window keeps its files in the current folder when Wine gives it a
# console (as its desktop does), else in %APPDATA%\Ritmovid: the dictionary
# goes to both. It stands where its template puts it.
rm -f "$appdata/Settings.dat" "$appdata/Result.htm" "$appdata/Window.txt"
for folder in "$work" "$appdata"; do
  printf '%s\r\n' 'тр*умбал' | iconv -f utf-8 -t cp1251 >"$folder/StressData.txt"
done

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
# The dialog in the middle of the window, with the window around it.
shot settings-windows 500x560+0+0
xdotool key Escape
xdotool windowfocus --sync "$main"
xdotool key F6
# The questions of the placement, in whatever order they come; both must come.
asked_form=
asked_stress=
for _ in $(seq 1 300); do
  if [[ -z $asked_form ]] && id=$(xdotool search --name '^Как правильно ставить ударение' 2>/dev/null); then
    shot ask-form-windows 500x560+0+0
    # "Возможны оба варианта", as Esc answers it.
    xdotool key Escape
    asked_form=1
  elif [[ -z $asked_stress ]] && id=$(xdotool search --name '^Поставьте ударение$' 2>/dev/null); then
    shot ask-stress-windows 500x560+0+0
    xdotool key Escape
    asked_stress=1
  fi
  [[ -n $asked_form && -n $asked_stress ]] && break
  sleep 0.1
done
if [[ -z $asked_form || -z $asked_stress ]]; then
  echo "the placement did not ask both questions (form: ${asked_form:-no}, stress: ${asked_stress:-no})" >&2
  exit 1
fi
xdotool windowfocus --sync "$main"
xdotool key alt+space
sleep 0.5
xdotool key Up Return
wait_for '^About Ritmovid$' >/dev/null
shot about-windows 500x560+0+0
xdotool key Return

# The words in doubt picked out: a made-up word and two whose lexicon stress
# the metre takes away, opened from a file. The first question is declined, so
# the made-up word stays in doubt too.
cat >"$work/guessed.txt" <<'EOF'
Шмыгарка у дороги
Сидела над водой,
И мокли её ноги
В реке перед грозой.
EOF
xdotool windowfocus --sync "$main"
xdotool key ctrl+o
wait_for '^Открыть$' >/dev/null
sleep 0.5
xdotool type --delay 20 "Z:${work//\//\\}\\guessed.txt"
xdotool key Return
sleep 1
xdotool windowfocus --sync "$main"
xdotool key F6
for _ in $(seq 1 30); do
  if xdotool search --name '^Поставьте ударение$' >/dev/null 2>&1; then
    xdotool key Escape
    break
  fi
  sleep 0.1
done
shot window-guessed-windows 480x300+0+0
rm -rf "$work"
