#!/usr/bin/env bash
# Renders the icon's PNG sizes from the hand-drawn SVGs; run it after changing either SVG and
# commit the PNGs, so that building needs no SVG renderer. Needs rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"

# At 16 pixels the full drawing's rays run together: that size has a drawing of its own.
rsvg-convert --width 16 --height 16 korvane-small.svg --output korvane-16.png
for size in 22 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" korvane.svg --output "korvane-$size.png"
done
