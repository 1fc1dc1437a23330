#!/usr/bin/env bash
# system_cups_test.sh, on a configuration folder of its own: what counts as a change and what
# does not (a running private server's cups-pdf settings).
# Usage: system_cups_check_test.sh <source folder>
set -euo pipefail
export LC_ALL=C
check=$1/tests/system_cups_test.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
etc=$work/etc
failures=0

# Each case: what is done to the folder between record and compare, and whether compare must
# find it changed.
while IFS=';' read -r name change changed; do
  rm -rf "$etc" "$work/live" && mkdir -p "$etc/ppd" "$work/live/pdf"
  echo 'LogLevel warn' > "$etc/cupsd.conf"
  printf 'Out %s/live/pdf\n' "$work" > "$etc/cups-pdf-korvane-cups-Running.conf"
  "$check" record "$work/state" "$etc" > /dev/null
  (cd "$etc" && eval "$change")
  if "$check" compare "$work/state" "$etc" > "$work/out" 2>&1; then found=no; else found=yes; fi
  if [ "$found" != "$changed" ]; then
    echo "FAIL: $name: changed $found, expected $changed: $(cat "$work/out")" >&2
    failures=$((failures + 1))
  fi
done <<CASES
nothing done;:;no
the same content written again;echo 'LogLevel warn' > cupsd.conf;no
a root's saved default;echo 'Default korvane-pdf' > lpoptions;yes
other content;echo 'LogLevel debug' > cupsd.conf;yes
another mode;chmod 600 cupsd.conf;yes
a folder removed;rmdir ppd;yes
a running server's settings added;printf 'Out $work/live/pdf\n' > cups-pdf-korvane-cups-Other.conf;no
a running server's settings removed;rm cups-pdf-korvane-cups-Running.conf;no
settings left by a server that is gone;printf 'Out $work/gone/pdf\n' > cups-pdf-korvane-cups-Gone.conf;yes
CASES
[ "$failures" -eq 0 ] || exit 1
echo "system_cups_test.sh tells each change"
