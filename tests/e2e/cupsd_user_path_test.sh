#!/usr/bin/env bash
# The private print server starts for an ordinary user, whose PATH has no /usr/sbin (where
# cupsd and lpadmin are): the printing tests must run there, not skip.
# Usage: cupsd_user_path_test.sh <cupsd.sh>
set -euo pipefail
script=${1:?usage: cupsd_user_path_test.sh <cupsd.sh>}
work=$(mktemp -d)
link=$work/cups
trap 'bash "$script" stop "$link" || true; rm -rf "$work"' EXIT
export PATH=/usr/local/bin:/usr/bin:/bin
if ! bash "$script" start "$link"; then
  echo "FAIL: the private print server did not start with PATH=$PATH" >&2
  exit 1
fi
if [ -e "$link/unavailable" ]; then
  echo "FAIL: the printing tests would be skipped: $(cat "$link/unavailable")" >&2
  exit 1
fi
CUPS_SERVER=$link/cups.sock LC_ALL=C lpstat -p korvane-pdf > /dev/null ||
  { echo "FAIL: the daemon has no queue korvane-pdf" >&2; exit 1; }
echo "the private print server starts with PATH=$PATH"
