#!/usr/bin/env bash
# Configures the build folder that scripts/run.sh and scripts/test.sh share, so
# that running one after the other builds nothing twice.
#   scripts/configure.sh [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRITMOVID_WERROR=ON -DRITMOVID_GUI=ON "${launcher[@]}" "$@" \
  >/dev/null
