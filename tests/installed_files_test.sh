#!/usr/bin/env bash
# Installs the build into a scratch root and checks what the desktop sees there: the launcher and
# the metainfo pass their validators, point at each other, at the program and at its icons; the
# icons are the sizes their folders claim; the metainfo shows the README's pictures and dates
# its release as the changelog does; the manual pages render cleanly and point to each other.
# Usage: installed_files_test.sh <build folder> <application id> <program version> <source folder>
set -euo pipefail
# The tools' output is parsed: English whatever the user's language.
export LC_ALL=C.UTF-8
build=$1
app_id=$2
version=$3
source=$4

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
manuals=("$usr/share/man/man1/korvane.1.gz" "$usr/share/man/man1/korvane-export.1.gz"
  "$usr/share/man/man1/korvane-scales.1.gz")

for program in korvane korvane-export korvane-scales; do
  [ -x "$usr/bin/$program" ] || fail "bin/$program is not installed as a program"
done
changelog=$usr/share/doc/korvane/changelog.gz
for id in "$app_id" "$app_id.Scales"; do
  for file in "$usr/share/applications/$id.desktop" "$usr/share/metainfo/$id.metainfo.xml"; do
    [ -f "$file" ] || fail "${file#"$root"} is not installed"
  done
done
for file in "${manuals[@]}" "$usr/share/doc/korvane/copyright" "$changelog"; do
  [ -f "$file" ] || fail "${file#"$root"} is not installed"
done

# Korvane and Korvane Scales: a launcher and a metainfo each, the icon shared.
for id in "$app_id" "$app_id.Scales"; do
  desktop=$usr/share/applications/$id.desktop
  metainfo=$usr/share/metainfo/$id.metainfo.xml
  # Every remark counts, hints too: a launcher without a main category ends up in a catch-all
  # menu, one with two may be listed twice.
  if [ -f "$desktop" ]; then
    report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate rejects it"
    [ -z "$report" ] || fail "desktop-file-validate complains: $report"
    value() { sed -n "s/^$1=//p" "$desktop"; }
    exec_program=$(value Exec | cut -d' ' -f1)
    [ -x "$usr/bin/$exec_program" ] || fail "Exec=$exec_program is not an installed program"
    [ "$(value Icon)" = "$app_id" ] || fail "Icon=$(value Icon), expected $app_id"
  fi

  if [ -f "$metainfo" ]; then
    # Strict: a missing content rating is only "info", yet software centres take it for unrated.
    appstreamcli validate --no-net --strict "$metainfo" > "$root/appstream.log" 2>&1 ||
      fail "appstreamcli rejects the metainfo: $(cat "$root/appstream.log")"
    [ "$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")" = "$id" ] ||
      fail "metainfo id is not $id"
    launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
    [ -f "$usr/share/applications/$launchable" ] ||
      fail "metainfo launches '$launchable', which is not an installed launcher"
    # Releases are listed newest first; a version bump needs its own entry.
    newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
    [ "$newest" = "$version" ] || fail "newest release in the metainfo is '$newest', not $version"
    if [ -f "$changelog" ]; then
      logged=$(zcat "$changelog" | head -1 | sed -n 's/^korvane (\([^)]*\)).*/\1/p')
      [ "$logged" = "$version" ] || fail "newest changelog entry is '$logged', not $version"
      logged_date=$(date -u -d "$(zcat "$changelog" | sed -n 's/^ -- .*>  //p' | head -1)" +%F)
      released=$(grep -o '<release version="[^"]*" date="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f4)
      [ "$released" = "$logged_date" ] ||
        fail "the metainfo dates the release $released, the changelog $logged_date"
    fi
  fi
done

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
# The screenshots are the README's pictures: each one published over https under its own name,
# with the size it has.
metainfos=("$usr/share/metainfo/$app_id.metainfo.xml" "$usr/share/metainfo/$app_id.Scales.metainfo.xml")
if [ -f "${metainfos[0]}" ] && [ -f "${metainfos[1]}" ]; then
  mapfile -t shots < <(grep -h -o '<image [^>]*>[^<]*</image>' "${metainfos[@]}")
  [ "${#shots[@]}" -eq "$(find "$source/docs" -name '*.png' | wc -l)" ] ||
    fail "the metainfo files show ${#shots[@]} screenshots, docs/ holds $(ls "$source/docs")"
  for shot in "${shots[@]}"; do
    url=$(sed 's:.*>\(.*\)</image>:\1:' <<< "$shot")
    picture=$source/docs/$(basename "$url")
    [[ "$url" == https://* ]] || fail "screenshot $url is not an https address"
    if [ ! -f "$picture" ]; then
      fail "screenshot $url is none of the README's pictures"
    elif [[ "$shot" != *"width=\"$(png_size "$picture" | cut -dx -f1)\" height=\"$(png_size "$picture" | cut -dx -f2)\""* ]]; then
      fail "screenshot $url is $(png_size "$picture"), the metainfo says otherwise: $shot"
    fi
  done
fi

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
  other=korvane-export
  [ "$page" != korvane-export ] || other=korvane
  # Written as groff wants it, with the hyphen escaped.
  see_also=".BR ${other//-/\\-} (1)"
  zcat "$manual" | sed -n '/^\.SH SEE ALSO/,/^\.SH [^S]/p' | grep -Fxq "$see_also" ||
    fail "the manual page of $page has no SEE ALSO for $other(1)"
done

[ "$failures" -eq 0 ] || exit 1
echo "installed files are complete and valid"
