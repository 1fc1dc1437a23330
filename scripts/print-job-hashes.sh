#!/usr/bin/env bash
# Prints a digest of every print job that a table of korvane-export --print commands hands to
# the queues of a private CUPS daemon (tests/e2e/cupsd.sh; never the machine's queues), so that
# two builds can be compared: a change meant to leave printing alone must give the same lines.
# Per command: its exit code, its messages and the requests it made of the daemon; per job: the
# hash of the document as spooled (a PDF's creation date left out) and the job's attributes as
# the daemon keeps them (those that differ from run to run left out). Every sheet goes to every
# queue, plain, two-sided and in colour, and two to the default queue.
#   scripts/print-job-hashes.sh [EXPORTER] > jobs.txt
#   QUEUES="korvane-600 korvane-raw" scripts/print-job-hashes.sh    (only those queues)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exporter=$(realpath "${1:-$root/build/exporter/korvane-export}")
# shellcheck source=scripts/private-cups.sh
source "$root/scripts/private-cups.sh"
private_cups_start korvane-print-hashes

# Waits until no queue holds a job, at most 60 s.
drained() {
  for _ in $(seq 1 6000); do
    [ -n "$(lpstat -o 2>/dev/null)" ] || return 0
    sleep 0.01
  done
  echo "print-job-hashes.sh: a job did not end" >&2
  return 1
}

sheets=(
  "calibration"
  "altitude"
  "protractor"
  "protractor --paper letter"
  "ring --diameter 300"
  "tape --diameter 300"
  "vernier --diameter 300 --reads 0.1"
)
variants=(
  ""
  "--print-option sides=two-sided-long-edge"
  "--print-option print-color-mode=color"
)
# run LABEL ARGUMENT...: one command, its exit code, messages and requests.
run() {
  local label=$1 lines code
  shift
  lines=$(wc -l < "$log")
  code=0
  "$exporter" "$@" > out.txt 2>&1 || code=$?
  # Those of the command itself: the waiting for its jobs asks the daemon too.
  echo "command $label: exit $code, $(tail -n +"$((lines + 1))" "$log" | wc -l) requests"
  drained
  sed 's/^/  /' out.txt
}
queues=${QUEUES:-$(lpstat -e | sort)}
for queue in $queues; do
  for sheet in "${sheets[@]}"; do
    for variant in "${variants[@]}"; do
      # shellcheck disable=SC2086 # the words of a sheet and a variant are arguments each
      run "$queue $sheet $variant" $sheet --print="$queue" $variant
    done
  done
done
run "(default) calibration" calibration --print
run "(default) protractor --paper letter" protractor --paper letter --print

# The jobs in order, each with its attributes sorted, less those that differ from run to run.
cat > get-job.test <<'TEST'
{
  OPERATION Get-Job-Attributes
  GROUP operation-attributes-tag
  ATTR charset attributes-charset utf-8
  ATTR naturalLanguage attributes-natural-language en
  ATTR uri printer-uri $uri
  ATTR integer job-id $job
  ATTR name requesting-user-name $user
  ATTR keyword requested-attributes all
}
TEST
socket=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1], safe=""))' \
  "$CUPS_SERVER")
volatile='^(job-id|job-uri|job-more-info|job-uuid|job-printer-up-time|job-k-octets|'
volatile+='(date-)?time-at-[a-z]*|job-state[a-z-]*|job-media-progress|job-impressions-completed|'
volatile+='job-media-sheets-completed|job-printer-state-[a-z]*|job-originating-host-name|'
volatile+='job-processing-time|number-of-intervening-jobs) '
for document in "$folder"/spool/d*; do
  job=$((10#$(basename "$document" | cut -c2-6)))
  echo "job $job"
  ipptool -tv -d user="$(id -un)" -d job="$job" "ipp://$socket/" get-job.test |
    sed -n '/status-code = /,$p' | tail -n +2 | sed 's/^ *//' | grep -v -E "$volatile" |
    grep -v -E '^attributes-(charset|natural-language) ' | LC_ALL=C sort | sed 's/^/  /'
done
# The documents as spooled, in the order of the jobs.
for document in "$folder"/spool/d*; do
  hash=$(sed -E 's|/CreationDate *\([^)]*\)||g; s|<xmp:CreateDate>[^<]*</xmp:CreateDate>||g' \
    "$document" | sha256sum | cut -c1-16)
  echo "document $(basename "$document") $hash $(stat -c %s "$document") bytes"
done
