#!/usr/bin/env bash
# Sets everything up, builds, and checks the rhythm of the example poems with
# ritmovid-cli; each report is an HTML page to open in a browser.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2

out=build/examples
mkdir -p "$out"
for poem in examples/*.txt; do
  name=$(basename "$poem" .txt)
  # Run in $out so that Settings.dat and Result.htm live there, not in the clone.
  (cd "$out" && ../src/cli/ritmovid-cli check "../../$poem" -o "$name.htm")
  echo "checked $poem -> $out/$name.htm"
done
(cd "$out" && ../src/cli/ritmovid-cli check ../../examples/iamb-missing-syllable.txt)
echo
echo "Report of examples/iamb-missing-syllable.txt: $(pwd)/$out/Result.htm"
echo "Check your own poem: build/src/cli/ritmovid-cli check POEM   (see --help)"
