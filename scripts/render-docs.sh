#!/usr/bin/env bash
# Renders the README's pictures of the sheets with the program's own exporter, at 200 dots
# per inch (the resolution pair equal to the picture's dot grid), then scales them down.
# Usage: scripts/render-docs.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
exporter=${1:-build}/exporter/korvane-export
[ -x "$exporter" ] || { echo "Build first: $exporter is missing." >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
common=(--resolution 200.0,200.0 --device-dpi 200)

# The windows' sheets from the paper's corner, as the program's own pages are.
"$exporter" calibration "${common[@]}" --margin 0 -o "$work/calibration.png"
"$exporter" altitude "${common[@]}" --margin 0 -o "$work/altitude.png"
"$exporter" protractor "${common[@]}" --margin 0 -o "$work/protractor.png"
"$exporter" ring --diameter 450 "${common[@]}" -o "$work/ring.png"
"$exporter" tape --diameter 450 "${common[@]}" -o "$work/tape.png"

# Whole pages, as they come out of the printer; lines thickened so they survive the scaling.
convert "$work/calibration-1.png" -morphology Erode Square:1 -resize 420x -colors 16 docs/calibration.png
convert "$work/altitude-1.png" -morphology Erode Square:1 -resize 420x -colors 16 docs/altitude.png
# The top of the altitude strips at the size they print at 200 dots per inch.
convert "$work/altitude-1.png" -crop 360x360+170+150 +repage -colors 16 docs/altitude-detail.png
# The protractor's four frames (7.5 by 10 inches from dot 50) joined into the quarter plane.
for page in 1 2 3 4; do
  convert "$work/protractor-$page.png" -crop 1500x2000+50+50 +repage "$work/frame-$page.png"
done
montage "$work"/frame-{1,2,3,4}.png -tile 2x2 -geometry +0+0 "$work/mosaic.png"
convert "$work/mosaic.png" -morphology Erode Square:1 -bordercolor black -border 1 -resize 600x -colors 16 \
  docs/protractor.png
# The ring's six tiles after its assembly page, each without the overlap it lays on the next
# one (the default margin of 8 mm: 63 dots; tiles of 1528 by 2213 dots; a 10 mm overlap: 79),
# joined as assembled.
for page in 2 3 4 5 6 7; do
  convert "$work/ring-$page.png" -crop 1449x2134+63+63 +repage "$work/tile-$page.png"
done
montage "$work"/tile-{2,3,4,5,6,7}.png -tile 3x2 -geometry +0+0 "$work/ring.png"
convert "$work/ring.png" -morphology Erode Square:1 -bordercolor black -border 1 -resize 600x \
  -colors 16 docs/ring.png
# The top of the tape's first page at the size it prints at 200 dots per inch.
convert "$work/tape-1.png" -crop 720x480+4+24 +repage -colors 16 docs/tape.png
# Setting circles of an equatorial mount, 170 mm across so that each is one page: right
# ascension in hours with a second row for the hour angle, declination by quadrant, and the
# hour ring's vernier laid on it. The vernier's page and the ring's page put the ring's centre
# at the dots their traces' place lines give: the vernier is moved by the difference.
ra=(ring --diameter 170 --band 25 --unit hours --division 5 --double yes)
"$exporter" "${ra[@]}" "${common[@]}" -o "$work/ra.png"
"$exporter" ring --diameter 170 --band 25 --numbering dec --numbers-every 10 "${common[@]}" \
  -o "$work/dec.png"
vernier=(vernier --diameter 170 --unit hours --division 5 --reads 1)
"$exporter" "${vernier[@]}" "${common[@]}" -o "$work/vernier.png"
centre() { "$exporter" "$@" --resolution 200.0,200.0 -o - | grep '^place' | tail -1 | cut -d' ' -f3; }
shift=$(( $(centre "${vernier[@]}") - $(centre "${ra[@]}") ))
convert "$work/ra-2.png" \( "$work/vernier-1.png" -geometry +0+$shift \) -compose Multiply \
  -composite "$work/laid.png"
convert "$work/ra-2.png" -crop 1400x1400+126+469 +repage -morphology Erode Square:1 -resize 420x \
  -colors 16 docs/ra-ring.png
convert "$work/dec-2.png" -crop 1400x1400+126+469 +repage -morphology Erode Square:1 -resize 420x \
  -colors 16 docs/dec-ring.png
convert "$work/laid.png" -crop 720x330+467+380 +repage -colors 16 docs/vernier.png
# The scales window at its start values, as the program itself shows it on a private X server
# of its own, with a configuration home of its own so that no remembered pair is taken.
scales=${1:-build}/scales/korvane-scales
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3> "$work/display" 2> /dev/null &
server=$!
trap 'kill "$server" 2> /dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
XDG_CONFIG_HOME=$work/config "$scales" &
program=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --name '^Korvane Scales$' 2> /dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
sleep 3  # the preview is drawn off the window's thread
import -window "$window" "$work/scales.png"
kill "$program"
convert "$work/scales.png" -resize 880x -colors 64 docs/scales.png
echo "Wrote the pictures in docs/"
