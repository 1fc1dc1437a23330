#!/usr/bin/env bash
# Lists the Debian packages of scripts/packages.txt, one a line.
#   packages.sh run    what building and running the program needs (the [run] part)
#   packages.sh test   what the tests add (the [test] part)
set -euo pipefail
part=${1:?usage: packages.sh run|test}
awk -v wanted="$part" '
  /^[[:space:]]*(#|$)/ { next }
  /^\[.*\]$/ { section = substr($0, 2, length($0) - 2); next }
  section == wanted { print $1 }' "$(dirname "$0")/packages.txt"
