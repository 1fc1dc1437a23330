#!/usr/bin/env bash
# The exporter prints into files alone: it loads neither Qt's print support nor libcups, which
# only the program's print dialog and printers need, nor Qt's widgets, since its windows are
# never shown.
set -euo pipefail
exporter=$1
needed=$(LC_ALL=C readelf -d "$exporter" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
if [ -z "$needed" ]; then
  echo "readelf lists no libraries for $exporter"
  exit 1
fi
if grep -E '^(libQt6PrintSupport|libQt6Widgets|libcups)\.' <<< "$needed"; then
  echo "the exporter loads the libraries above"
  exit 1
fi
echo "$(wc -l <<< "$needed") libraries, none of the printing system's or Qt's widgets"
