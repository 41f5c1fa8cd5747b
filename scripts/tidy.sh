#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over every folder of src/: the
# core, the tool, the Qt window and the Python module as this machine builds
# them; the Windows window, the core's Windows files and the tool's Windows
# console as the MinGW cross build compiles them (headers of MinGW, parsed by
# clang for that target; skipped with a note when the cross compiler is not
# installed, see scripts/windows.sh); the page's bindings with emscripten's
# headers (skipped likewise, see scripts/web.sh). Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
failed=0
# tidy LOG ARGS...: run-clang-tidy with ARGS, its findings shown when there are any.
tidy() {
  local log=$1
  shift
  if ! run-clang-tidy -quiet -j2 "$@" >"$log" 2>&1; then
    sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E 'warning:|error:' -A3 >&2 || cat "$log" >&2
    echo "clang-tidy found problems ($log)" >&2
    failed=1
  fi
}
# sources DB: the files of src/ that a compile database compiles (generated files live in the build folder).
sources() {
  python3 - "$1" <<'PY'
import json, os, sys
src = os.path.join(os.getcwd(), "src") + os.sep
print("\n".join(sorted({e["file"] for e in json.load(open(sys.argv[1])) if e["file"].startswith(src)})))
PY
}

cmake -S . -B build-tidy -DRITMOVID_GUI=ON -DRITMOVID_TESTS=OFF >/dev/null
mapfile -t files < <(sources build-tidy/compile_commands.json)
tidy build-tidy/tidy.log -p build-tidy "${files[@]}"
echo "clang-tidy: ${#files[@]} files of this machine's build"

if command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  cmake -S . -B build-tidy-windows -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DRITMOVID_TESTS=OFF >/dev/null
  # The C++ library and the Windows headers of MinGW, as its g++ finds them.
  args=(-extra-arg=--target=x86_64-w64-mingw32 -extra-arg=-nostdinc++ -extra-arg=-Wno-unknown-warning-option)
  while IFS= read -r dir; do
    args+=("-extra-arg=-isystem$dir")
  done < <(x86_64-w64-mingw32-g++-posix -E -x c++ - -v </dev/null 2>&1 |
    sed -n '/#include <...> search starts here/,/End of search list/p' | grep '^ /' |
    grep -v -e '/include$' -e '/include-fixed$' | sed 's/^ //')
  args+=(-extra-arg=-isystem/usr/x86_64-w64-mingw32/include)
  windows=(src/win/*.cpp src/common/*Win.cpp src/cli/ConsoleWin.cpp)
  tidy build-tidy-windows/tidy.log -p build-tidy-windows "${args[@]}" "${windows[@]}"
  echo "clang-tidy: ${#windows[@]} files of the Windows build"
else
  echo "clang-tidy: no MinGW cross compiler, the Windows files are not checked (bash scripts/windows.sh installs it)"
fi

if command -v em++ >/dev/null; then
  read -r -a emscripten <<<"$(em++ --cflags)"
  if ! clang-tidy --quiet src/web/WebBindings.cpp -- "${emscripten[@]}" -std=c++20 -Isrc \
    -Wno-unknown-warning-option >build-tidy/tidy-web.log 2>&1; then
    grep -E 'warning:|error:' -A3 build-tidy/tidy-web.log >&2 || cat build-tidy/tidy-web.log >&2
    echo "clang-tidy found problems (build-tidy/tidy-web.log)" >&2
    failed=1
  fi
  echo "clang-tidy: the page's bindings"
else
  echo "clang-tidy: no emscripten, the page's bindings are not checked (bash scripts/web.sh installs it)"
fi
((failed == 0)) || exit 1
echo "clang-tidy: clean"
