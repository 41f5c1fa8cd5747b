#!/usr/bin/env bash
# The Windows programs under Wine: builds them with scripts/windows.sh (the
# installer and the zip too) and the core's tests with the cross compiler,
# then runs
#   - the core's tests, and 8 ritmovid-cli.exe processes placing marks into one
#     dictionary at once;
#   - ritmovid-cli.exe against the Linux ritmovid-cli on the examples and on
#     generated poems: report, JSON, placed text, stripped text and
#     StressData.txt byte for byte, also through Cyrillic file names;
#   - the installer, silently into a Wine prefix; both programs from there,
#     with their icons and version information, and the user's guide; the
#     uninstaller;
#   - the window under Xvfb: it starts, takes the kept poem, F5 writes a
#     Result.htm equal to the tool's, and "Сохранить как…" writes the poem with
#     its marks as stars and as accents; started without a console it keeps
#     its files in %APPDATA%\Ritmovid, from a console in the current folder;
#     it opens a poem named on its command line, centres its dialogs on
#     itself and comes back where it was closed; the uninstaller waits while
#     it runs.
# Installs what it needs from Debian. Needs the Linux tool: build/ (as
# scripts/test.sh leaves it) or it is built there.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
build=$repo/${RITMOVID_WINDOWS_BUILD:-build-windows}
out=$build/out

step() { echo "== windows: $1 ($(date -u +%T))"; }

step "cross build, installer and zip"
RITMOVID_WINDOWS_TESTS=ON RITMOVID_WINDOWS_EXTRA="googletest wine64 xvfb xdotool x11-utils" \
  bash scripts/windows.sh "$out" >"$build.artifacts"
setup=$(sed -n 1p "$build.artifacts")
zip=$(sed -n 2p "$build.artifacts")
cmake --build "$build" -j2
ls -l "$setup" "$zip"
setup_bytes=$(stat -c %s "$setup")
if ((setup_bytes >= 5 * 1024 * 1024)); then
  echo "the installer has $setup_bytes bytes, more than 5 MB" >&2
  exit 1
fi

wine=/usr/lib/wine/wine64
export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The window needs a display for the installer's and the window's checks;
# every Wine process uses the same one.
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
cleanup() {
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 1 100); do
  [[ -e /tmp/.X11-unix/X${display#:} ]] && break
  sleep 0.1
done
if [[ ! -f $WINEPREFIX/system.reg ]]; then
  # A new prefix: its first start may report a failure of a service it does not need.
  "$wine" wineboot -i >/dev/null 2>&1 || true
  # The server writes the prefix's registry files when it exits.
  /usr/lib/wine/wineserver -w
  test -f "$WINEPREFIX/system.reg" || { echo "cannot create the Wine prefix $WINEPREFIX" >&2; exit 1; }
fi
# One Wine server for every process of the checks below.
/usr/lib/wine/wineserver -p
"$wine" cmd /c exit 0 >/dev/null 2>&1 || true

step "core tests under Wine"
ctest --test-dir "$build" --output-on-failure -j2

step "ritmovid-cli.exe against ritmovid-cli"
linux_cli=$repo/build/src/cli/ritmovid-cli
if [[ ! -x $linux_cli ]]; then
  bash scripts/configure.sh
  cmake --build build -j2 --target ritmovid-cli
fi
windows_cli=$build/src/cli/ritmovid-cli.exe
work=$build/compare
rm -rf "$work"
mkdir -p "$work/poems"
cp examples/*.txt "$work/poems/"
python3 - "$work/poems" <<'PY'
# Poems of invented words: marked, unmarked and half marked lines, in UTF-8
# and in cp1251, with CR LF and LF line ends.
import random, sys
random.seed(20261216)
consonants = "бвгдежзклмнпрстфхцчшщ"
vowels = "аеиоуыэюяё"
def word():
    syllables = [random.choice(consonants) + random.choice(vowels) for _ in range(random.randint(1, 4))]
    return "".join(syllables)
def mark(w):
    at = [i for i, c in enumerate(w) if c in vowels]
    i = random.choice(at)
    return w[:i] + "*" + w[i:]
for n in range(40):
    lines = []
    for _ in range(random.choice([4, 6, 8, 12, 16])):
        mode = random.random()
        words = [word() for _ in range(random.randint(2, 5))]
        if mode < 0.6:
            words = [mark(w) if len([c for c in w if c in vowels]) > 1 else w for w in words]
        elif mode < 0.8:
            words = [mark(w) if random.random() < 0.5 else w for w in words]
        lines.append(" ".join(words).capitalize() + random.choice(["", ",", ".", "!"]))
    text = ("\r\n" if n % 3 == 0 else "\n").join(lines) + "\n"
    data = text.encode("cp1251") if n % 4 == 1 else text.encode("utf-8")
    open(f"{sys.argv[1]}/generated-{n:02}.txt", "wb").write(data)
PY
# A rhyme that needs the ё print leaves out (раст*ет : восх*од), and options
# with the table of rhymes on (Settings.dat as the window writes it).
printf 'Над р*екой заж*ёгся св*ет,\nИ тр*ава в пол*ях раст*ет,\nЗолот*ой гор*ит восх*од,\nИ з*аря да*ёт отв*ет.\n' \
  >"$work/poems/yo-rhyme.txt"
python3 - "$work/rhymes.dat" <<'PY'
import sys
keys = ["m_checksize", "m_error", "m_scheme", "m_syllmake", "m_stress", "m_strdlg", "m_rhyme"]
data = bytes([1, 0x7B])
for key in keys:
    data += bytes([len(key)]) + key.encode() + bytes([1, 0x7B, 1, 0x5B, 4, 0, 0, 0, 1, 0x5D, 1, 0, 0, 0, 1, 0x7D])
open(sys.argv[1], "wb").write(data + bytes([1, 0x7D]))
PY
# Cyrillic folder and file names.
mkdir -p "$work/poems/стихи"
cp examples/iamb.txt "$work/poems/стихи/Ямб на пробу.txt"

# run KIND DIR ARGS...: the tool of KIND (linux, windows) in DIR.
run() {
  local kind=$1 dir=$2
  shift 2
  if [[ $kind == linux ]]; then
    (cd "$dir" && "$linux_cli" "$@")
  else
    (cd "$dir" && "$wine" "$windows_cli" "$@")
  fi
}
compared=0
failed=0
same() {
  compared=$((compared + 1))
  if ! cmp -s "$1" "$2"; then
    echo "DIFFERENT: $1 $2" >&2
    failed=$((failed + 1))
  fi
}
poems=()
while IFS= read -r -d '' poem; do
  poems+=("$poem")
done < <(find "$work/poems" -name '*.txt' -print0 | sort -z)
for kind in linux windows; do
  mkdir -p "$work/$kind"
done
for poem in "${poems[@]}"; do
  name=$(basename "$poem" .txt)
  for kind in linux windows; do
    dir=$work/$kind/$name
    mkdir -p "$dir"
    cp "$poem" "$dir/$name.txt"
    set +e
    run "$kind" "$dir" check "$name.txt" -o "Отчёт.htm" >"$dir/check.out" 2>"$dir/check.err"
    echo $? >"$dir/check.status"
    run "$kind" "$dir" check "$name.txt" --place -o placed.htm >/dev/null 2>&1
    echo $? >>"$dir/check.status"
    run "$kind" "$dir" check "$name.txt" --settings "$work/rhymes.dat" -o rhymes.htm >/dev/null 2>&1
    echo $? >>"$dir/check.status"
    run "$kind" "$dir" scan "$name.txt" >"$dir/scan.json" 2>/dev/null
    run "$kind" "$dir" place "$name.txt" --no-ask -o placed.txt --dict StressData.txt >/dev/null 2>&1
    echo $? >>"$dir/check.status"
    run "$kind" "$dir" place "$name.txt" --no-ask --no-lexicon -o bare.txt --dict BareDict.txt >/dev/null 2>&1
    run "$kind" "$dir" strip "$name.txt" >"$dir/stripped.txt" 2>/dev/null
    set -e
  done
  for file in check.status check.out Отчёт.htm placed.htm rhymes.htm scan.json placed.txt StressData.txt bare.txt BareDict.txt \
    stripped.txt; do
    if [[ -e $work/linux/$name/$file || -e $work/windows/$name/$file ]]; then
      same "$work/linux/$name/$file" "$work/windows/$name/$file"
    fi
  done
done
# Many poems on several threads, in one JSON line each.
(cd "$work/poems" && "$linux_cli" scan -j 4 ./*.txt >"$work/linux/batch.json")
(cd "$work/poems" && "$wine" "$windows_cli" scan -j 4 ./*.txt >"$work/windows/batch.json")
same "$work/linux/batch.json" "$work/windows/batch.json"
echo "$compared files compared, $failed different"
if ((failed > 0)); then
  exit 1
fi

step "ritmovid-cli.exe gives the console its code page back"
# Wine gives a program a console only on a terminal.
pages=$(script -qc "$wine cmd /c 'chcp 1251 >nul & Z:${windows_cli//\//\\} --version >nul & chcp'" /dev/null |
  tr -d '\r' | grep -o 'code page: [0-9]*' | tail -n 1)
if [[ $pages != "code page: 1251" ]]; then
  echo "after ritmovid-cli.exe the console has the $pages, not 1251" >&2
  exit 1
fi

step "installer, silently into the Wine prefix"
user=$("$wine" cmd /c 'echo %USERNAME%' 2>/dev/null | tr -d '\r')
installed=$WINEPREFIX/drive_c/users/$user/AppData/Local/Programs/Ritmovid
"$wine" "$setup" /S
for file in ritmovid.exe ritmovid-cli.exe uninstall.exe README.txt LICENSE.txt LEXICON-LICENSE.txt; do
  test -f "$installed/$file" || { echo "not installed: $file" >&2; exit 1; }
done
"$wine" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ritmovid' /v UninstallString | grep -q uninstall.exe
test -n "$(find "$WINEPREFIX/drive_c/users/$user" -name 'Ritmovid.lnk' -path '*Start Menu*')" ||
  { echo "no Start menu entry" >&2; exit 1; }
echo "installed into $installed"
"$wine" "$installed/ritmovid-cli.exe" --version | grep -q '^ritmovid-cli '
"$wine" "$installed/ritmovid.exe" --version | grep -q '^ritmovid '
# Both programs carry their icon and version, as Explorer shows them; the
# README is the user's guide, not the developers' Markdown.
for exe in ritmovid.exe ritmovid-cli.exe; do
  resources=$(x86_64-w64-mingw32-windres -i "$installed/$exe" -O rc 2>/dev/null | grep -v '^ *0x' || true)
  for wanted in 'RT_GROUP_ICON' ' VERSIONINFO' "VALUE \"OriginalFilename\", \"$exe\""; do
    grep -qF "$wanted" <<<"$resources" || { echo "$exe: no $wanted" >&2; exit 1; }
  done
done
if (($(stat -c %s "$installed/README.txt") > 16384)) || ! grep -q 'ritmovid-cli.exe' "$installed/README.txt" ||
  grep -q 'apt ' "$installed/README.txt"; then
  echo "README.txt is not the user's guide" >&2
  exit 1
fi
(cd "$work/poems" && "$wine" "$installed/ritmovid-cli.exe" check iamb.txt -o "$work/installed.htm")
same "$work/linux/iamb/Отчёт.htm" "$work/installed.htm"

step "the window under Xvfb: start, the kept poem, Сохранить как, F5"
appdata=$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Ritmovid
window_dir=$work/window
rm -rf "$window_dir" "$appdata"
mkdir -p "$window_dir" "$appdata"
cp examples/iamb.txt "$appdata/Poem.txt"
# start_window HOW [ARGS...]: the installed window, as Explorer starts it
# (HOW "plain": no console) or from a console ("console"), in window_dir.
start_window() {
  local how=$1
  shift
  start=$(date +%s%N)
  if [[ $how == console ]]; then
    # Wine gives a program a console only on a terminal.
    script -qc "cd '$window_dir' && exec '$wine' '$installed/ritmovid.exe'" /dev/null </dev/null >/dev/null 2>&1 &
  else
    (cd "$window_dir" && exec "$wine" "$installed/ritmovid.exe" "$@" </dev/null >/dev/null 2>&1) &
  fi
  window=$!
  id=
  for _ in $(seq 1 400); do
    id=$(xdotool search --onlyvisible --name '^Ritmovid$' 2>/dev/null | head -n 1 || true)
    [[ -n $id ]] && break
    sleep 0.05
  done
  test -n "$id" || { echo "the window did not appear" >&2; exit 1; }
  echo "the window appeared after $((($(date +%s%N) - start) / 1000000)) ms"
}
# wait_for_window TITLE: the id of the visible window of that title.
wait_for_window() {
  local found=
  for _ in $(seq 1 100); do
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [[ -n $found ]] && break
    sleep 0.1
  done
  test -n "$found" || { echo "no window $1" >&2; return 1; }
  echo "$found"
}
# geometry ID: "x y width height" of the window.
geometry() {
  local shell
  shell=$(xdotool getwindowgeometry --shell "$1" | tr '\n' ' ')
  sed 's/.*X=\([-0-9]*\) Y=\([-0-9]*\) WIDTH=\([0-9]*\) HEIGHT=\([0-9]*\).*/\1 \2 \3 \4/' <<<"$shell"
}
start_window plain
# The window takes the focus once X shows it: a window just mapped may refuse
# it for a moment.
focus() {
  for _ in $(seq 1 50); do
    xdotool windowfocus --sync "$id" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "the window did not take the focus" >&2
  return 1
}
# "Сохранить как…" in both of its types: the marks as the field shows them,
# and as accents over the vowels (before F5, whose report may bring a message).
for kind in stars acutes; do
  focus
  xdotool key ctrl+s
  dialog=
  for _ in $(seq 1 100); do
    dialog=$(xdotool search --name '^Сохранить как$' 2>/dev/null | head -n 1 || true)
    [[ -n $dialog ]] && break
    sleep 0.1
  done
  test -n "$dialog" || { echo "no save dialog" >&2; exit 1; }
  sleep 0.5
  xdotool type --delay 20 "Z:${window_dir//\//\\}\\$kind.txt"
  if [[ $kind == acutes ]]; then
    # The second type of file.
    xdotool key Tab Down
  fi
  xdotool key Return
  for _ in $(seq 1 100); do
    [[ -s $window_dir/$kind.txt ]] && break
    sleep 0.1
  done
done
python3 -c '
import re, sys
text = open(sys.argv[1], encoding="utf-8", newline="").read()
sys.stdout.write(re.sub("[*]([АЕЁИОУЫЭЮЯаеёиоуыэюя])", lambda m: m.group(1) + "\u0301", text))' examples/iamb.txt \
  >"$work/iamb-acutes.txt"
cmp "$window_dir/stars.txt" examples/iamb.txt
cmp "$window_dir/acutes.txt" "$work/iamb-acutes.txt"
echo "the window saved the poem with its marks as stars and as accents"
# A dialog stands in the middle of the window.
focus
xdotool key F8
dialog=$(wait_for_window 'Установки')
sleep 0.3
read -r wx wy ww wh < <(geometry "$id")
read -r dx dy dw dh < <(geometry "$dialog")
if ((${dx} + dw / 2 - wx - ww / 2 > 8 || wx + ww / 2 - dx - dw / 2 > 8 || dy + dh / 2 - wy - wh / 2 > 8 ||
  wy + wh / 2 - dy - dh / 2 > 8)); then
  echo "the options dialog at $dx,$dy ${dw}x$dh is not in the middle of the window at $wx,$wy ${ww}x$wh" >&2
  exit 1
fi
xdotool key --window "$dialog" Escape
for _ in $(seq 1 50); do
  xdotool search --onlyvisible --name '^Установки$' >/dev/null 2>&1 || break
  sleep 0.1
done
echo "the options dialog stood in the middle of the window"
# Started without a console, the window keeps its files in %APPDATA%\Ritmovid.
focus
xdotool key F5
for _ in $(seq 1 300); do
  [[ -s $appdata/Result.htm ]] && break
  sleep 0.1
done
same "$work/linux/iamb/Отчёт.htm" "$appdata/Result.htm"
if ((failed > 0)); then
  echo "the window's Result.htm differs from the tool's" >&2
  exit 1
fi
if [[ -e $window_dir/Result.htm ]]; then
  echo "the window started without a console wrote Result.htm into its current folder" >&2
  exit 1
fi
# Alt+F4 closes it, keeping the poem. Without a window manager Wine takes the
# window for the active one only after a click, and on a loaded machine the
# click may come too early: try again, then close it as the system would.
closed() {
  for _ in $(seq 1 "$1"); do
    kill -0 "$window" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}
close_window() {
  for _ in 1 2 3; do
    # The message that no program took the report may stand over the window.
    for message in $(xdotool search --onlyvisible --name '^Проверка ритма$' 2>/dev/null); do
      xdotool key --window "$message" n 2>/dev/null || true
    done
    xdotool mousemove --window "$id" 200 200 click 1 2>/dev/null || true
    xdotool key alt+F4 2>/dev/null || true
    closed 50 && break
  done
  if kill -0 "$window" 2>/dev/null; then
    echo "Alt+F4 did not close the window; closing it with taskkill"
    "$wine" taskkill /im ritmovid.exe >/dev/null 2>&1 || true
  fi
  if ! closed 300; then
    echo "the window did not close" >&2
    exit 1
  fi
}
# Moved and resized, the window comes back there at the next start.
xdotool windowmove "$id" 150 120 windowsize "$id" 520 560 2>/dev/null || true
sleep 0.5
placed=$(geometry "$id")
close_window
cmp "$appdata/Poem.txt" examples/iamb.txt
test -s "$appdata/Window.txt" || { echo "the window did not keep its place" >&2; exit 1; }

step "the window opens the poem it is given, where it was closed; the uninstaller waits for it"
rm -f "$appdata/Result.htm"
# Two files dropped on it at once: it opens the first.
start_window plain "Z:${repo//\//\\}\\examples\\trochee.txt" "Z:${repo//\//\\}\\examples\\iamb.txt"
if [[ $(geometry "$id") != "$placed" ]]; then
  echo "the window came back at $(geometry "$id"), not at $placed" >&2
  exit 1
fi
focus
xdotool key F5
for _ in $(seq 1 300); do
  [[ -s $appdata/Result.htm ]] && break
  sleep 0.1
done
same "$work/linux/trochee/Отчёт.htm" "$appdata/Result.htm"
if ((failed > 0)); then
  echo "the window did not check the poem named on its command line" >&2
  exit 1
fi
# While the window runs, the uninstaller removes nothing.
"$wine" "$installed/uninstall.exe" /S || true
sleep 5
if [[ ! -e $installed/ritmovid.exe ]]; then
  echo "the uninstaller removed the program while it ran" >&2
  exit 1
fi
close_window
cmp "$appdata/Poem.txt" examples/trochee.txt

step "the window from a console keeps its files in the current folder"
rm -f "$appdata/Result.htm"
start_window console
focus
xdotool key F5
for _ in $(seq 1 300); do
  [[ -s $window_dir/Result.htm ]] && break
  sleep 0.1
done
same "$work/linux/trochee/Отчёт.htm" "$window_dir/Result.htm"
if ((failed > 0)) || [[ -e $appdata/Result.htm ]]; then
  echo "the window started from a console did not write Result.htm into its current folder" >&2
  exit 1
fi
close_window

step "the window's rhymes read ё as the tool's: F5 with the table of rhymes"
rm -f "$appdata/Result.htm"
cp "$work/rhymes.dat" "$appdata/Settings.dat"
start_window plain "Z:${work//\//\\}\\poems\\yo-rhyme.txt"
focus
xdotool key F5
for _ in $(seq 1 300); do
  [[ -s $appdata/Result.htm ]] && break
  sleep 0.1
done
grep -q abba "$work/linux/yo-rhyme/rhymes.htm" || { echo "the tool does not read раст*ет as растёт" >&2; exit 1; }
same "$work/linux/yo-rhyme/rhymes.htm" "$appdata/Result.htm"
if ((failed > 0)); then
  echo "the window's rhymes differ from the tool's" >&2
  exit 1
fi
close_window
rm -f "$appdata/Settings.dat"

step "uninstaller"
# The uninstaller runs on as a copy of itself: wait for the files to go.
"$wine" "$installed/uninstall.exe" /S
for _ in $(seq 1 300); do
  [[ -e $installed/uninstall.exe ]] || break
  sleep 0.1
done
if [[ -e $installed/ritmovid.exe || -e $installed/ritmovid-cli.exe || -e $installed/uninstall.exe ]]; then
  echo "the uninstaller left the programs" >&2
  exit 1
fi
if "$wine" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ritmovid' >/dev/null 2>&1; then
  echo "the uninstaller left its entry in the list of programs" >&2
  exit 1
fi
echo "$compared passed, $failed failed"
