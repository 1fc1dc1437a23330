#!/usr/bin/env bash
# Builds a probe that includes one header (or names one type), compiled as the layers above the
# platform are, and passes when the build refuses it for want of that header, or with the
# message given.
set -uo pipefail
build=$1 target=$2 header=$3
expected=${4:-"$header: No such file or directory"}
# The compiler's message is read: in English whatever the caller's locale.
output=$(LC_ALL=C cmake --build "$build" --target "$target" 2>&1)
if [ $? -eq 0 ]; then
  echo "the layers above the platform can include $header"
  exit 1
fi
if ! grep -qF "$expected" <<< "$output"; then
  echo "$output" | tail -20
  echo "the probe failed, but not for want of $header"
  exit 1
fi
echo "$header is out of reach"
