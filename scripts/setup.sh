#!/usr/bin/env bash
# Installs the missing Debian packages, then configures and builds the program in build/.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t wanted < <(grep -v -E '^\s*(#|$)' scripts/packages.txt)
missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

echo "Building in build/ (log: build.log)"
if ! cmake -S . -B build -DKORVANE_WERROR="${KORVANE_WERROR:-OFF}" > build.log 2>&1 ||
   ! cmake --build build -j"$(nproc)" >> build.log 2>&1; then
  grep -E -A3 'error|Error' build.log | head -60
  echo "The build failed; see build.log." >&2
  exit 1
fi
grep -E 'warning:' build.log || true
