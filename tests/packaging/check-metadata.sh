#!/usr/bin/env bash
# The packaging files agree with the project's version, the copyright file
# has a stanza for every data set under data/, and the desktop entry and the
# AppStream metadata pass their validators.
#   check-metadata.sh VERSION SOURCE_DIR
# Exit status 77 (skipped) when the validators are not installed.
set -euo pipefail
version=$1
dir=$2/packaging

head=$(sed -n '1s/^ritmovid (\([^)]*\)).*/\1/p' "$dir/changelog")
if [[ "$head" != "$version" ]]; then
  echo "$dir/changelog starts at $head, the project is at $version: add an entry" >&2
  exit 1
fi
if ! grep -q "<release version=\"$version\"" "$dir"/*.metainfo.xml; then
  echo "$dir: the AppStream metadata has no release $version" >&2
  exit 1
fi
for data in "$2"/data/*/; do
  [[ -d "$data" ]] || continue
  name=data/$(basename "$data")
  if ! grep -q "^Files: .*$name/" "$dir/copyright"; then
    echo "$dir/copyright has no stanza for $name (see the licence notice beside it)" >&2
    exit 1
  fi
done
if ! command -v desktop-file-validate >/dev/null || ! command -v appstreamcli >/dev/null; then
  echo "desktop-file-validate or appstreamcli missing: validators skipped"
  exit 77
fi
desktop-file-validate "$dir"/*.desktop
appstreamcli validate --no-net "$dir"/*.metainfo.xml
