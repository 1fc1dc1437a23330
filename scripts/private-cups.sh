# shellcheck shell=bash
# Sourced by the scripts that measure printing (print-bench.sh, print-job-hashes.sh): a private
# CUPS daemon of the tests' own (tests/e2e/cupsd.sh) in a new folder, never the machine's queues,
# with every request in one access log.
# It needs root, the repository.
#   private_cups_start NAME   sets work (a new folder, left as the current one), folder (the
#                             daemon's) and log, exports CUPS_SERVER; all is removed at exit
private_cups_start() {
  work=$(mktemp -d "/tmp/$1-XXXXXX")
  trap private_cups_stop EXIT
  bash "${root:?}/tests/e2e/cupsd.sh" start "$work/cups" >/dev/null
  folder=$(readlink "$work/cups")
  export CUPS_SERVER=$folder/cups.sock
  # shellcheck disable=SC2034 # for the script that sources this
  log=$folder/log/access_log
  # Every request in the access log, not only those that act on a job, in one file.
  printf "AccessLogLevel all\nMaxLogSize 0\n" >> "$folder/cupsd.conf"
  kill -HUP "$(cat "$folder/cupsd.pid")"
  sleep 1
  for _ in $(seq 1 100); do
    ! LC_ALL=C lpstat -r 2>/dev/null | grep -q 'is running' || break
    sleep 0.05
  done
  cd "$work" || return
}

private_cups_stop() {
  bash "${root:?}/tests/e2e/cupsd.sh" stop "$work/cups" >/dev/null 2>&1 || true
  rm -rf "$work"
}
