#!/usr/bin/env bash
# Sets everything up, builds with warnings as errors and runs every test.
#   scripts/test.sh              the normal build
#   scripts/test.sh --sanitize   the same under AddressSanitizer and UBSan
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

build=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DRITMOVID_WERROR=ON)
if [[ "${1:-}" == "--sanitize" ]]; then
  build=build-asan
  flags=(-DCMAKE_BUILD_TYPE=Debug -DRITMOVID_WERROR=ON -DRITMOVID_SANITIZE=ON)
fi

cmake -S . -B "$build" "${flags[@]}"
cmake --build "$build" -j2
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j2
