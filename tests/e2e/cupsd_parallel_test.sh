#!/usr/bin/env bash
# Two private print servers side by side, the second offered first the port on which the
# first one's driverless printer listens: each takes a port of its own, and each driverless
# queue reaches its own daemon's printer.
# Usage: cupsd_parallel_test.sh <cupsd.sh>
set -euo pipefail
script=${1:?usage: cupsd_parallel_test.sh <cupsd.sh>}
work=$(mktemp -d)
trap 'bash "$script" stop "$work/first" || true; bash "$script" stop "$work/second" || true
  rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

bash "$script" start "$work/first" 2> /dev/null
[ ! -e "$work/first/unavailable" ] || fail "no private print server: $(cat "$work/first/unavailable")"
taken=$(cat "$work/first/everywhere.port")
KORVANE_EVERYWHERE_PORTS=$taken bash "$script" start "$work/second" 2> /dev/null
[ ! -e "$work/second/unavailable" ] ||
  fail "the second print server did not start: $(cat "$work/second/unavailable")"
port=$(cat "$work/second/everywhere.port")
[ "$port" != "$taken" ] || fail "both driverless printers are said to listen on port $taken"

# Each daemon's driverless printer listens on the port its daemon's queues name.
for name in first second; do
  pid=$(cat "$work/$name/everywhere.pid")
  kill -0 "$pid" 2> /dev/null || fail "the $name driverless printer is not running"
  port=$(cat "$work/$name/everywhere.port")
  hex=$(printf ':%04X' "$port")
  listening=$(awk -v port="$hex" '$2 ~ port "$" && $4 == "0A" { print $10 }' /proc/net/tcp \
    /proc/net/tcp6)
  [ -n "$listening" ] || fail "nothing listens on port $port"
  for inode in $listening; do
    find "/proc/$pid/fd" -lname "socket:\[$inode\]" | grep -q . ||
      fail "port $port is not the $name driverless printer's"
  done
  if [ ! -e "$work/$name/everywhere-unavailable" ]; then
    uri=$(CUPS_SERVER=$work/$name/cups.sock LC_ALL=C lpstat -v korvane-everywhere)
    [[ "$uri" == *"ipp://localhost:$port/"* ]] ||
      fail "the $name daemon's driverless queue is not its own printer's: $uri"
  fi
done
echo "side by side, the driverless printers listen on ports $taken and $port"
