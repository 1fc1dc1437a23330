#!/usr/bin/env bash
# Installs the missing Debian packages, then configures and builds the program in build/.
#   setup.sh run    what building and running the programs needs; builds korvane and korvane-export
#   setup.sh test   that and what the tests add; builds everything, tests included
set -euo pipefail
mode=${1:?usage: setup.sh run|test}
cd "$(dirname "$0")/.."
case "$mode" in
  run) mapfile -t wanted < <(scripts/packages.sh run) ;;
  test) mapfile -t wanted < <(scripts/packages.sh run; scripts/packages.sh test) ;;
  *) echo "setup.sh: unknown mode $mode" >&2; exit 2 ;;
esac
# A package counts as present when it is installed or an installed package provides it
# (Debian 13's qt6-base-dev provides libqt6opengl6-dev, which is no package of its own there).
present=$(dpkg-query -W -f='${db:Status-Abbrev}|${Package}|${Provides}\n' 2>/dev/null |
  awk -F'|' '$1 ~ /^.i/ {
    print $2
    n = split($3, provided, ",")
    for (i = 1; i <= n; i++) {
      sub(/\(.*/, "", provided[i])
      gsub(/[[:space:]]/, "", provided[i])
      if (provided[i] != "") print provided[i]
    }
  }' || true)
missing=()
for package in "${wanted[@]}"; do
  grep -Fxq "$package" <<< "$present" || missing+=("$package")
done
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  printers=$(mktemp)
  trap 'rm -f "$printers"' EXIT
  "${sudo[@]}" scripts/default-printer.sh record "$printers"
  # Given to apt-get itself: sudo starts its command with a clean environment.
  apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)
  "${apt[@]}" update -qq
  "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
  "${sudo[@]}" scripts/default-printer.sh restore "$printers"
fi

# The suite runs a part of itself under a German locale, where numbers take a decimal comma;
# the locale is generated, never made the machine's default.
if [ "$mode" = test ] && ! locale -a 2>/dev/null | grep -q -i -x 'de_DE\.utf-\?8'; then
  echo "Generating the de_DE.UTF-8 locale"
  "${sudo[@]}" sed -i -E 's/^#[[:space:]]*(de_DE\.UTF-8 UTF-8)/\1/' /etc/locale.gen
  grep -q -x 'de_DE.UTF-8 UTF-8' /etc/locale.gen ||
    echo 'de_DE.UTF-8 UTF-8' | "${sudo[@]}" tee -a /etc/locale.gen > /dev/null
  "${sudo[@]}" locale-gen > /dev/null
fi

# Running needs no test: a first build for running leaves them out (and so their packages).
# A build folder keeps what it was configured with, so ./run.sh after ./test.sh rebuilds nothing.
options=(-DKORVANE_WERROR="${KORVANE_WERROR:-OFF}")
if [ "$mode" = test ]; then
  options+=(-DBUILD_TESTING=ON)
  targets=(all)
else
  [ -f build/CMakeCache.txt ] || options+=(-DBUILD_TESTING=OFF)
  # The programs: the README's how-tos go on from ./run.sh to korvane-export and korvane-scales.
  targets=(korvane korvane-export korvane-scales)
fi
echo "Building in build/ (log: build.log)"
if ! cmake -S . -B build "${options[@]}" > build.log 2>&1 ||
   ! cmake --build build -j"$(nproc)" --target "${targets[@]}" >> build.log 2>&1; then
  grep -E -A3 'error|Error' build.log | head -60
  echo "The build failed; see build.log." >&2
  exit 1
fi
grep -E 'warning:' build.log || true
