#!/usr/bin/env bash
# ./run.sh installs only what building and running need: no package of the test part, and none
# of them through dependencies either (the print server and the PDF printer driver above all).
# Usage: setup_packages_test.sh <source folder>
set -euo pipefail
export LC_ALL=C
source=$1
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

mapfile -t run < <("$source/scripts/packages.sh" run)
mapfile -t test < <("$source/scripts/packages.sh" test)
[ "${#run[@]}" -gt 0 ] || fail "the run part of packages.txt is empty"
[ "${#test[@]}" -gt 0 ] || fail "the test part of packages.txt is empty"
for package in "${test[@]}"; do
  printf '%s\n' "${run[@]}" | grep -Fxq "$package" && fail "$package is in both parts"
done

# What installing the run part brings in, recommendations left out as setup.sh does. Each
# alternative of a dependency counts, so this is more than apt would pick, never less.
unknown=$(apt-cache show "${run[@]}" 2>&1 > /dev/null || true)
[ -z "$unknown" ] || fail "apt does not know every package of the run part (apt-get update?): $unknown"
closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
  --no-replaces --no-enhances "${run[@]}" 2>/dev/null | grep -v '^ ' | sort -u)
for package in "${test[@]}" cups-daemon cups-browsed; do
  if grep -Fxq "$package" <<< "$closure"; then
    if printf '%s\n' "${test[@]}" | grep -Fxq "$package"; then
      fail "installing the run part brings in $package, a package of the test part" \
        "(if building needs it anyway, drop it from the test part)"
    else
      fail "installing the run part brings in $package, which changes the machine's printing"
    fi
  fi
done

[ "$failures" -eq 0 ] || exit 1
echo "the run part (${#run[@]} packages) brings in none of the test part (${#test[@]})"
