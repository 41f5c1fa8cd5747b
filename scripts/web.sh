#!/usr/bin/env bash
# Builds the web page: the core as WebAssembly (Debian's emscripten) and the
# static files, written to OUTDIR. Any static file server can serve OUTDIR.
#   scripts/web.sh OUTDIR
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $# -ne 1 ]]; then
  echo "Usage: scripts/web.sh OUTDIR" >&2
  exit 2
fi
out=$1

RITMOVID_SETUP_EXTRA="emscripten librsvg2-bin ${RITMOVID_SETUP_EXTRA:-}" bash scripts/setup.sh

# Debian's emscripten runs its JavaScript optimizer with the system's node
# modules.
export NODE_PATH=/usr/share/nodejs

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DRITMOVID_WERROR=ON -DRITMOVID_GUI=OFF \
  -DRITMOVID_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build build-web -j2 --target ritmovid_web

mkdir -p "$out"
cp build-web/src/web/ritmovid.js build-web/src/web/ritmovid.wasm "$out"/
cp web/index.html web/app.js web/style.css web/manifest.webmanifest "$out"/
# The module carries the stress lexicon; its licence goes beside it.
cp data/lexicon/LICENSE "$out"/LEXICON-LICENSE.txt
# The icons of the installed page.
for size in 192 512; do
  rsvg-convert -w $size -h $size packaging/icons/ritmovid.svg -o "$out/icon-$size.png"
done
# The service worker keeps the site for offline use; its cache is named after
# the files it keeps, so that a new build replaces the old cache.
version=$(cat web/sw.js "$out"/{index.html,app.js,style.css,manifest.webmanifest,ritmovid.js,ritmovid.wasm} \
  "$out"/{icon-192.png,icon-512.png,LEXICON-LICENSE.txt} | sha256sum | cut -c1-16)
sed "s/@VERSION@/$version/" web/sw.js >"$out/sw.js"
echo "web page written to $out"
