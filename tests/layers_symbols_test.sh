#!/usr/bin/env bash
# The libraries of the Qt-free vocabulary, and of the layers above it, reference no Qt symbol
# and define none with a Qt type in its name: they compile and link without Qt whatever their
# headers declare. Each argument is one library's archive.
set -euo pipefail
# Demangled names that name a Qt class, Qt's namespace or Qt's C-style functions.
pattern='(^|[^A-Za-z0-9_])(Q[A-Z][A-Za-z0-9_]*|Qt::|qt_[A-Za-z]|q[A-Z][a-z]+\()'
status=0
for archive in "$@"; do
  if found=$(nm -C "$archive" | grep -E "$pattern"); then
    echo "$(basename "$archive") names Qt:"
    sort -u <<<"$found" | head -20
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "$# libraries free of Qt"
exit "$status"
