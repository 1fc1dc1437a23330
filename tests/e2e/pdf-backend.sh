#!/bin/sh
# A CUPS backend for the private daemon when it cannot run as root (and so cannot run cups-pdf):
# keeps each job's document, as it comes out of the filters, as <title>-job_<id>.pdf in the
# folder that the device URI names (korvane:/folder).
#   korvane-pdf JOB USER TITLE COPIES OPTIONS [FILE]
if [ "$#" -eq 0 ]; then
  echo 'file korvane "Korvane test PDF folder" "Korvane test PDF folder"'
  exit 0
fi
folder=${DEVICE_URI#korvane:}
title=$(printf '%s' "$3" | tr -c 'A-Za-z0-9._-' '_')
output="$folder/$title-job_$1.pdf"
if [ -n "$6" ]; then
  cp "$6" "$output.part" || exit 1
else
  cat > "$output.part" || exit 1
fi
mv "$output.part" "$output"
