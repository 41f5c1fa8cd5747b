#!/usr/bin/env bash
# The packaging files agree with the project's version and pass the
# validators of the desktop entry and the AppStream metadata.
#   check-metadata.sh VERSION PACKAGING_DIR
# Exit status 77 (skipped) when the validators are not installed.
set -euo pipefail
version=$1
dir=$2

head=$(sed -n '1s/^ritmovid (\([^)]*\)).*/\1/p' "$dir/changelog")
if [[ "$head" != "$version" ]]; then
  echo "$dir/changelog starts at $head, the project is at $version: add an entry" >&2
  exit 1
fi
if ! grep -q "<release version=\"$version\"" "$dir"/*.metainfo.xml; then
  echo "$dir: the AppStream metadata has no release $version" >&2
  exit 1
fi
if ! command -v desktop-file-validate >/dev/null || ! command -v appstreamcli >/dev/null; then
  echo "desktop-file-validate or appstreamcli missing: validators skipped"
  exit 77
fi
desktop-file-validate "$dir"/*.desktop
appstreamcli validate --no-net "$dir"/*.metainfo.xml
