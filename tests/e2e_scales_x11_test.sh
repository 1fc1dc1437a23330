#!/usr/bin/env bash
# Korvane Scales in a real X server, used with the keyboard alone from start to print: a
# diameter typed, a page chosen, a page range named, Ctrl+P printing on the private CUPS
# daemon's default printer, Ctrl+S saving a PDF, Ctrl+Q leaving; screenshots along the way.
# Where AT-SPI can be read (at-spi2-core, python3-gi, gir1.2-atspi-2.0), the fields' accessible
# names and values with their units and the preview's description are read from it, on a
# private session bus.
#   e2e_scales_x11_test.sh PROGRAM CUPS_DIR SCREENSHOT_DIR
# Exit code 77 (skipped) when the X tools are not installed or the daemon is not running.
set -uo pipefail

program=${1:?usage: e2e_scales_x11_test.sh PROGRAM CUPS_DIR SCREENSHOT_DIR}
cups=${2:?usage: e2e_scales_x11_test.sh PROGRAM CUPS_DIR SCREENSHOT_DIR}
shots=${3:?usage: e2e_scales_x11_test.sh PROGRAM CUPS_DIR SCREENSHOT_DIR}
TITLE='Korvane Scales'

for tool in Xvfb xdotool import pdfinfo lpstat; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed"
    exit 77
  fi
done
if [ ! -S "$cups/cups.sock" ]; then
  echo "SKIPPED: no private CUPS daemon at $cups (the fixture e2e_cups_start.e2e_scales_x11_test starts it)"
  exit 77
fi

# AT-SPI on a session bus of the test's own.
atspi_python=/usr/bin/python3
tree_script=$(dirname "$0")/e2e_accessible_tree.py
atspi=no
if [ -x /usr/libexec/at-spi-bus-launcher ] && command -v dbus-run-session >/dev/null &&
  "$atspi_python" -c "import gi; gi.require_version('Atspi', '2.0')" 2>/dev/null; then
  if [ -z "${KORVANE_PRIVATE_BUS:-}" ]; then
    exec dbus-run-session -- env KORVANE_PRIVATE_BUS=1 bash "$0" "$@"
  fi
  atspi=yes
fi

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

xvfb_pid=
app_pid=
bus_pid=
work=$(mktemp -d)
cleanup() {
  [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null
  [ -z "$bus_pid" ] || kill "$bus_pid" 2>/dev/null
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
rm -rf "$shots"
mkdir -p "$shots"

# The daemon's printers only, and a configuration home of the test's own.
export CUPS_SERVER=$cups/cups.sock HOME=$cups/home XDG_CONFIG_HOME=$work/config
unset PRINTER LPDEST
mkdir -p "$HOME"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 400); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "FAILED: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_FONT_DPI=96

wait_for() {  # the id of the visible window titled $1, within 30 s
  local id
  for _ in $(seq 1 300); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
keys() {
  xdotool key --clearmodifiers --delay 60 "$@"
  sleep 0.5
}
typed() {
  xdotool type --delay 40 "$1"
  sleep 0.3
}
shot() {
  import -window root "$shots/$1.png"
}
last_job() {  # the newest job of the daemon: "id title"
  lpstat -W all -o 2>/dev/null | awk '{print $1}' | sed 's/.*-//' | sort -n | tail -n1
}

if [ "$atspi" = yes ]; then
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
  bus_pid=$!
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  sleep 1
fi
# The accessible tree's line of a role and name holds the text shown ($3) or the description.
accessible() {
  "$atspi_python" -W ignore "$tree_script" korvane-scales 2>/dev/null > "$shots/$1.txt"
}
expect_line() {  # FILE PATTERN WHAT
  grep -E -q "$2" "$shots/$1.txt" || fail "AT-SPI: $3 (see $shots/$1.txt)"
}

"$program" >"$work/program.log" 2>&1 &
app_pid=$!
window=$(wait_for "^$TITLE\$") || { fail "the window did not appear"; cat "$work/program.log"; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 3  # the first preview

# Without a window manager the focus does not come back by itself when a dialog closes.
refocus() {
  xdotool windowfocus --sync "$window" 2>/dev/null
  sleep 0.3
}

# Tab from the first field (Sheet) to Diameter, type a new one, move on.
keys Tab
keys ctrl+a
typed 300
keys Tab
sleep 3
shot 1-diameter-typed
if [ "$atspi" = yes ]; then
  accessible 1-tree
  expect_line 1-tree $'^spin button\tDiameter\t300.0 mm\t' "Diameter with its value and unit"
  expect_line 1-tree $'^spin button\tHorizontal resolution\t600.0 dpi\t' \
    "Horizontal resolution with its value and unit"
  expect_line 1-tree $'^spin button\tZero at\t0.0°\t' "Zero at in degrees"
  expect_line 1-tree $'\tPreview\t.*\tAzimuth ring of 300.0 mm diameter, band 25.0 mm: [0-9]+ pages' \
    "the preview's description"
  expect_line 1-tree $'^text\tPages to print\t' "the page range's name"
fi
# The page shown: Alt+P reaches the page list; Down shows the first page alone.
keys alt+p
keys Down
sleep 1
shot 2-page-alone
# Print pages: the assembly page and A1.
keys alt+n
typed 'assembly, A1'
before=$(last_job)
keys ctrl+p
dialog=$(wait_for 'Print') || fail "Ctrl+P showed no print dialog"
shot 3-print-dialog
keys Return
job=
for _ in $(seq 1 100); do
  job=$(last_job)
  [ -n "$job" ] && [ "$job" != "$before" ] && break
  sleep 0.2
done
if [ -z "$job" ] || [ "$job" = "$before" ]; then
  fail "printing from the keyboard made no job"
fi
shot 4-printed
refocus

# Ctrl+S: the save dialog takes a file name and Return.
keys ctrl+s
wait_for 'Save pages' >/dev/null || fail "Ctrl+S showed no save dialog"
sleep 1
keys ctrl+a
typed "$work/ring.pdf"
keys Return
for _ in $(seq 1 100); do
  [ -s "$work/ring.pdf" ] && break
  sleep 0.2
done
pages=$(pdfinfo "$work/ring.pdf" 2>/dev/null | sed -n 's/^Pages: *//p')
[ -n "$pages" ] && [ "$pages" -gt 1 ] || fail "Ctrl+S wrote no PDF of the ring's pages ($pages)"
shot 5-saved
refocus

keys ctrl+q
for _ in $(seq 1 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then
  fail "Ctrl+Q did not end the program"
else
  app_pid=
fi
[ "$failures" -eq 0 ] || exit 1
echo "keyboard only: typed, chose a page, printed job $job, saved $pages pages, quit;" \
  "AT-SPI read: $atspi"
