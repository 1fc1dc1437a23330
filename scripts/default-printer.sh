#!/usr/bin/env bash
# Keeps a package installation from leaving a new default printer behind. Installing the PDF
# printer driver adds a "PDF" queue and makes it the default when there is none.
#   default-printer.sh record FILE   notes the default destination and the queues in FILE
#   default-printer.sh restore FILE  if there was no default then and a queue added since is the
#                                    default now, makes it an ordinary queue again
# A default that was there before is never touched. Talks to the print server that CUPS_SERVER
# names (the system's when unset); CUPS_SERVERROOT is that server's configuration folder.
set -euo pipefail
command=${1:?usage: default-printer.sh record|restore FILE}
state=${2:?usage: default-printer.sh record|restore FILE}
server_root=${CUPS_SERVERROOT:-/etc/cups}
# The tools' messages are parsed: English whatever the user's language.
export LC_ALL=C
# The print server's own default, not the one a user's lpoptions file or environment names.
unset LPDEST PRINTER
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home

running() { command -v lpstat >/dev/null && lpstat -r 2>/dev/null | grep -q '^scheduler is running'; }

# "default NAME" or "default -", then "queue NAME" lines. A stopped server is read from its
# configuration, so that its default still counts as there before.
current() {
  if running; then
    local default
    default=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
    echo "default ${default:--}"
    lpstat -v 2>/dev/null | sed -n 's/^device for \([^:]*\): .*/queue \1/p'
  elif [ -f "$server_root/printers.conf" ]; then
    local default
    default=$(sed -n 's/^<DefaultPrinter \([^>]*\)>$/\1/p' "$server_root/printers.conf")
    echo "default ${default:--}"
    sed -n 's/^<\(Default\)\{0,1\}Printer \([^>]*\)>$/queue \2/p' "$server_root/printers.conf"
  else
    echo "default -"
  fi
}

# The queue's own settings, as lpadmin options: its defaults ("pdftops-renderer=pdftocairo"
# is the driver's pdftops-renderer-default) and the chosen value of each driver option
# ("PageSize/Media Size: Letter *A4" is A4). What describes the queue or its state is not one.
settings() {
  local queue=$1 option name
  while IFS= read -r option; do
    name=${option%%=*}
    case $name in
      "$option" | device-uri | printer-* | marker-*) ;;
      *) printf '%s\n' -o "$name-default=${option#*=}" ;;
    esac
  done < <(lpoptions -p "$queue" | xargs -n1 printf '%s\n')
  lpoptions -p "$queue" -l 2>/dev/null | sed -n 's/^\([^/:]*\)[^:]*:.* \*\([^ ]*\).*/\1=\2/p' |
    while IFS= read -r option; do printf '%s\n' -o "$option"; done
}

# CUPS cannot clear its default, but forgets it when that queue is deleted: the queue is made
# again from its device, its driver, its sharing and its settings, and is then no longer the
# default.
make_ordinary() {
  local queue=$1 attributes uri shared ppd options
  mapfile -t options < <(settings "$queue")
  attributes=$(lpoptions -p "$queue" | tr ' ' '\n')
  uri=$(sed -n 's/^device-uri=//p' <<< "$attributes")
  shared=$(sed -n 's/^printer-is-shared=//p' <<< "$attributes")
  [ -n "$uri" ] || { echo "default-printer.sh: no device for $queue" >&2; return 1; }
  ppd=$home/$queue.ppd
  local driver=(-m raw)
  if [ -f "$server_root/ppd/$queue.ppd" ]; then
    cp "$server_root/ppd/$queue.ppd" "$ppd"
    driver=(-P "$ppd")
  fi
  lpadmin -x "$queue"
  lpadmin -p "$queue" -E -v "$uri" "${driver[@]}" -o "printer-is-shared=${shared:-false}" \
    "${options[@]}" 2>/dev/null
  echo "The installation made $queue the default printer; it is an ordinary queue again."
}

case "$command" in
  record)
    current > "$state"
    ;;
  restore)
    [ -f "$state" ] || { echo "default-printer.sh: no record in $state" >&2; exit 1; }
    [ "$(sed -n 's/^default //p' "$state")" = - ] || exit 0
    running || exit 0
    now=$(current | sed -n 's/^default //p')
    [ "$now" != - ] || exit 0
    if grep -Fxq "queue $now" "$state"; then
      exit 0
    fi
    make_ordinary "$now"
    ;;
  *)
    echo "default-printer.sh: unknown command $command" >&2
    exit 2
    ;;
esac
