#!/usr/bin/env bash
# Installs the build into a scratch root and checks what the desktop sees there: the launcher and
# the metainfo pass their validators, point at each other, at the program and at its icons; the
# icons are the sizes their folders claim; the manual page renders cleanly.
# Usage: installed_files_test.sh <build folder> <application id> <program version>
set -euo pipefail
build=$1
app_id=$2
version=$3

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

DESTDIR="$root" cmake --install "$build" --prefix /usr > "$root/install.log" ||
  { cat "$root/install.log" >&2; exit 1; }
usr=$root/usr
desktop=$usr/share/applications/$app_id.desktop
metainfo=$usr/share/metainfo/$app_id.metainfo.xml
manuals=("$usr/share/man/man1/korvane.1.gz" "$usr/share/man/man1/korvane-export.1.gz")

for program in korvane korvane-export; do
  [ -x "$usr/bin/$program" ] || fail "bin/$program is not installed as a program"
done
for file in "$desktop" "$metainfo" "${manuals[@]}" "$usr/share/doc/korvane/copyright"; do
  [ -f "$file" ] || fail "${file#"$root"} is not installed"
done

# Every remark counts, hints too (a launcher without a main category ends up in a catch-all
# menu), except being listed under both Education and Science, which is meant.
if [ -f "$desktop" ]; then
  report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate rejects it"
  remarks=$(grep -v 'contains more than one main category' <<< "$report" || true)
  [ -z "$remarks" ] || fail "desktop-file-validate complains: $remarks"
  value() { sed -n "s/^$1=//p" "$desktop"; }
  exec_program=$(value Exec | cut -d' ' -f1)
  [ -x "$usr/bin/$exec_program" ] || fail "Exec=$exec_program is not an installed program"
  [ "$(value Icon)" = "$app_id" ] || fail "Icon=$(value Icon), expected $app_id"
fi

if [ -f "$metainfo" ]; then
  # Strict: a missing content rating is only "info", yet software centres take it for unrated.
  appstreamcli validate --no-net --strict "$metainfo" > "$root/appstream.log" 2>&1 ||
    fail "appstreamcli rejects the metainfo: $(cat "$root/appstream.log")"
  [ "$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")" = "$app_id" ] ||
    fail "metainfo id is not $app_id"
  launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
  [ -f "$usr/share/applications/$launchable" ] ||
    fail "metainfo launches '$launchable', which is not an installed launcher"
  # Releases are listed newest first; a version bump needs its own entry.
  newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
  [ "$newest" = "$version" ] || fail "newest release in the metainfo is '$newest', not $version"
fi

# Width and height are the big-endian words at bytes 16 and 20 of a PNG.
png_size() {
  local b
  read -r -a b < <(od -An -tu1 -j16 -N8 "$1")
  local width=$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))
  local height=$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))
  echo "${width}x$height"
}
for size in 16 22 24 32 48 64 128 256; do
  icon=$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  if [ ! -f "$icon" ]; then
    fail "no ${size}x${size} icon"
  elif [ "$(png_size "$icon")" != "${size}x${size}" ]; then
    fail "the ${size}x${size} icon is $(png_size "$icon")"
  fi
done
scalable=$usr/share/icons/hicolor/scalable/apps/$app_id.svg
grep -q '<svg' "$scalable" 2>/dev/null || fail "no scalable SVG icon"

for manual in "${manuals[@]}"; do
  [ -f "$manual" ] || continue
  page=$(basename "$manual" .1.gz)
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 \
    > /dev/null)
  [ -z "$warnings" ] || fail "the manual page of $page has warnings: $warnings"
  zcat "$manual" | grep -q "^\.TH ${page^^} 1 .*$version" ||
    fail "the manual page of $page is not of version $version"
done

[ "$failures" -eq 0 ] || exit 1
echo "installed files are complete and valid"
