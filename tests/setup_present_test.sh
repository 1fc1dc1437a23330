#!/usr/bin/env bash
# scripts/setup.sh installs only what is missing: a package that is installed, or that an
# installed package provides (Debian 13's qt6-base-dev provides libqt6opengl6-dev), is present;
# one that is removed with its settings kept, or only named by an uninstalled package, is not.
# Played in a copy of the scripts with stand-ins for id, dpkg-query, apt-get and cmake.
# Usage: setup_present_test.sh <source folder>
set -euo pipefail
export LC_ALL=C
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree/scripts" "$work/bin"
cp "$source/scripts/setup.sh" "$source/scripts/packages.sh" "$source/scripts/packages.txt" \
  "$work/tree/scripts/"
printf '#!/bin/sh\nexit 0\n' > "$work/tree/scripts/default-printer.sh"
stand_in() { printf '#!/usr/bin/env bash\n%s\n' "$2" > "$work/bin/$1"; }
stand_in id '[ "${1:-}" = -u ] && echo 0 || exec /usr/bin/id "$@"'
stand_in dpkg-query "cat '$work/status'"
stand_in apt-get "[ \"\$1\" != install ] || echo \"\${@:5}\" >> '$work/installed'"
stand_in cmake 'exit 0'
chmod +x "$work/bin/"* "$work/tree/scripts/default-printer.sh"
mapfile -t run < <("$source/scripts/packages.sh" run)

# Each case: the status lines (as dpkg-query -W prints them for setup.sh) of the packages of
# the run part other than qt6-base-dev, libqt6opengl6-dev and cmake; then those three; then
# what apt-get must be asked to install ("" for nothing).
failures=0
while IFS=';' read -r name lines expected; do
  {
    for package in "${run[@]}"; do
      case $package in qt6-base-dev | libqt6opengl6-dev | cmake) ;; *) echo "ii |$package|" ;; esac
    done
    printf '%b' "$lines"
  } > "$work/status"
  rm -f "$work/installed"
  if ! PATH=$work/bin:$PATH "$work/tree/scripts/setup.sh" run > "$work/setup.log" 2>&1; then
    cat "$work/setup.log" >&2
    echo "FAIL: $name: setup.sh failed" >&2
    failures=$((failures + 1))
    continue
  fi
  got=$(cat "$work/installed" 2>/dev/null || true)
  if [ "$got" != "$expected" ]; then
    echo "FAIL: $name: installed \"$got\", expected \"$expected\"" >&2
    failures=$((failures + 1))
  fi
done <<'CASES'
all installed;ii |qt6-base-dev|\nii |libqt6opengl6-dev|\nii |cmake|\n;
provided, with a version;ii |qt6-base-dev|libqt6opengl6-dev (= 6.8.2+dfsg-9), qt6-base-abi (= 6.8.2)\nii |cmake|\n;
provided among several;ii |qt6-base-dev|qt6-base-abi, libqt6opengl6-dev\nhi |cmake|\n;
removed, settings kept;ii |qt6-base-dev|\nrc |libqt6opengl6-dev|\nii |cmake|\n;libqt6opengl6-dev
provided only by a removed package;rc |qt6-base-dev|libqt6opengl6-dev\nii |cmake|\n;qt6-base-dev libqt6opengl6-dev
a name only part of another;ii |qt6-base-dev|libqt6opengl6-dev-extra\nii |cmake-data|\n;cmake libqt6opengl6-dev
CASES
[ "$failures" -eq 0 ] || exit 1
echo "setup.sh installs exactly what is neither installed nor provided"
