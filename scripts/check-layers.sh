#!/usr/bin/env bash
# Fails when a folder of src/ includes or calls a folder above it. Order,
# lowest first: common -> verse -> meter -> report, stress (both over meter)
# -> app -> cli, gui, win, web, python (front ends, none over another).
#  1. every #include "folder/..." is checked against the order, and the
#     toolkits stay in their front end (Qt: gui, emscripten: web, pybind11: python);
#  2. the folders are built as shared libraries linked with -z defs, each
#     against the folders below it only, so that a call against the order
#     (which a static link lets through) does not link.
# --includes checks only the first.
set -euo pipefail
cd "$(dirname "$0")/.."

python3 - <<'PY'
import pathlib, re, sys

below = {
    "common": [],
    "verse": ["common"],
    "meter": ["common", "verse"],
    "report": ["common", "verse", "meter"],
    "stress": ["common", "verse", "meter"],
    "app": ["common", "verse", "meter", "report", "stress"],
}
for front in ("cli", "gui", "win", "web", "python"):
    below[front] = below["app"] + ["app"]
toolkits = {"Q": "gui", "emscripten/": "web", "pybind11/": "python", "Python.h": "python"}

include = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
faults = []
for path in sorted(pathlib.Path("src").rglob("*")):
    if path.suffix not in (".h", ".cpp"):
        continue
    folder = path.parts[1]
    if folder not in below:
        faults.append(f"{path}: folder {folder} has no place in the order")
        continue
    text = path.read_text(encoding="utf-8")
    for match in include.finditer(text):
        kind, name = match.groups()
        line = text.count("\n", 0, match.start()) + 1
        if kind == '"':
            target = name.split("/")[0] if "/" in name else folder
            if target != folder and target not in below[folder]:
                faults.append(f"{path}:{line}: includes {name}, but {folder} is not over {target}")
        else:
            for prefix, owner in toolkits.items():
                if name.startswith(prefix) and folder != owner:
                    faults.append(f"{path}:{line}: includes <{name}>, which only {owner} may")
for fault in faults:
    print(fault, file=sys.stderr)
if faults:
    sys.exit(1)
PY
echo "layers: every include follows the order"
if [[ "${1:-}" == "--includes" ]]; then
  exit 0
fi

build=${RITMOVID_LAYER_BUILD:-build-layers}
flags=(-DRITMOVID_LAYER_CHECK=ON -DCMAKE_BUILD_TYPE=Debug)
if command -v ccache >/dev/null; then
  flags+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" "${flags[@]}" >/dev/null
if ! cmake --build "$build" -j2 --target ritmovid_common ritmovid_verse ritmovid_meter ritmovid_report \
  ritmovid_stress ritmovid_app ritmovid_cli >"$build/layers.log" 2>&1; then
  grep -E 'undefined reference|error' "$build/layers.log" | head -40 >&2
  echo "layers: a folder calls one that is not below it ($build/layers.log)" >&2
  exit 1
fi
echo "layers: every folder links against the folders below it alone"
