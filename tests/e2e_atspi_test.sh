#!/usr/bin/env bash
# The real program in a real X server, read through AT-SPI as a screen reader reads it
# (atspi_windows.py): the four windows, their groups, scroll bars and values.
#   e2e_atspi_test.sh PROGRAM
# Exit code 77 (skipped) only where the packages of AT-SPI are not installed.
set -uo pipefail
program=${1:?usage: e2e_atspi_test.sh PROGRAM}
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${KORVANE_ATSPI_SESSION:-}" ]; then
  for package in xvfb at-spi2-core gir1.2-atspi-2.0 python3-gi dbus-daemon; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      echo "SKIPPED: $package is not installed"
      exit 77
    fi
  done
  # A session bus of the test's own, ended with it: the accessibility bus is started on it.
  KORVANE_ATSPI_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 400); do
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
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The accessibility bus up before the program looks for it.
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")
from gi.repository import Atspi; Atspi.get_desktop(0)' 2>"$work/bus.log" ||
  { echo "FAILED: no accessibility bus:"; cat "$work/bus.log"; exit 1; }
"$program" >"$work/program.log" 2>&1 &
app_pid=$!
/usr/bin/python3 "$here/atspi_windows.py" 2>>"$work/bus.log"
result=$?
[ "$result" -eq 0 ] && echo "the four windows read as a screen reader reads them" ||
  { echo "the program's messages:"; cat "$work/program.log"; }
exit "$result"
