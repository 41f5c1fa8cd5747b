#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over the core and ritmovid-cli;
# fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build-tidy -DRITMOVID_GUI=OFF -DRITMOVID_TESTS=OFF >/dev/null
mapfile -t files < <(python3 -c '
import json, os
src = os.path.join(os.getcwd(), "src") + os.sep  # sources only: generated files live in the build folder
print("\n".join(sorted({e["file"] for e in json.load(open("build-tidy/compile_commands.json")) if e["file"].startswith(src)})))')
run-clang-tidy -quiet -p build-tidy -j2 "${files[@]}" >build-tidy/tidy.log 2>&1 || {
  grep -E 'warning:|error:' -A3 build-tidy/tidy.log >&2 || cat build-tidy/tidy.log >&2
  echo "clang-tidy found problems (build-tidy/tidy.log)" >&2
  exit 1
}
echo "clang-tidy: ${#files[@]} files clean"
