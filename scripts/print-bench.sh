#!/usr/bin/env bash
# A print command against what a user would otherwise do, side by side in one run, on a private
# CUPS daemon of its own (tests/e2e/cupsd.sh; never the machine's queues): korvane-export SHEET
# --print=QUEUE against exporting the sheet's vector PDF and lp -o print-scaling=none of it, on
# a queue whose driver takes CUPS raster at 300, 600 and 1200 dpi and on a driverless printer.
# Time is from the command to the job's data written by the backend (the job completed), medians
# of RUNS (default 5); bytes are the job's document as handed over; requests are those the
# command made of the daemon. QUEUES names other queues of the daemon's; the driverless printer
# (ippeveprinter) takes seconds a job of its own.
#   print-bench.sh [EXPORTER]   (default: build/exporter/korvane-export)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export_=$(realpath "${1:-$root/build/exporter/korvane-export}")
runs=${RUNS:-5}
# shellcheck source=scripts/private-cups.sh
source "$root/scripts/private-cups.sh"
private_cups_start korvane-print-bench

now() { date +%s%N; }
# Waits until the queue holds no job, at most 30 s.
drained() {
  for _ in $(seq 1 3000); do
    [ -n "$(lpstat -o "$1" 2>/dev/null)" ] || return 0
    sleep 0.01
  done
  echo "print-bench.sh: a job on $1 did not end" >&2
  return 1
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# measure QUEUE WAY SHEET: one run's milliseconds, document bytes and requests.
measure() {
  local queue=$1 way=$2 sheet=$3 start lines end
  lines=$(wc -l < "$log")
  start=$(now)
  if [ "$way" = print ]; then
    "$export_" "$sheet" --print="$queue" > /dev/null
  else
    "$export_" "$sheet" -o "$sheet.pdf" > /dev/null
    lp -d "$queue" -o print-scaling=none "$sheet.pdf" > /dev/null
  fi
  local requests
  requests=$(tail -n +"$((lines + 1))" "$log" | wc -l)
  drained "$queue"
  end=$(now)
  local bytes
  bytes=$(tail -n +"$((lines + 1))" "$log" |
    awk '/Send-Document|Print-Job/ { b += $(NF - 2) } END { print b + 0 }')
  echo "$(((end - start) / 1000000)) $bytes $requests"
}

printf "%-22s %-11s %10s %10s %7s %12s %12s %9s %9s\n" queue sheet "print ms" "lp ms" ratio \
  "print bytes" "PDF bytes" "print req" "lp req"
for queue in ${QUEUES:-korvane-exact-a4-300 korvane-exact-a4-600 korvane-exact-a4-1200 korvane-everywhere}; do
  for sheet in calibration altitude protractor; do
    : > print.txt
    : > lp.txt
    for _ in $(seq 1 "$runs"); do
      measure "$queue" print "$sheet" >> print.txt
      measure "$queue" lp "$sheet" >> lp.txt
    done
    tp=$(cut -d' ' -f1 print.txt | median)
    tl=$(cut -d' ' -f1 lp.txt | median)
    read -r _ bp rp < <(tail -1 print.txt)
    read -r _ bl rl < <(tail -1 lp.txt)
    printf "%-22s %-11s %10d %10d %6.2fx %12d %12d %9d %9d\n" "$queue" "$sheet" "$tp" "$tl" \
      "$(awk -v a="$tp" -v b="$tl" 'BEGIN { print a / b }')" "$bp" "$bl" "$rp" "$rl"
  done
done
