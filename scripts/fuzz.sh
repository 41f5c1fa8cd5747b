#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given seconds.
#   scripts/fuzz.sh [seconds per target] [target...]
# The corpus each run grows is kept in build-fuzz/corpus/NAME; the seeds are
# fuzz/corpus/NAME. A crash, a leak or a hang leaves its input in
# build-fuzz/artifacts/NAME and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
bash scripts/setup.sh
# The fuzz targets only: the tests and the window are built and run elsewhere.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DRITMOVID_FUZZ=ON -DRITMOVID_WERROR=ON -DRITMOVID_TESTS=OFF -DRITMOVID_GUI=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j2 >/dev/null

targets=("$@")
if ((${#targets[@]} == 0)); then
  mapfile -t targets < <(find build-fuzz/fuzz -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x -printf '%f\n' | sort)
fi
for t in "${targets[@]}"; do
  name=${t#fuzz_}
  work=build-fuzz/corpus/$name
  artifacts=build-fuzz/artifacts/$name
  # Inputs an earlier run left behind would fail this one; the corpus stays.
  rm -rf "$artifacts"
  mkdir -p "$work" "$artifacts"
  echo "== $t for ${seconds}s"
  log=build-fuzz/$name.log
  status=0
  # A poem of the most lines a poem may have takes some seconds under the
  # fuzzer's instrumentation: only a run near the timeout counts as slow.
  slow=10
  [[ $name == longpoem ]] && slow=20
  "build-fuzz/fuzz/$t" -max_total_time="$seconds" -timeout=25 -report_slow_units=$slow -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$work" "fuzz/corpus/$name" >"$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  echo "corpus: $(find "$work" -type f | wc -l) inputs"
  if ((status != 0)) || compgen -G "$artifacts/*" >/dev/null; then
    echo "$t failed (exit status $status); its log is $log" >&2
    ls "$artifacts" >&2
    exit 1
  fi
done
