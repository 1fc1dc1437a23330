#!/usr/bin/env bash
# Builds the program, the exporter and bare Qt programs that do the same work and nothing else
# (bench/) in build-bench/, then prints each figure beside its bare counterpart as a ratio: the
# two run in turn, RUNS times each (default 11; PNG_RUNS, default 5, for the PNG pages),
# medians. Page pictures are measured against the tools a user would otherwise run on the
# exporter's PDF, named in the last column: Ghostscript's pngmono device for one-bit PNG pages
# (and Poppler's pdftoppm -mono, which writes PBM), Poppler's pdftocairo -svg for SVG pages. Start-up is measured under a private Xvfb. With --micro, the in-process benchmarks
# (Google Benchmark, a CUPS job's hand-over among them) follow; later arguments go to them
# (--benchmark_filter=DialogAnswer ...).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-11}
png_runs=${PNG_RUNS:-5}  # a PNG export of four pages takes seconds
micro=no
if [ "${1:-}" = --micro ]; then
  micro=yes
  shift
fi

log=build-bench/build.log
echo "Building in build-bench/ (log: $log)"
mkdir -p build-bench
if ! cmake -S . -B build-bench -DKORVANE_BENCHMARKS=ON -DBUILD_TESTING=OFF > "$log" 2>&1 ||
   ! cmake --build build-bench -j"$(nproc)" --target korvane korvane-export korvane_bench \
       korvane_hand_over_bench korvane_scales_bench korvane_compare bare_window bare_pdf \
       >> "$log" 2>&1; then
  grep -E -A3 'error|Error' "$log" | head -40
  echo "The build failed; see $log." >&2
  exit 1
fi
bin=$PWD/build-bench
compare=$bin/bench/korvane_compare
export_=$bin/exporter/korvane-export

xvfb_pid=
work=$(mktemp -d)
cleanup() {
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"

mib() { awk -v k="$1" 'BEGIN { print k / 1024 }'; }
kib() { awk -v b="$1" 'BEGIN { print b / 1024 }'; }
# row MEASURE FIGURE BARE_FIGURE UNIT BARE_NAME TARGET
row() {
  awk -v m="$1" -v a="$2" -v b="$3" -v u="$4" -v n="$5" -v t="$6" 'BEGIN {
    printf "%-44s %10.2f %-3s %10.2f %-3s %6.2fx  %-6s %s\n", m, a, u, b, u, a / b, t, n }'
}
echo
printf "%-44s %14s %14s %7s  %-6s %s\n" "Measure ($runs runs each, medians)" "korvane" "bare" \
  "ratio" "target" "bare counterpart"

if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(head -n1 "$work/display")"
  read -r t tb m mb _ < <("$compare" --runs "$runs" \
    --window "Help with setting circles - Main Menu" -- "$bin/app/korvane" -- \
    "$bin/bench/bare_window")
  row "Start to main window shown (Xvfb)" "$t" "$tb" ms "window, four buttons" "<=1.2"
  row "Peak memory at the main window" "$(mib "$m")" "$(mib "$mb")" MB "window, four buttons" "<=1.1"
else
  echo "Xvfb is not installed: the start-up benchmark is skipped." >&2
fi
unset DISPLAY

# The protractor at true size on a 1200-dpi grid; the bare program draws its recording.
"$export_" protractor --resolution 1200,1200 -o ops.txt
true_size=(protractor --resolution 1200,1200 --device-dpi 1200)
read -r t tb m mb _ < <("$compare" --runs "$runs" -- "$export_" "${true_size[@]}" -o k.pdf -- \
  "$bin/bench/bare_pdf" ops.txt bare.pdf 1200)
row "Protractor to 1200-dpi PDF, whole process" "$t" "$tb" ms "QPainter into QPdfWriter" "<=1.15"
row "Peak memory of that export" "$(mib "$m")" "$(mib "$mb")" MB "QPainter into QPdfWriter" "<=1.05"
# No target: every dot needs the ray ends' fractions, which take the bytes.
row "Protractor PDF, four pages" "$(kib "$(stat -c %s k.pdf)")" "$(kib "$(stat -c %s bare.pdf)")" KB \
  "QPainter into QPdfWriter" ""

# Beside it, a 1-metre azimuth ring at true size on the same grid: its assembly page and the 16
# tiles that hold a part of the band, each drawn afresh from the ring's exact geometry.
"$export_" ring --diameter 1000 --resolution 1200,1200 -o ring-ops.txt
ring=(ring --diameter 1000 --resolution 1200,1200 --device-dpi 1200)
read -r t tb m mb _ < <("$compare" --runs "$runs" -- "$export_" "${ring[@]}" -o r.pdf -- \
  "$bin/bench/bare_pdf" ring-ops.txt bare-ring.pdf 1200)
row "1 m ring to 1200-dpi PDF, whole process" "$t" "$tb" ms "QPainter into QPdfWriter" ""
row "Peak memory of that export" "$(mib "$m")" "$(mib "$mb")" MB "QPainter into QPdfWriter" ""
row "1 m ring PDF, 17 pages" "$(kib "$(stat -c %s r.pdf)")" \
  "$(kib "$(stat -c %s bare-ring.pdf)")" KB "QPainter into QPdfWriter" ""

if command -v pdftoppm >/dev/null; then
  for dpi in 600 1200; do
    pages=(protractor --resolution "$dpi,$dpi" --device-dpi "$dpi")
    "$export_" "${pages[@]}" -o "p$dpi.pdf"
    read -r t tb m mb _ < <("$compare" --runs "$png_runs" -- "$export_" "${pages[@]}" -o "k$dpi.png" \
      -- pdftoppm -mono -r "$dpi" "p$dpi.pdf" "b$dpi")
    row "Protractor to $dpi-dpi PNG pages" "$t" "$tb" ms "pdftoppm -mono, same PDF" "<=1.0"
    row "Peak memory of that export" "$(mib "$m")" "$(mib "$mb")" MB "pdftoppm -mono, same PDF" ""
    row "PNG pages, file size" "$(kib "$(cat k"$dpi"-*.png | wc -c)")" \
      "$(kib "$(cat b"$dpi"-*.pbm | wc -c)")" KB \
      "pdftoppm -mono (PBM)" ""
  done
  read -r t tb m mb _ < <("$compare" --runs "$png_runs" -- "$export_" "${ring[@]}" -o kr.png \
    -- pdftoppm -mono -r 1200 r.pdf br)
  row "1 m ring to 1200-dpi PNG pages (17)" "$t" "$tb" ms "pdftoppm -mono, same PDF" ""
  row "Peak memory of that export" "$(mib "$m")" "$(mib "$mb")" MB "pdftoppm -mono, same PDF" ""
  row "PNG pages, file size" "$(kib "$(cat kr-*.png | wc -c)")" "$(kib "$(cat br-*.pbm | wc -c)")" \
    KB "pdftoppm -mono (PBM)" ""
else
  echo "pdftoppm is not installed: the PNG comparison is skipped." >&2
fi

# One-bit PNG pages against Ghostscript rendering the exporter's PDF of the same pages.
if command -v gs >/dev/null; then
  for dpi in 300 600 1200 2400; do
    pages=(protractor --resolution "$dpi,$dpi" --device-dpi "$dpi")
    "$export_" "${pages[@]}" -o "g$dpi.pdf"
    rm -f k$dpi-*.png
    read -r t tb m mb c cb < <("$compare" --runs "$png_runs" -- "$export_" "${pages[@]}" \
      -o "k$dpi.png" -- gs -q -dSAFER -sDEVICE=pngmono -r"$dpi" -o "gs$dpi-%d.png" "g$dpi.pdf")
    gs_name="gs -sDEVICE=pngmono -r$dpi"
    row "Protractor to $dpi-dpi PNG pages, wall time" "$t" "$tb" ms "$gs_name" "<=0.7"
    row "Processor time of that export" "$c" "$cb" ms "$gs_name" "<=1.0"
    row "Peak memory of that export" "$(mib "$m")" "$(mib "$mb")" MB "$gs_name" ""
    row "PNG pages, file size" "$(kib "$(cat k"$dpi"-*.png | wc -c)")" \
      "$(kib "$(cat gs"$dpi"-*.png | wc -c)")" KB "$gs_name" "<=1.0"
  done
else
  echo "Ghostscript (gs) is not installed: the PNG comparison with it is skipped." >&2
fi

# SVG pages against Poppler's cairo back end drawing the exporter's PDF of the same sheet.
if command -v pdftocairo >/dev/null; then
  for sheet in calibration altitude protractor; do
    "$export_" "$sheet" -o "s-$sheet.pdf"
    rm -f k-"$sheet"-*.svg
    read -r t tb _ < <("$compare" --runs "$runs" -- "$export_" "$sheet" -o "k-$sheet.svg" -- \
      pdftocairo -svg "s-$sheet.pdf" "c-$sheet.svg")
    row "$sheet to SVG pages, wall time" "$t" "$tb" ms "pdftocairo -svg, same PDF" "<=1.0"
    row "SVG pages, file size" "$(kib "$(cat k-"$sheet"-*.svg | wc -c)")" \
      "$(kib "$(stat -c %s "c-$sheet.svg")")" KB "pdftocairo -svg, same PDF" "<=1.0"
  done
else
  echo "pdftocairo is not installed: the SVG comparison is skipped." >&2
fi

# A print command against exporting the vector PDF and lp of it, on a private CUPS daemon.
if PATH="$PATH:/usr/sbin" command -v cupsd >/dev/null; then
  echo
  RUNS=${PRINT_RUNS:-5} "$bin/../scripts/print-bench.sh" "$export_"
else
  echo "cupsd is not installed: the print comparison is skipped." >&2
fi

if [ "$micro" = yes ]; then
  echo
  "$bin/bench/korvane_bench" --benchmark_counters_tabular=true "$@"
  # A job's hand-over to a CUPS queue, last page drawn to job queued, and the job's size.
  "$bin/bench/korvane_hand_over_bench" --benchmark_counters_tabular=true "$@"
  # The scales window: a change of setting to the new preview shown (target: a 457.2 mm ring
  # at 600 dpi within 100 ms).
  "$bin/bench/korvane_scales_bench" --benchmark_counters_tabular=true "$@"
fi
