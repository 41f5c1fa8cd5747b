#!/usr/bin/env bash
# Checks a package made by scripts/package.sh as a user and a distribution
# would: lintian, the desktop entry and AppStream validators, then installs it
# with apt, uses both programs from another folder, and removes it again,
# checking that no file of it is left; the same for python3-ritmovid, found
# beside it, whose module must give what the tool gives. Run as root on a machine you may
# install packages on (CI):
#   bash scripts/test-package.sh OUTDIR/ritmovid_VERSION_ARCH.deb
set -euo pipefail
if [[ $# -ne 1 || ! -f "$1" ]]; then
  echo "usage: bash scripts/test-package.sh PACKAGE.deb" >&2
  exit 2
fi
deb=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
cd "$(dirname "$0")/.."
repo=$(pwd)

RITMOVID_SETUP_EXTRA="lintian desktop-file-utils appstream man-db bash-completion xvfb xauth" bash scripts/setup.sh

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "-- lintian"
lintian --fail-on error --info --pedantic "$deb"

echo "-- desktop-file-validate, appstreamcli validate-tree"
dpkg-deb -x "$deb" "$work/tree"
desktop-file-validate "$work"/tree/usr/share/applications/*.desktop
appstreamcli validate-tree --no-net "$work/tree"

echo "-- apt install"
export DEBIAN_FRONTEND=noninteractive
# Minimal images leave out manual pages and documents; this package keeps its own.
keep=(-o "Dpkg::Options::=--path-include=/usr/share/man/man1/ritmovid*"
  -o "Dpkg::Options::=--path-include=/usr/share/doc/ritmovid/*")
apt-get install -y -qq "${keep[@]}" "$deb" >/dev/null
files=$(dpkg -L ritmovid)

echo "-- ritmovid-cli from another folder"
mkdir -p "$work/elsewhere"
cp examples/iamb.txt "$work/elsewhere/poem.txt"
(cd "$work/elsewhere" && ritmovid-cli check poem.txt) || fail "ritmovid-cli check"
[[ -s "$work/elsewhere/Result.htm" ]] || fail "no Result.htm"
version=$(ritmovid-cli --version)
[[ "$(ritmovid --version)" == "ritmovid ${version#ritmovid-cli }" ]] || fail "the versions differ"
echo "$version"

echo "-- manual pages, bash completion"
man -w ritmovid-cli
man -w ritmovid
completed=$(bash -c 'source /usr/share/bash-completion/bash_completion
  COMP_WORDS=(ritmovid-cli pl); COMP_CWORD=1; COMP_LINE="ritmovid-cli pl"; COMP_POINT=${#COMP_LINE}
  _completion_loader ritmovid-cli; _ritmovid_cli ritmovid-cli pl ritmovid-cli; echo "${COMPREPLY[*]}"')
[[ "$completed" == "place" ]] || fail "bash completion gave '$completed'"

echo "-- the window from its desktop entry"
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/org.ritmovid.Ritmovid.desktop)
mkdir -p "$work/home" "$work/start"
# Started in some folder with a fresh home; alive after three seconds means it opened.
(cd "$work/start" && env -u XDG_DATA_HOME HOME="$work/home" xvfb-run -a sh -c \
  "$exec_line & pid=\$!; sleep 3; kill -0 \$pid && kill \$pid && wait \$pid; [ \$? -eq 143 ]") ||
  fail "the window did not stay open: $exec_line"
[[ -d "$work/home/.local/share/ritmovid" ]] || fail "no per-user folder"
[[ -z "$(ls -A "$work/start")" ]] || fail "files in the folder it was started in"

echo "-- python3-ritmovid: lintian, apt install, the module against the tool, apt remove"
pydeb=$(dirname "$deb")/python3-$(basename "$deb")
[[ -f "$pydeb" ]] || fail "no $pydeb beside $deb"
lintian --fail-on error --info --pedantic "$pydeb"
apt-get install -y -qq "$pydeb" >/dev/null
pyfiles=$(dpkg -L python3-ritmovid)
(cd "$work/elsewhere" && /usr/bin/python3 - <<'PY') || fail "the module differs from ritmovid-cli"
import json, subprocess, ritmovid
poem = open("poem.txt", encoding="utf-8").read()
tool = json.loads(subprocess.run(["ritmovid-cli", "scan", "poem.txt"], capture_output=True, check=True).stdout)
assert ritmovid.scan(poem) == tool
assert ritmovid.__version__ == subprocess.run(["ritmovid-cli", "--version"], capture_output=True,
                                              text=True).stdout.split()[1]
rows = ritmovid.table([poem, poem], jobs=2)
assert rows[0] == rows[1] and rows[0]["lines"] > 0, rows
print("python3-ritmovid", ritmovid.__version__, rows[0]["metre"], rows[0]["scheme"])
PY
apt-get remove -y -qq python3-ritmovid >/dev/null
while IFS= read -r path; do
  if [[ -e "$path" && (! -d "$path" || "$path" == *ritmovid*) ]]; then
    fail "left behind by python3-ritmovid: $path"
  fi
done <<<"$pyfiles"

echo "-- apt remove"
apt-get remove -y -qq ritmovid >/dev/null
left=0
while IFS= read -r path; do
  if [[ -e "$path" && (! -d "$path" || "$path" == *ritmovid*) ]]; then
    echo "left behind: $path" >&2
    left=1
  fi
done <<<"$files"
((left == 0)) || fail "files of the package are left"
status=$(dpkg-query -W -f='${db:Status-Status}' ritmovid 2>/dev/null || true)
[[ -z "$status" || "$status" == "not-installed" ]] || fail "package state $status after remove"
[[ -d "$work/home/.local/share/ritmovid" ]] || fail "the user's folder went with the package"
echo "package test passed"
