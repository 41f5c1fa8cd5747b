#!/usr/bin/env bash
# Builds the web page and drives it in headless Chromium against ritmovid-cli.
#   scripts/web-test.sh [--shots DIR]   DIR: also take the page's screenshots
set -euo pipefail
cd "$(dirname "$0")/.."

extra="chromium"
command -v node >/dev/null || extra+=" nodejs"
command -v npm >/dev/null || extra+=" npm"
RITMOVID_SETUP_EXTRA="$extra" bash scripts/setup.sh

bash scripts/web.sh build-web/site
if [[ ! -f build/CMakeCache.txt ]]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRITMOVID_WERROR=ON >/dev/null
fi
cmake --build build -j2 --target ritmovid-cli

npm ci --prefix tests/web --no-audit --no-fund --ignore-scripts --loglevel=error
node tests/web/web-test.mjs --site build-web/site --cli build/src/cli/ritmovid-cli "$@"
