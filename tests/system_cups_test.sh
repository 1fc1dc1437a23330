#!/usr/bin/env bash
# The suite leaves the system's CUPS configuration as it found it: run with "record" before
# every other test and with "compare" after all of them (a CTest fixture).
#   system_cups_test.sh record|compare STATE [FOLDER]
# FOLDER (default /etc/cups) is described by each entry's path, type, mode and owner, and each
# readable file's SHA-256; times are left out, as a print server may write a file again
# unchanged. Left out as well: the cups-pdf settings of private print servers that are running
# now (cups-pdf-korvane-cups-*.conf whose output folder exists), which other runs of the suite
# on this machine may add and remove at any time; one whose server is gone counts.
set -euo pipefail
export LC_ALL=C
command=${1:?usage: system_cups_test.sh record|compare STATE [FOLDER]}
state=${2:?usage: system_cups_test.sh record|compare STATE [FOLDER]}
folder=${3:-/etc/cups}

describe() {
  [ -e "$folder" ] || { echo "no $folder"; return; }
  local path name out
  find "$folder" -printf '%P\n' | sort | while IFS= read -r name; do
    path=$folder/$name
    name=${name:-.}
    case $name in
      cups-pdf-korvane-cups-*.conf)
        out=$(sed -n 's/^Out[[:space:]]\{1,\}//p' "$path" 2>/dev/null | head -1)
        [ -z "$out" ] || [ ! -d "$out" ] || continue
        ;;
    esac
    printf '%s %s\n' "$name" "$(stat -c '%F %a %U:%G' "$path")"
    if [ -f "$path" ] && [ -r "$path" ]; then
      printf '  %s\n' "$(sha256sum < "$path" | cut -d' ' -f1)"
    fi
  done
}

case $command in
  record)
    describe > "$state"
    echo "$folder recorded: $(grep -c -v '^ ' "$state") entries"
    ;;
  compare)
    [ -f "$state" ] || { echo "FAIL: nothing recorded in $state"; exit 1; }
    if ! describe | diff -u "$state" - > "$state.diff"; then
      echo "FAIL: the suite changed $folder:"
      tail -n +3 "$state.diff"
      exit 1
    fi
    echo "$folder is as it was"
    ;;
  *)
    echo "system_cups_test.sh: unknown command $command" >&2
    exit 2
    ;;
esac
