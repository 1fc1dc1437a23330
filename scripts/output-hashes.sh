#!/usr/bin/env bash
# Prints a digest of every file a table of korvane-export commands writes, one line a file,
# so that two builds can be compared: a change meant to leave output alone must give the
# same lines.
#   scripts/output-hashes.sh [EXPORTER] > hashes.txt
set -euo pipefail
exporter=${1:-build/exporter/korvane-export}
exporter=$(realpath "$exporter")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

commands=(
  "calibration --device-dpi 300 -o c.pdf"
  "calibration --device-dpi 600 --paper letter -o c.png"
  "calibration -o c.svg"
  "calibration --resolution 360.7,361.5 -o c.txt"
  "altitude --device-dpi 300 -o a.pdf"
  "altitude --lines thick --length 200 --width 12.5 --device-dpi 600 -o a.png"
  "altitude --numbers no --margin 0 -o a.svg"
  "altitude --resolution 300,300 --margin 8.1 --device-dpi 300 -o a.png"
  "protractor --device-dpi 300 -o p.pdf"
  "protractor --lines thin --paper letter --device-dpi 300 -o p.png"
  "protractor --copies 2 --no-collate -o p.svg"
  "protractor -o p.txt"
  "ring --diameter 300 --zero 30 --device-dpi 200 -o r.png"
  "ring --diameter 457.2 --letters yes --direction ccw -o r.pdf"
  "ring --diameter 250 --numbering 180 --division 0.5 --paper letter -o r.svg"
  "ring --diameter 300 --unit hours --double yes --device-dpi 300 -o rh.pdf"
  "ring --diameter 300 --numbering dec --device-dpi 300 -o rd.png"
  "ring --diameter 300 --unit divisions --divisions 100 --numbers-every 10 --device-dpi 300 -o rn.pdf"
  "ring --diameter 300 --whole rw.svg"
  "ring --diameter 300 --list-pages"
  "tape --circumference 1000 --device-dpi 300 -o t.pdf"
  "tape --diameter 200 --from 350 --to 10 --width 15 --direction up -o t.png"
  "tape --circumference 800 --unit hours --device-dpi 300 -o th.svg"
  "tape --circumference 1000 --list-pages"
  "vernier --diameter 300 --reads 0.1 --device-dpi 600 -o v.pdf"
  "vernier --circumference 1000 --reads 0.2 -o v.png"
  "vernier --diameter 300 --unit hours --reads 1 -o v.svg"
)
cd "$work"
for command in "${commands[@]}"; do
  mkdir run && cd run
  read -ra words <<<"$command"
  status=0
  "$exporter" "${words[@]}" >stdout.txt 2>stderr.txt || status=$?
  echo "== $command (exit $status)"
  for file in $(ls | sort -V); do
    # A PDF's creation date is the one byte sequence that may differ between runs.
    digest=$(LC_ALL=C sed -E 's/\/CreationDate \(D:[0-9]+Z\)/\/CreationDate ()/' "$file" | sha256sum | cut -c1-16)
    printf '   %s %s\n' "$digest" "$file"
  done
  cd .. && rm -rf run
done
