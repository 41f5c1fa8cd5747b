#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given seconds.
#   scripts/fuzz.sh [seconds per target] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
bash scripts/setup.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DRITMOVID_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j2

targets=("$@")
if ((${#targets[@]} == 0)); then
  mapfile -t targets < <(find build-fuzz/fuzz -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x -printf '%f\n' | sort)
fi
for t in "${targets[@]}"; do
  name=${t#fuzz_}
  work=build-fuzz/corpus/$name
  mkdir -p "$work" "build-fuzz/artifacts/$name"
  echo "== $t for ${seconds}s"
  "build-fuzz/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/artifacts/$name/" "$work" "fuzz/corpus/$name" 2>&1 | grep -E '^(Done|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' || true
  if compgen -G "build-fuzz/artifacts/$name/*" >/dev/null; then
    echo "$t found a failing input:" >&2
    ls "build-fuzz/artifacts/$name" >&2
    exit 1
  fi
done
