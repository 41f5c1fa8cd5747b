#!/usr/bin/env bash
# Sets everything up, builds with warnings as errors and runs every test.
#   scripts/test.sh              the normal build (the one scripts/run.sh uses)
#   scripts/test.sh --sanitize   the same under AddressSanitizer and UBSan
#   scripts/test.sh --threads    the tests that run analyses on several threads,
#                                under ThreadSanitizer
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen

case "${1:-}" in
  --sanitize)
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DRITMOVID_WERROR=ON -DRITMOVID_SANITIZE=ON >/dev/null
    cmake --build build-asan -j2
    ctest --test-dir build-asan --output-on-failure -j2
    ;;
  --threads)
    cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRITMOVID_WERROR=ON -DRITMOVID_TSAN=ON \
      -DRITMOVID_GUI=OFF >/dev/null
    cmake --build build-tsan -j2 --target test_cli
    TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan --output-on-failure -R 'ScanBatch|Examples'
    ;;
  "")
    bash scripts/configure.sh
    cmake --build build -j2
    ctest --test-dir build --output-on-failure -j2
    ;;
  *)
    echo "usage: scripts/test.sh [--sanitize|--threads]" >&2
    exit 2
    ;;
esac
