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

# Nor does it load them while it runs, unless --print asks for a printer: the printing module
# is loaded only then. The dynamic loader names every library it opens.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
loads() {
  grep -E 'calling init: .*(libQt6PrintSupport|libQt6Widgets|libcups|korvane-printing)' \
    "$folder/loaded"
}
for output in "$folder/square.pdf" "$folder/square.png" "$folder/square.svg" -; do
  LD_DEBUG=libs QT_QPA_PLATFORM=offscreen "$exporter" calibration -o "$output" \
    > "$folder/out" 2> "$folder/loaded" || { cat "$folder/loaded"; exit 1; }
  if loads; then
    echo "the exporter loads the libraries above while writing $output"
    exit 1
  fi
done
# --print does load them: a print server of nobody's, a socket that does not exist, refuses.
if CUPS_SERVER="$folder/no-server.sock" CUPS_SERVERROOT="$folder" LD_DEBUG=libs QT_QPA_PLATFORM=offscreen \
  "$exporter" calibration --print=nowhere > "$folder/out" 2> "$folder/loaded" ||
  ! loads > /dev/null; then
  echo "--print did not load the printing module, or printed without a print server"
  exit 1
fi
echo "writing files, it loads none of them; --print loads the printing module"
