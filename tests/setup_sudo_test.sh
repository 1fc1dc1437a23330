#!/usr/bin/env bash
# scripts/setup.sh run as a user who is not root: apt-get runs through sudo, which starts it
# with a clean environment, and must still run without questions; and the build makes both
# programs, korvane and korvane-export. Played in a copy of the scripts with stand-ins for id,
# sudo, dpkg-query, apt-get and cmake, so nothing of the machine's is touched.
# Usage: setup_sudo_test.sh <source folder>
set -euo pipefail
export LC_ALL=C
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree/scripts" "$work/bin"
cp "$source/scripts/setup.sh" "$source/scripts/packages.sh" "$source/scripts/packages.txt" \
  "$work/tree/scripts/"
# The printers are not this test's business.
printf '#!/bin/sh\nexit 0\n' > "$work/tree/scripts/default-printer.sh"
log=$work/apt.log
stand_in() { printf '#!/usr/bin/env bash\n%s\n' "$2" > "$work/bin/$1"; }
stand_in id '[ "${1:-}" = -u ] && echo 1000 || exec /usr/bin/id "$@"'
# As sudo does by default: the command gets a fresh environment, without DEBIAN_FRONTEND.
stand_in sudo 'exec env -u DEBIAN_FRONTEND "$@"'
stand_in dpkg-query 'exit 1'
stand_in apt-get "echo \"\$1 DEBIAN_FRONTEND=\${DEBIAN_FRONTEND:-unset}\" >> '$log'"
stand_in cmake "echo \"\$*\" >> '$work/cmake.log'"
chmod +x "$work/bin/"* "$work/tree/scripts/default-printer.sh"
unset DEBIAN_FRONTEND
PATH=$work/bin:$PATH "$work/tree/scripts/setup.sh" run > "$work/setup.log" 2>&1 ||
  { cat "$work/setup.log" >&2; echo "FAIL: setup.sh failed" >&2; exit 1; }
failures=0
for command in update install; do
  line=$(grep "^$command " "$log" || true)
  [ -n "$line" ] || { echo "FAIL: apt-get $command was not run" >&2; failures=$((failures + 1)); }
  [ "$line" = "$command DEBIAN_FRONTEND=noninteractive" ] ||
    { echo "FAIL: apt-get $command ran with $line" >&2; failures=$((failures + 1)); }
done
build=$(grep -e '--build' "$work/cmake.log" || true)
for program in korvane korvane-export; do
  [[ " ${build#*--target} " == *" $program "* ]] ||
    { echo "FAIL: ./run.sh does not build $program: cmake $build" >&2; failures=$((failures + 1)); }
done
[ "$failures" -eq 0 ] || exit 1
echo "apt-get runs without questions through sudo; both programs are built"
