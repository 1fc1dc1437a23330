#!/usr/bin/env bash
# Every C++ file of the project follows the committed .clang-format.
set -euo pipefail
cd "$1"
mapfile -t files < <(find app bench exporter platform sheets tests windows \
  -name '*.cpp' -o -name '*.h' | sort)
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/korvane-format.$$; then
  grep -E '^[^ ].*(warning|error):' /tmp/korvane-format.$$ | cut -d: -f1 | sort -u |
    sed 's/^/not formatted: /'
  rm -f /tmp/korvane-format.$$
  exit 1
fi
rm -f /tmp/korvane-format.$$
echo "${#files[@]} files formatted"
