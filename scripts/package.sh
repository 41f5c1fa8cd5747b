#!/usr/bin/env bash
# Builds the Debian packages in Release: both programs, and the Python module
#   bash scripts/package.sh OUTDIR   ->   OUTDIR/ritmovid_VERSION_ARCH.deb,
#                                          OUTDIR/python3-ritmovid_VERSION_ARCH.deb
# The build lives in build-package (RITMOVID_PACKAGE_BUILD for another folder).
set -euo pipefail
if [[ $# -ne 1 ]]; then
  echo "usage: bash scripts/package.sh OUTDIR" >&2
  exit 2
fi
mkdir -p "$1"
out=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
repo=$(pwd)

RITMOVID_SETUP_EXTRA="dpkg-dev ${RITMOVID_SETUP_EXTRA:-}" bash scripts/setup.sh

build=$repo/${RITMOVID_PACKAGE_BUILD:-build-package}
# Debian's hardening flags (stack protector, fortify, relro, bindnow) on top of Release.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags=(-DCMAKE_BUILD_TYPE=Release -DRITMOVID_TESTS=OFF -DRITMOVID_GUI=ON -DCMAKE_INSTALL_PREFIX=/usr
  "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
  "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
  "-DCMAKE_MODULE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)")
if command -v ccache >/dev/null; then
  flags+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j2 --target ritmovid ritmovid-cli ritmovid_python

# The tree of the package, where dpkg-shlibdeps expects it.
meta=$build/deb
root=$meta/debian/ritmovid
rm -rf "$meta"
mkdir -p "$root"
DESTDIR=$root cmake --install "$build" >/dev/null
strip --remove-section=.comment --remove-section=.note --strip-unneeded "$root"/usr/bin/*
# The Python module is a package of its own.
pyroot=$meta/debian/python3-ritmovid
mkdir -p "$pyroot/usr/lib"
mv "$root/usr/lib/python3" "$pyroot/usr/lib/"
rmdir --ignore-fail-on-non-empty "$root/usr/lib"
strip --remove-section=.comment --remove-section=.note --strip-unneeded "$pyroot"/usr/lib/python3/dist-packages/*.so

version=$("$root/usr/bin/ritmovid-cli" --version | cut -d' ' -f2)
arch=$(dpkg --print-architecture)
changelog_version=$(dpkg-parsechangelog -l packaging/changelog -S Version)
if [[ "$changelog_version" != "$version" ]]; then
  echo "packaging/changelog is at $changelog_version, the programs at $version: add a changelog entry." >&2
  exit 1
fi
if ! grep -q "<release version=\"$version\"" packaging/org.ritmovid.Ritmovid.metainfo.xml; then
  echo "packaging/org.ritmovid.Ritmovid.metainfo.xml has no release $version." >&2
  exit 1
fi
# Timestamps in the package come from the changelog, so a rebuild gives the same package.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l packaging/changelog -S Timestamp)
export SOURCE_DATE_EPOCH

doc=$root/usr/share/doc/ritmovid
mkdir -p "$doc"
cp packaging/copyright "$doc/copyright"
cp docs/scan.schema.json "$doc/scan.schema.json"
gzip -9n -c packaging/changelog >"$doc/changelog.gz"
gzip -9n "$root"/usr/share/man/man1/*.1

pydoc=$pyroot/usr/share/doc/python3-ritmovid
mkdir -p "$pydoc"
cp packaging/copyright "$pydoc/copyright"
gzip -9n -c packaging/changelog >"$pydoc/changelog.gz"

find "$root" "$pyroot" -type d -exec chmod 0755 {} +
find "$root" "$pyroot" -type f -exec chmod 0644 {} +
chmod 0755 "$root"/usr/bin/*

mkdir -p "$root/DEBIAN"
cat >"$meta/debian/control" <<CONTROL
Source: ritmovid

Package: ritmovid
Architecture: any

Package: python3-ritmovid
Architecture: any
CONTROL
depends=$(cd "$meta" && dpkg-shlibdeps -O debian/ritmovid/usr/bin/ritmovid debian/ritmovid/usr/bin/ritmovid-cli |
  sed -n 's/^shlibs:Depends=//p')
# The window needs Qt's display plugins, which libqt6gui6 only recommends.
depends="$depends, qt6-qpa-plugins"

cat >"$root/DEBIAN/control" <<CONTROL
Package: ritmovid
Version: $version
Architecture: $arch
Maintainer: The Ritmovid developers <ritmovid@example.org>
Installed-Size: $(du -sk --exclude=DEBIAN "$root" | cut -f1)
Depends: $depends
Recommends: xdg-utils, qt6-translations-l10n
Section: text
Priority: optional
Description: rhythm checker for Russian verse
 Ritmovid checks the rhythm of Russian verse. The stressed vowels of a poem
 are marked with a star before them, or placed by the program from its stress
 dictionary, which asks about the words it does not know.
 .
 The rhythm check cuts every line into syllables, draws its stress scheme,
 finds the stanza and the metre (iamb, trochee, dactyl, amphibrach, anapaest
 or dolnik, with the number of feet) and shows the lines that have syllables
 missing or too many, as an HTML report.
 .
 The package holds the desktop program ritmovid and the command-line tool
 ritmovid-cli.
CONTROL
(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"
chmod 0644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"

# The module is built for the Python of this system, whose version its name carries.
python=$(/usr/bin/python3 -c 'import sys; print(f"{sys.version_info[0]}.{sys.version_info[1]}")')
pynext=$(/usr/bin/python3 -c 'import sys; print(f"{sys.version_info[0]}.{sys.version_info[1] + 1}")')
pydepends=$(cd "$meta" && dpkg-shlibdeps -O debian/python3-ritmovid/usr/lib/python3/dist-packages/*.so |
  sed -n 's/^shlibs:Depends=//p')
mkdir -p "$pyroot/DEBIAN"
cat >"$pyroot/DEBIAN/control" <<CONTROL
Package: python3-ritmovid
Source: ritmovid
Version: $version
Architecture: $arch
Maintainer: The Ritmovid developers <ritmovid@example.org>
Installed-Size: $(du -sk --exclude=DEBIAN "$pyroot" | cut -f1)
Depends: python3 (>= $python), python3 (<< $pynext), $pydepends
Section: python
Priority: optional
Description: rhythm checker for Russian verse (Python 3 module)
 Ritmovid checks the rhythm of Russian verse: it cuts every line into
 syllables, draws its stress scheme, finds the stanza, the metre with the
 number of feet, the rhymes and the line endings, placing the stress marks
 from its lexicon where the poem has none.
 .
 This package holds the Python 3 module ritmovid, for corpora read in
 notebooks and scripts: scan gives the analysis of ritmovid-cli scan as a
 dict, table the rows of ritmovid-cli table for many poems at once, on
 several threads.
CONTROL
(cd "$pyroot" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$pyroot/DEBIAN/md5sums"
chmod 0644 "$pyroot/DEBIAN/control" "$pyroot/DEBIAN/md5sums"

pydeb=$out/python3-ritmovid_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$pyroot" "$pydeb" >/dev/null
deb=$out/ritmovid_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
# The program's package last: scripts/test-package.sh finds the module's beside it.
echo "$pydeb"
echo "$deb"
