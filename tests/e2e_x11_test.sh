#!/usr/bin/env bash
# The real program in a real X server, driven as a person would: open each tool window from the
# menu, move a resolution bar, open the print dialog (cancelled, then printing to a file), come
# back by "Main Menu", type bursts of mnemonics, have a window destroyed from outside, and leave
# by Exit, and once more by the main window's destruction.
#   e2e_x11_test.sh PROGRAM SCREENSHOT_DIR
# Exit code 77 (skipped) when the X tools are not installed.
set -uo pipefail

program=${1:?usage: e2e_x11_test.sh PROGRAM SCREENSHOT_DIR}
shots=${2:?usage: e2e_x11_test.sh PROGRAM SCREENSHOT_DIR}

MAIN='Help with setting circles - Main Menu'
CALIBRATE='Calibrate Printer'
ALTITUDE='Altitude'
AZIMUTH='Azimuth'
WINDOWS=("$MAIN" "$CALIBRATE" "$ALTITUDE" "$AZIMUTH")
# _MOTIF_WM_HINTS: the flags field says which fields count; a functions field with the "all" bit
# lists the functions taken away instead of those offered.
MWM_HINTS_FUNCTIONS=1
MWM_FUNC_ALL=1
MWM_FUNC_CLOSE=32

for tool in Xvfb xdotool xprop xwininfo import compare pdfinfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (packages: xvfb xdotool x11-utils imagemagick poppler-utils)"
    exit 77
  fi
done

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

xvfb_pid=
app_pid=
work=$(mktemp -d)
cleanup() {
  [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

rm -rf "$shots"
mkdir -p "$shots"

# 96 dpi, so that the windows' design pixels are screen pixels.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 400); do  # up to 20 s on a loaded machine
  [ -s "$work/display" ] && break
  sleep 0.05
done
if [ ! -s "$work/display" ]; then
  echo "FAILED: Xvfb did not start:"
  cat "$work/xvfb.log"
  exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_FONT_DPI=96

visible_window() {  # prints the id of the visible window with exactly this title
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1
}

# Waits until exactly the window with title $1 is visible among the four; prints its id.
wait_for_only() {
  local wanted=$1 id others title
  for _ in $(seq 1 300); do  # up to 30 s on a loaded machine
    id=$(visible_window "$wanted")
    others=0
    for title in "${WINDOWS[@]}"; do
      [ "$title" = "$wanted" ] && continue
      [ -z "$(visible_window "$title")" ] || others=$((others + 1))
    done
    if [ -n "$id" ] && [ "$others" -eq 0 ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

shown_windows() {
  local title list=
  for title in "${WINDOWS[@]}"; do
    [ -z "$(visible_window "$title")" ] || list="$list \"$title\""
  done
  echo "${list:- none}"
}

# Waits up to 30 s for the program to end after $1, and for its exit code to be 0.
expect_program_ended() {
  local status=
  for _ in $(seq 1 300); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
      wait "$app_pid"
      status=$?
      break
    fi
    sleep 0.1
  done
  if [ -z "$status" ]; then
    fail "the program still runs after $1"
  elif [ "$status" -ne 0 ]; then
    fail "the program ended with code $status after $1"
  fi
  app_pid=
}

# Waits for the window titled $1 to be the only one shown; fails the step otherwise.
expect_only() {
  local id
  if ! id=$(wait_for_only "$1"); then
    fail "expected only \"$1\" to be shown; shown:$(shown_windows)"
    return 1
  fi
  echo "$id"
}

motif_functions() {  # the offered-functions field of the window's Motif hints, or "none"
  local hints flags functions
  hints=$(xprop -id "$1" _MOTIF_WM_HINTS 2>/dev/null)
  if [[ "$hints" != *=* ]]; then
    echo none
    return
  fi
  IFS=', ' read -r flags functions _ <<<"${hints#*= }"
  if (((flags & MWM_HINTS_FUNCTIONS) == 0)); then
    echo none
  else
    echo $((functions))
  fi
}

offers_close() {
  local functions
  functions=$(motif_functions "$1")
  [ "$functions" = none ] && return 0
  if (((functions & MWM_FUNC_ALL) != 0)); then
    (((functions & MWM_FUNC_CLOSE) == 0))
  else
    (((functions & MWM_FUNC_CLOSE) != 0))
  fi
}

check_title() {
  local name
  name=$(xprop -id "$1" _NET_WM_NAME 2>/dev/null)
  name=${name#*= \"}
  name=${name%\"}
  [ "$name" = "$2" ] || fail "window $1 is titled \"$name\", expected \"$2\""
}

differing_pixels() {  # two pictures
  compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1
}

# A picture of the window (or of a part of it) once the window has finished painting: two
# pictures in a row alike.
settled_picture() {  # id, file, optional crop geometry WxH+X+Y
  local crop=() previous="$work/previous.png"
  [ -z "${3:-}" ] || crop=(-crop "$3" +repage)
  import -window "$1" "${crop[@]}" "$2" 2>/dev/null || return 1
  for _ in $(seq 1 50); do
    sleep 0.1
    import -window "$1" "${crop[@]}" "$previous" 2>/dev/null || return 1
    [ "$(differing_pixels "$2" "$previous")" = 0 ] && return 0
    cp "$previous" "$2"
  done
  return 0
}

screenshot() {  # id, file name
  settled_picture "$1" "$shots/$2.png" || fail "no screenshot of $2"
}

crop() {  # id, geometry WxH+X+Y, file name
  settled_picture "$1" "$work/$3.png" "$2"
}

# Crops until the part of the window looks like (alike) or unlike the reference picture, for a
# few seconds at most; prints the differing pixels of the last try.
crop_until() {  # alike|unlike, reference, id, geometry, file name
  local changed
  for _ in $(seq 1 25); do
    crop "$3" "$4" "$5"
    changed=$(differing_pixels "$2" "$work/$5.png")
    if { [ "$1" = alike ] && [ "$changed" = 0 ]; } ||
       { [ "$1" = unlike ] && [ -n "$changed" ] && [ "$changed" != 0 ]; }; then
      break
    fi
    sleep 0.2
  done
  echo "$changed"
}

press() {  # id, key: as a person would, with the window focused
  xdotool windowfocus --sync "$1" key "$2"
}

click() {  # id, x, y in the window's client area
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# The printing system is loaded on the first print command, not with the program.
if readelf -d "$program" | grep -E -q 'NEEDED.*(PrintSupport|libcups)'; then
  fail "the program loads the printing libraries at start: $(readelf -d "$program" | grep NEEDED)"
fi

# No print server of the machine's: the print dialog lists none and nothing can be printed.
# A home of its own: the dialog's file destination is print.pdf there.
mkdir -p "$work/home"
HOME="$work/home" CUPS_SERVER="$work/no-print-server.sock" CUPS_SERVERROOT="$work/home" \
  "$program" >"$work/program.log" 2>&1 &
app_pid=$!

main=$(expect_only "$MAIN") || exit 1
check_title "$main" "$MAIN"
offers_close "$main" || fail "the main window offers no close box"
screenshot "$main" main

# Calibration by a mouse click on its button; the bar's right arrow then adds 0.1 dpi, which
# its text shows and "Main Menu" hands on to the other windows.
click "$main" 52 76
calibrate=$(expect_only "$CALIBRATE") || exit 1
check_title "$calibrate" "$CALIBRATE"
offers_close "$calibrate" && fail "\"$CALIBRATE\" offers a close box: $(xprop -id "$calibrate" _MOTIF_WM_HINTS)"
screenshot "$calibrate" calibrate
edit_at_calibrate=45x25+204+118  # edtDpiHor with its surroundings: panel (8, 80), edit (200, 40)
crop "$calibrate" "$edit_at_calibrate" hor-before
click "$calibrate" 241 105
changed=$(crop_until unlike "$work/hor-before.png" "$calibrate" "$edit_at_calibrate" hor-after)
[ "$changed" != 0 ] && [ "$changed" != "" ] ||
  fail "the horizontal resolution text did not change when its bar moved"
screenshot "$calibrate" calibrate-bar-moved
# The first print command loads the printing module and shows the system's print dialog;
# cancelling it leaves the calibration window as it was.
press "$calibrate" alt+t
for _ in $(seq 1 100); do  # up to 10 s on a loaded machine
  dialog=$(visible_window "Print")
  [ -n "$dialog" ] && break
  sleep 0.1
done
if [ -n "$dialog" ]; then
  screenshot "$dialog" print-dialog
  press "$dialog" Escape
  for _ in $(seq 1 100); do
    [ -z "$(visible_window "Print")" ] && break
    sleep 0.1
  done
  [ -z "$(visible_window "Print")" ] || fail "Escape did not close the print dialog"
else
  fail "Testprint... showed no print dialog: $(cat "$work/program.log")"
fi
calibrate=$(expect_only "$CALIBRATE") || exit 1
# Confirmed, the dialog's one destination here, a PDF file, gets the calibration sheet.
press "$calibrate" alt+t
for _ in $(seq 1 100); do
  dialog=$(visible_window "Print")
  [ -n "$dialog" ] && break
  sleep 0.1
done
[ -n "$dialog" ] && press "$dialog" Return
for _ in $(seq 1 100); do
  [ -s "$work/home/print.pdf" ] && break
  sleep 0.1
done
pages=$(pdfinfo "$work/home/print.pdf" 2>/dev/null | sed -n 's/^Pages: *//p')
[ "$pages" = 1 ] ||
  fail "printing to a file through the dialog made no one-page PDF: $(ls -la "$work/home")"
calibrate=$(expect_only "$CALIBRATE") || exit 1
# A key typed right after a mnemonic is for the window it brings up: End, with the bar focused
# by a click on its arrow, must not move the bar of the window that Alt+M leaves.
click "$calibrate" 241 105
crop_until unlike "$work/hor-after.png" "$calibrate" "$edit_at_calibrate" hor-focused >/dev/null
cp "$work/hor-focused.png" "$work/hor-after.png"
xdotool windowfocus --sync "$calibrate" key --delay 20 alt+m End
main=$(expect_only "$MAIN") || exit 1

press "$main" alt+a
altitude=$(expect_only "$ALTITUDE") || exit 1
check_title "$altitude" "$ALTITUDE"
offers_close "$altitude" && fail "\"$ALTITUDE\" offers a close box: $(xprop -id "$altitude" _MOTIF_WM_HINTS)"
screenshot "$altitude" altitude
# panel (8, 32)
changed=$(crop_until alike "$work/hor-after.png" "$altitude" 45x25+204+70 hor-altitude)
[ "$changed" = 0 ] ||
  fail "the altitude window's horizontal resolution differs from the calibration window's ($changed pixels; did End after Alt+M reach the calibration window?)"
press "$altitude" alt+m
main=$(expect_only "$MAIN") || exit 1

press "$main" alt+z
azimuth=$(expect_only "$AZIMUTH") || exit 1
check_title "$azimuth" "$AZIMUTH"
offers_close "$azimuth" && fail "\"$AZIMUTH\" offers a close box: $(xprop -id "$azimuth" _MOTIF_WM_HINTS)"
screenshot "$azimuth" azimuth
# panel (8, 29)
changed=$(crop_until alike "$work/hor-after.png" "$azimuth" 45x25+204+67 hor-azimuth)
[ "$changed" = 0 ] ||
  fail "the azimuth window's horizontal resolution differs from the calibration window's ($changed pixels)"
press "$azimuth" alt+m
main=$(expect_only "$MAIN") || exit 1
screenshot "$main" main-again

# A tool window destroyed from outside (a window manager that crashed) goes back to the menu as
# "Main Menu" does, and opens again afterwards.
press "$main" alt+c
calibrate=$(expect_only "$CALIBRATE") || exit 1
xdotool windowclose "$calibrate"
main=$(expect_only "$MAIN") || fail "a destroyed tool window left no window on screen"
press "$main" alt+c
calibrate=$(expect_only "$CALIBRATE") || exit 1
check_title "$calibrate" "$CALIBRATE"
press "$calibrate" alt+m
main=$(expect_only "$MAIN") || exit 1

# Mnemonics typed faster than their clicks follow (a mnemonic presses its button and clicks it a
# moment later): the first one opens its window, and the menu takes no second one meanwhile.
for delay in 10 30 60 100; do
  xdotool windowfocus --sync "$main" key --delay "$delay" alt+c alt+a alt+z
  for _ in $(seq 1 100); do  # up to 10 s on a loaded machine
    [ -n "$(visible_window "$CALIBRATE")" ] && break
    sleep 0.1
  done
  sleep 0.5  # long past the last key's click
  shown=$(shown_windows)
  [ "$shown" = " \"$CALIBRATE\"" ] ||
    fail "Alt+C, Alt+A, Alt+Z $delay ms apart showed:$shown; expected only \"$CALIBRATE\""
  calibrate=$(visible_window "$CALIBRATE")
  [ -n "$calibrate" ] || exit 1
  press "$calibrate" alt+m
  main=$(expect_only "$MAIN") || exit 1
done

press "$main" alt+x
expect_program_ended "Exit"

# The main window destroyed from outside ends the program as Exit does.
HOME="$work/home" CUPS_SERVER="$work/no-print-server.sock" CUPS_SERVERROOT="$work/home" \
  "$program" >>"$work/program.log" 2>&1 &
app_pid=$!
main=$(expect_only "$MAIN") || exit 1
xdotool windowclose "$main"
expect_program_ended "its main window was destroyed"

if [ -s "$work/program.log" ]; then
  echo "The program wrote:"
  cat "$work/program.log"
fi
echo "Screenshots: $shots"
if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "All checks passed"
