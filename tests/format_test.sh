#!/usr/bin/env bash
# Every C++ file of the project follows the committed .clang-format.
set -euo pipefail
cd "$1"
mapfile -t files < <(find app bench exporter platform sheets tests windows \
  -name '*.cpp' -o -name '*.h' | sort)
report=$(mktemp -d)
trap 'rm -rf "$report"' EXIT
if ! clang-format --dry-run --Werror "${files[@]}" 2> "$report/remarks"; then
  LC_ALL=C grep -E '^[^ ].*(warning|error):' "$report/remarks" | cut -d: -f1 | sort -u |
    sed 's/^/not formatted: /'
  exit 1
fi
echo "${#files[@]} files formatted"
