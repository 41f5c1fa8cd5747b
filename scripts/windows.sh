#!/usr/bin/env bash
# Cross-builds the Windows programs in Release on Debian and packs them:
#   bash scripts/windows.sh OUTDIR   ->   OUTDIR/ritmovid-VERSION-setup.exe (NSIS)
#                                        OUTDIR/ritmovid-VERSION-win64.zip
# Installs what it needs from Debian. The build lives in build-windows
# (RITMOVID_WINDOWS_BUILD for another folder); RITMOVID_WINDOWS_TESTS=ON
# configures it with the tests too, for scripts/test-windows.sh.
set -euo pipefail
if [[ $# -ne 1 ]]; then
  echo "usage: bash scripts/windows.sh OUTDIR" >&2
  exit 2
fi
mkdir -p "$1"
out=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
repo=$(pwd)

packages=(cmake make g++-mingw-w64-x86-64-posix mingw-w64 nlohmann-json3-dev nsis zip ${RITMOVID_WINDOWS_EXTRA:-})
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "installing ${missing[*]}" >&2
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi

build=$repo/${RITMOVID_WINDOWS_BUILD:-build-windows}
flags=(-DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release -DRITMOVID_WERROR=ON
  -DRITMOVID_TESTS="${RITMOVID_WINDOWS_TESTS:-OFF}")
if command -v ccache >/dev/null; then
  flags+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j2 --target ritmovid ritmovid-cli >&2

version=$(sed -n 's/^project(Ritmovid VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
stage=$build/stage
rm -rf "$stage"
mkdir -p "$stage"
cp "$build/src/win/ritmovid.exe" "$build/src/cli/ritmovid-cli.exe" "$stage/"
x86_64-w64-mingw32-strip "$stage"/*.exe
# Text files with Windows line ends, so that Notepad shows them as written.
# The user's guide, not the developers' README.
sed 's/$/\r/' packaging/windows/README.txt >"$stage/README.txt"
sed 's/$/\r/' LICENSE >"$stage/LICENSE.txt"
sed 's/$/\r/' data/lexicon/LICENSE >"$stage/LEXICON-LICENSE.txt"
cp packaging/windows/ritmovid.ico "$stage/"

size_kb=$(du -sk "$stage" | cut -f1)
setup=$out/ritmovid-$version-setup.exe
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$setup" -DSIZE_KB="$size_kb" \
  packaging/windows/ritmovid.nsi >&2

zip=$out/ritmovid-$version-win64.zip
rm -f "$zip"
folder=$build/zip/ritmovid-$version
rm -rf "$build/zip"
mkdir -p "$folder"
cp "$stage"/ritmovid.exe "$stage"/ritmovid-cli.exe "$stage"/README.txt "$stage"/LICENSE.txt \
  "$stage"/LEXICON-LICENSE.txt "$folder/"
(cd "$build/zip" && zip -q -r -X "$zip" "ritmovid-$version")

echo "$setup"
echo "$zip"
