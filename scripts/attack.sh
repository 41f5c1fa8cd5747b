#!/usr/bin/env bash
# Attacks ritmovid-cli where its files and streams can go wrong, and reports
# what it found; fails when anything was lost, left behind, hung or aborted.
#   scripts/attack.sh [ROUNDS] [FUZZ_SECONDS]
# ROUNDS (default 200): place and dict import runs, half of them killed at a
# random moment (kill -9), and interrupted writes (SIGINT, SIGTERM). FUZZ_SECONDS
# (default 0: no fuzzing): the time for each libFuzzer target (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-200}
fuzz=${2:-0}

if [[ ! -x build/src/cli/ritmovid-cli ]]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRITMOVID_GUI=OFF >/dev/null
fi
cmake --build build -j2 --target ritmovid-cli >/dev/null
root=$PWD
tool=$root/build/src/cli/ritmovid-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# Words of our own making: a vowel-rich stem and a counter, each marked once.
make_words() {  # FIRST COUNT
  python3 - "$1" "$2" <<'EOF'
import sys
first, count = int(sys.argv[1]), int(sys.argv[2])
letters = "бвгджзклмнпрст"
for n in range(first, first + count):
    tail, k = "", n
    while True:
        tail += letters[k % len(letters)] + "о"
        k //= len(letters)
        if k == 0:
            break
    print("п*а" + tail)
EOF
}

# 1. Kill rounds: writers that learn their own words, killed at random.
#    Every run that ended by itself must have its words in the file, and the
#    file must stay whole (sorted lines of marked words, CR LF after each).
echo "== kill rounds: $rounds"
make_words 0 1000000 >seed.txt
"$tool" dict import seed.txt --dict StressData.txt >/dev/null
# One run alone, timed: four at once on two cores take about twice as long,
# and the kills fall anywhere within that, in the saves too.
make_words 2000000 3 >probe.txt
began=$(date +%s%N)
"$tool" dict import probe.txt --dict StressData.txt >/dev/null
span=$((($(date +%s%N) - began) / 1000000 * 2 + 1))
echo "     one run alone takes $((span / 2)) ms; the kills come within $span ms of a round's start"
killed=0
# Four runs at once in each round, on the one file; about half get a kill -9.
for ((round = 0; round < rounds; round += 4)); do
  pids=()
  killers=()
  for ((run = round; run < round + 4 && run < rounds; ++run)); do
    make_words $((1000000 + run * 3)) 3 >"words-$run.txt"
    if ((run % 2 == 0)); then
      "$tool" dict import "words-$run.txt" --dict StressData.txt >/dev/null 2>&1 &
    else
      printf '%s\n' "$(paste -sd' ' "words-$run.txt")" "Вод*а беж*ит" "Лун*а гор*ит" "Тум*ан леж*ит" >"poem-$run.txt"
      "$tool" place "poem-$run.txt" --no-ask --dict StressData.txt -o /dev/null 2>/dev/null &
    fi
    pids[run - round]=$!
  done
  for ((k = 0; k < ${#pids[@]}; ++k)); do
    pid=${pids[k]}
    case $((RANDOM % 4)) in
      0 | 1) ;;  # left alone
      2)
        # At a random moment.
        delay=$(((RANDOM * 32768 + RANDOM) % span))
        (
          sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
          kill -9 "$pid" 2>/dev/null || true
        ) &
        killers+=($!)
        ;;
      3)
        # Inside the save: as soon as its temporary file is there.
        (
          while kill -0 "$pid" 2>/dev/null; do
            if compgen -G "StressData.txt.ritmovid-$pid-*" >/dev/null; then
              kill -9 "$pid" 2>/dev/null && touch "in-save-$pid"
              break
            fi
            sleep 0.002
          done
        ) &
        killers+=($!)
        ;;
    esac
  done
  for ((k = 0; k < ${#pids[@]}; ++k)); do
    status=0
    wait "${pids[k]}" 2>/dev/null || status=$?
    if ((status == 0)); then
      echo $((round + k)) >>finished.txt
    elif ((status == 137)); then
      killed=$((killed + 1))
    fi
  done
  for killer in "${killers[@]}"; do
    wait "$killer" 2>/dev/null || true
  done
done
python3 - "$rounds" <<'EOF' || failures=$((failures + 1))
import os, sys
data = open("StressData.txt", "rb").read()
lines = data.split(b"\r\n")
assert lines[-1] == b"", "the file does not end with CR LF"
lines = lines[:-1]
assert all(b"*" in l and b"\n" not in l and b"\r" not in l for l in lines), "a line is not a marked word"
keys = [l.replace(b"*", b"") for l in lines]
assert len(set(keys)) == len(keys), "a word stands twice"
words = {l.decode("cp1251") for l in lines}
done = [int(x) for x in open("finished.txt")] if os.path.exists("finished.txt") else []
lost = [w for r in done for w in open(f"words-{r}.txt", encoding="utf-8").read().split() if w not in words]
assert not lost, f"words of finished runs lost: {lost[:5]}"
print(f"ok   {len(done)} runs finished, their words kept; {len(lines)} words in a whole file")
EOF
echo "     $killed runs killed with kill -9, $(find . -maxdepth 1 -name 'in-save-*' | wc -l) of them inside the save"
leftovers=$(find . -name '*.ritmovid-*.tmp' | wc -l)
echo "     temporary files of killed runs: $leftovers (removed by the next save once a minute old)"

# 2. Interrupted writes: each signal comes while the temporary file is being
#    written; none may stay, and the target stays as it was.
echo "== interrupted writes: $((rounds / 10)) of SIGINT and SIGTERM"
python3 -c "import sys; sys.stdout.write('м*оре в*ода\n' * 2000000)" >big.txt
"$tool" strip big.txt -o whole.txt
printf 'old\n' >out.txt
hits=0
late=0
for ((round = 0; round < rounds / 10; ++round)); do
  signal=$([[ $((round % 2)) == 0 ]] && echo TERM || echo INT)
  # A background job ignores SIGINT unless it asks for it: set -m gives it its own group.
  set -m
  "$tool" strip big.txt -o out.txt &
  pid=$!
  set +m
  while kill -0 "$pid" 2>/dev/null && ! compgen -G "out.txt.ritmovid-$pid-*" >/dev/null; do
    sleep 0.01
  done
  kill -s "$signal" "$pid" 2>/dev/null && hits=$((hits + 1)) || true
  wait "$pid" 2>/dev/null || true
  # A signal that came only after the rename finds the new file whole.
  if cmp -s out.txt whole.txt; then
    late=$((late + 1))
  elif [[ $(cat out.txt 2>/dev/null) != old ]]; then
    fail "interrupted write: out.txt is neither old nor whole"
  fi
  printf 'old\n' >out.txt
done
left=$(find . -maxdepth 1 -name 'out.txt.ritmovid-*.tmp' | wc -l)
((left == 0)) && echo "ok   $hits signals ($late of them after the rename), no temporary file left, no file torn" ||
  fail "$left temporary files left by $hits interrupted writes"

# 3. Kept files that are not files: nothing may wait or abort.
echo "== kept files that are no files"
mkdir kept && cd kept
printf 'Вод*а беж*ит\nЛун*а гор*ит\nТум*ан леж*ит\nРек*а молч*ит\n' >poem.txt
for make in "mkfifo Settings.dat" "ln -s /dev/zero Settings.dat" "mkfifo StressData.txt" \
            "ln -s /dev/zero StressData.txt" "ln -s /dev/urandom StressData.txt"; do
  rm -f Settings.dat StressData.txt
  $make
  for command in "check poem.txt" "place poem.txt --no-ask -o /dev/null"; do
    status=0
    timeout 20 "$tool" $command >/dev/null 2>err.txt </dev/null || status=$?
    if ((status == 124 || status > 128)); then
      fail "$make; $command: status $status"
    fi
  done
done
rm -f Settings.dat StressData.txt
echo "ok   every run ended with a message"
cd ..

# 4. Memory that runs out: a message and status 2.
status=0
python3 -c "import sys; sys.stdout.write('Вод*а беж*ит, лун*а гор*ит, тум*ан леж*ит\n' * 15000)" >long.txt
(ulimit -v 60000; "$tool" check long.txt -o /dev/null 2>err.txt) || status=$?
if [[ $status == 2 ]] && grep -q "не хватает памяти" err.txt; then
  echo "ok   out of memory: status 2 and a message"
else
  fail "out of memory: status $status, $(cat err.txt)"
fi

cd "$root"
if ((fuzz > 0)); then
  echo "== fuzzing: $fuzz s per target"
  bash scripts/fuzz.sh "$fuzz" || failures=$((failures + 1))
fi
if ((failures > 0)); then
  echo "$failures failed"
  exit 1
fi
echo "all passed"
