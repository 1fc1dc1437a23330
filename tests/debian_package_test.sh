#!/usr/bin/env bash
# Builds the Debian package from the build folder with CPack, in a scratch folder, and checks
# its control fields and its files.
# Usage: debian_package_test.sh <build folder> <application id> <program version>
set -euo pipefail
build=$1
app_id=$2
version=$3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" > "$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; exit 1; }
architecture=$(dpkg --print-architecture)
deb=$scratch/korvane_${version}_$architecture.deb
[ -f "$deb" ] || { echo "FAIL: no $(basename "$deb"); made: $(ls "$scratch")" >&2; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = korvane ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
[ "$(field Architecture)" = "$architecture" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = science ] || fail "Section: $(field Section)"
field Maintainer | grep -E -q '^[^<]*[^ <] <[^@>]+@[^>]+>$' ||
  fail "Maintainer is not 'name <e-mail>': $(field Maintainer)"
field Description | head -1 | grep -q 'Dobsonian' || fail "Description: $(field Description)"
[ "$(field Description | wc -l)" -gt 1 ] || fail "Description has no long text"

# Found by dpkg-shlibdeps from the program itself, and the two only loaded at run time.
depends=$(field Depends)
for package in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6 fonts-liberation2 \
  qt6-qpa-plugins; do
  grep -E -q "(^|, )$package( |,|$)" <<< "$depends" || fail "Depends lacks $package: $depends"
done

listing=$(dpkg-deb -c "$deb")
entries=$(awk '{print $6}' <<< "$listing")
expected=(
  ./usr/bin/korvane
  ./usr/bin/korvane-export
  "./usr/share/applications/$app_id.desktop"
  "./usr/share/metainfo/$app_id.metainfo.xml"
  ./usr/share/man/man1/korvane.1.gz
  ./usr/share/man/man1/korvane-export.1.gz
  ./usr/share/doc/korvane/copyright
  "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for path in "${expected[@]}"; do
  grep -Fxq "$path" <<< "$entries" || fail "the package lacks $path"
done
stray=$(grep -E -v '^\./usr/(bin/|share/|$)' <<< "$entries" || true)
[ -z "$stray" ] || fail "files outside /usr/bin and /usr/share: $stray"
not_root=$(awk '$2 != "root/root" {print $6}' <<< "$listing")
[ -z "$not_root" ] || fail "not owned by root: $not_root"
program_mode=$(awk '$6 == "./usr/bin/korvane" {print $1}' <<< "$listing")
[ "$program_mode" = "-rwxr-xr-x" ] || fail "bin/korvane has mode $program_mode"

# The package installs a stripped program; its debugging symbols stay in the build.
dpkg-deb -x "$deb" "$scratch/root"
if readelf -S "$scratch/root/usr/bin/korvane" | grep -q '\.debug_info'; then
  fail "bin/korvane is not stripped"
fi

[ "$failures" -eq 0 ] || exit 1
echo "korvane_${version}_$architecture.deb is complete"
