#!/usr/bin/env bash
# Builds the Debian package from the build folder with CPack, in a scratch folder, and checks
# its control fields, its files and what lintian says of it.
# Usage: debian_package_test.sh <build folder> <application id> <program version>
set -euo pipefail
# The tools' output is parsed: English whatever the user's language.
export LC_ALL=C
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

# Found by dpkg-shlibdeps from the program itself, and the fonts, only opened at run time.
depends=$(field Depends)
names() { sed -E 's/ *\([^)]*\)//g; s/ *\| */\n/g; s/, */\n/g' <<< "$1"; }
holds() { names "$1" | grep -Fxq "$2"; }
# A library's package may carry the suffix of Debian 13's 64-bit time (libqt6core6t64).
holds_library() { names "$1" | grep -Fx -e "$2" -e "${2}t64" -q; }
for package in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6; do
  holds_library "$depends" "$package" || fail "Depends lacks $package: $depends"
done
holds "$depends" fonts-liberation2 || fail "Depends lacks fonts-liberation2: $depends"
# A desktop's window systems: the X11 plugin must come with what the package depends on, the
# Wayland one is recommended. qt6-qpa-plugins holds neither (only VNC and touch input).
x11_plugin=$(dpkg-query -S '*/qt6/plugins/platforms/libqxcb.so' | cut -d: -f1)
holds "$depends" "$x11_plugin" || fail "Depends lacks $x11_plugin, the X11 platform plugin"
! holds "$depends" qt6-qpa-plugins || fail "Depends names qt6-qpa-plugins: $depends"
holds "$(field Recommends)" qt6-wayland ||
  fail "Recommends lacks qt6-wayland, the Wayland platform plugin: $(field Recommends)"

listing=$(dpkg-deb -c "$deb")
entries=$(awk '{print $6}' <<< "$listing")
expected=(
  ./usr/bin/korvane
  ./usr/bin/korvane-export
  ./usr/bin/korvane-scales
  ./usr/lib/korvane/modules/korvane-printing.so
  "./usr/share/applications/$app_id.desktop"
  "./usr/share/metainfo/$app_id.metainfo.xml"
  "./usr/share/applications/$app_id.Scales.desktop"
  "./usr/share/metainfo/$app_id.Scales.metainfo.xml"
  ./usr/share/man/man1/korvane.1.gz
  ./usr/share/man/man1/korvane-export.1.gz
  ./usr/share/man/man1/korvane-scales.1.gz
  ./usr/share/doc/korvane/copyright
  ./usr/share/doc/korvane/changelog.gz
  "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for path in "${expected[@]}"; do
  grep -Fxq "$path" <<< "$entries" || fail "the package lacks $path"
done
stray=$(grep -E -v '^\./usr/(bin/|share/|lib/(korvane/(modules/(korvane-printing\.so)?)?)?$|$)' <<< "$entries" || true)
[ -z "$stray" ] || fail "files outside /usr/bin, /usr/share and the printing module: $stray"
not_root=$(awk '$2 != "root/root" {print $6}' <<< "$listing")
[ -z "$not_root" ] || fail "not owned by root: $not_root"
program_mode=$(awk '$6 == "./usr/bin/korvane" {print $1}' <<< "$listing")
[ "$program_mode" = "-rwxr-xr-x" ] || fail "bin/korvane has mode $program_mode"

# The package installs a stripped program; its debugging symbols stay in the build.
dpkg-deb -x "$deb" "$scratch/root"
if readelf -S "$scratch/root/usr/bin/korvane" | grep -q '\.debug_info'; then
  fail "bin/korvane is not stripped"
fi

# No error, no warning and no informational tag.
if ! tags=$(lintian --display-info --pedantic --tag-display-limit=0 "$deb" 2> "$scratch/lintian.err"); then
  grep -E -q '^[EW]: ' <<< "$tags" || { cat "$scratch/lintian.err" >&2; fail "lintian did not run"; }
fi
remarks=$(grep -E '^[EWIPX]: ' <<< "$tags" || true)
# The spelling check also reads machine code as text: "Leng" held in an instruction, then the
# next instruction's first byte, reads as "LengH". A misspelling counts only where the program
# holds it as data.
spelling='^I: korvane: spelling-error-in-binary ([^ ]+) [^ ]+ \[(usr/bin/[^]]+)\]$'
while IFS= read -r line; do
  if [[ "$line" =~ $spelling ]]; then
    objcopy -O binary --only-section=.rodata "$scratch/root/${BASH_REMATCH[2]}" "$scratch/rodata"
    grep -F -q -a "${BASH_REMATCH[1]}" "$scratch/rodata" ||
      remarks=$(grep -F -x -v "$line" <<< "$remarks" || true)
  fi
done <<< "$remarks"
[ -z "$remarks" ] || fail "lintian: $remarks"

[ "$failures" -eq 0 ] || exit 1
echo "korvane_${version}_$architecture.deb is complete"
