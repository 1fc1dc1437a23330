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
# clang-format 14 (Debian 12) and 19 (Debian 13) each reject the other's form of a few
# constructs: these are written in forms both keep ("struct stat info = {};", a pointer to a
# member declared through a type alias).
disputed=$(grep -n -E '^\s*struct \w+ \w+ ?\{\};|\w::\* ?\w+ *[;=,]' "${files[@]}" || true)
if [ -n "$disputed" ]; then
  echo "formatted differently by clang-format 14 and 19:"
  echo "$disputed"
  exit 1
fi
echo "${#files[@]} files formatted"
