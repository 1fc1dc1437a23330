#!/usr/bin/env bash
# scripts/default-printer.sh, around an installation that adds a queue and makes it the default,
# on a private CUPS daemon of this test's own: a default made where there was none is undone and
# the queue kept with its device and driver settings; a default that was there is left alone.
# Usage: default_printer_test.sh <source folder>
set -euo pipefail
export LC_ALL=C
source=$1
guard=$source/scripts/default-printer.sh
work=$(mktemp -d)
daemon=$work/cups
trap 'bash "$source/tests/e2e/cupsd.sh" stop "$daemon"; rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

bash "$source/tests/e2e/cupsd.sh" start "$daemon" > "$work/cupsd.log" 2>&1 ||
  { cat "$work/cupsd.log" >&2; exit 1; }
if [ -f "$daemon/unavailable" ]; then
  echo "SKIPPED: $(cat "$daemon/unavailable")"
  exit 77
fi
export CUPS_SERVER=$daemon/cups.sock
# Only the daemon's own default counts, not one of the user's lpoptions file or environment.
unset LPDEST PRINTER
export HOME=$work
CUPS_SERVERROOT=$(readlink "$daemon")
export CUPS_SERVERROOT
default() { lpstat -d | sed -n 's/^system default destination: //p'; }
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
# What the PDF printer driver's installation does: a new queue, made the default if none is.
install_pdf_queue() {
  local driver=(-m raw)
  [ ! -f "$ppd" ] || driver=(-P "$ppd" -o PageSize=Letter -o pdftops-renderer-default=pdftocairo)
  lpadmin -p PDF -E -v "file://$CUPS_SERVERROOT/raw/pdf" "${driver[@]}" 2>/dev/null
  [ -n "$(default)" ] || lpadmin -d PDF
}

# The daemon starts with korvane-pdf as its default.
"$guard" record "$work/before"
install_pdf_queue
lpadmin -d PDF
"$guard" restore "$work/before" > "$work/restore.log"
[ "$(default)" = PDF ] || fail "a default set after another one was there is changed: $(default)"
lpadmin -x PDF

lpadmin -x korvane-pdf
[ -z "$(default)" ] || fail "the daemon still has a default: $(default)"
"$guard" record "$work/before"
install_pdf_queue
[ "$(default)" = PDF ] || fail "the simulated installation made no default"
"$guard" restore "$work/before" > "$work/restore.log"
lpstat -d | grep -Fxq 'no system default destination' ||
  fail "the installation's default is left behind: $(lpstat -d)"
grep -q 'PDF' "$work/restore.log" || fail "restoring does not say what it changed"
lpoptions -p PDF | grep -q "device-uri=file://$CUPS_SERVERROOT/raw/pdf " ||
  fail "the PDF queue is not kept with its device: $(lpoptions -p PDF 2>&1)"
lpoptions -p PDF | grep -q "printer-is-shared=false " || fail "the PDF queue is shared now"
lpstat -a PDF | grep -q '^PDF accepting requests' || fail "the PDF queue does not take jobs"
lpstat -p PDF | grep -q 'enabled' || fail "the PDF queue is not enabled"
if [ -f "$ppd" ]; then
  lpoptions -p PDF -l | grep -q '^PageSize.*\*Letter' ||
    fail "the PDF queue lost its driver settings: $(lpoptions -p PDF -l | grep PageSize)"
  lpoptions -p PDF | grep -q "pdftops-renderer=pdftocairo" ||
    fail "the PDF queue lost its driver's default renderer: $(lpoptions -p PDF)"
fi
# Nothing to undo a second time.
"$guard" restore "$work/before" > "$work/restore.log"
[ ! -s "$work/restore.log" ] || fail "restoring twice changes something: $(cat "$work/restore.log")"

[ "$failures" -eq 0 ] || exit 1
echo "a default printer that an installation made is undone, one that was there is kept"
