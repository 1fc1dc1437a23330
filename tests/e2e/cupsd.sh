#!/usr/bin/env bash
# A private CUPS daemon for the end-to-end tests, reachable only through a local socket.
#   cupsd.sh start DIR    makes a new folder (mktemp -d), links DIR to it, configures it, starts
#                         the daemon and adds the queues
#   cupsd.sh stop DIR     stops the daemon and removes everything that start made
#   cupsd.sh halt DIR     stops the daemon only, so that restart can follow
#   cupsd.sh restart DIR  starts the daemon again on the same DIR, queues and jobs
# DIR, a fixed place for the tests to find the daemon (in the build folder), is only a link: the
# folder itself is new and unguessable on every start, as the suite may run as root.
# Queues: korvane-pdf, the default, delivers PDF files into DIR/pdf, named <title>-job_<id>.pdf:
# through cups-pdf at 1200 dpi when run as root, otherwise (cups-pdf needs a root daemon) through
# a backend of ours that keeps each document as it was sent. korvane-raw is raw and writes to
# DIR/raw/last. korvane-600, korvane-300 and korvane-multi are printers with descriptions of our
# own (korvane-*.ppd: their resolutions and printable areas), delivering into DIR/pdf as
# korvane-pdf does; korvane-raster-*, korvane-exact-a4-* (one a resolution), korvane-quality*
# (dots by print quality only) and CUPS's generic korvane-generic-pwg and korvane-generic-ps take
# raster or PostScript, kept in DIR/raster; korvane-everywhere* are a driverless printer of the
# daemon's own (DIR/everywhere), korvane-airprint an AirPrint one (DIR/airprint). Jobs and their documents are kept, so that tests can read the
# attributes and the exact document of every job. When the daemon cannot be had, DIR/unavailable says why and
# the tests that need it skip with that reason.
set -euo pipefail

command=${1:?usage: cupsd.sh start|stop|restart|halt DIR}
link=${2:?usage: cupsd.sh start|stop|restart|halt DIR}
here=$(cd "$(dirname "$0")" && pwd)
# The daemon and lpadmin live in /usr/sbin, which an ordinary user's PATH leaves out.
export PATH="$PATH:/usr/sbin:/sbin"
as_root=false
[ "$(id -u)" -ne 0 ] || as_root=true

use_dir() {
  dir=$1
  socket="$dir/cups.sock"
  instance="$(basename "$dir")"
  # cups-pdf reads its settings only from /etc/cups; an instance file named after the folder
  # keeps the system's own cups-pdf.conf untouched and is as unique as the folder.
  pdf_conf="/etc/cups/cups-pdf-$instance.conf"
  export CUPS_SERVER="$socket"
  # The client tools' own settings (a root's lpoptions above all) are the daemon's too.
  [ -z "$dir" ] || export CUPS_SERVERROOT="$dir"
}
# Only a folder that start made is ever removed.
current=$(readlink "$link" 2>/dev/null || true)
[[ "$(basename "$current")" == korvane-cups-* ]] || current=
use_dir "$current"

log() { echo "cupsd.sh: $*" >&2; }

daemon_pid() {
  local pid
  [ -f "$dir/cupsd.pid" ] || return 1
  pid=$(cat "$dir/cupsd.pid")
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && echo "$pid"
}

halt_daemon() {
  local pid
  [ -n "$dir" ] || return 0
  if pid=$(daemon_pid); then
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 1 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
      log "the daemon did not stop; killing it"
      kill -KILL "$pid" 2>/dev/null || true
      sleep 0.2
    fi
  fi
  rm -f "$dir/cupsd.pid" "$socket"
}

remove_files() {
  if [ -n "$dir" ]; then
    rm -rf "$dir"
    if $as_root; then
      rm -f "$pdf_conf"
    fi
  fi
  rm -f "$link"
}

make_dir() {
  use_dir "$(mktemp -d "${TMPDIR:-/tmp}/korvane-cups-XXXXXXXXXX")"
  mkdir -p "$(dirname "$link")"
  ln -sfn "$dir" "$link"
}

unavailable() {
  echo "$*" > "$dir/unavailable"
  log "end-to-end printing tests will be skipped: $*"
  exit 0
}

# Where the packages are installed, as ./test.sh installs them, a missing tool is a fault of
# the machine or of this script, and the printing tests fail rather than skip.
missing() {
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      unavailable "$missing_what is not installed (packages: $*)"
  done
  log "$missing_what cannot be found although the packages $* are installed"
  exit 1
}

write_config() {
  mkdir -p "$dir"/{spool/tmp,cache,state,log,ppd,pdf,raw,raster,cups-pdf-spool,gs-tmp}
  cat > "$dir/cupsd.conf" <<CONF
LogLevel warn
Listen $socket
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
DefaultAuthType None
PreserveJobHistory Yes
PreserveJobFiles Yes
MaxJobs 0
ErrorPolicy abort-job
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF
  cat > "$dir/cups-files.conf" <<CONF
ServerRoot $dir
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
Printcap $dir/printcap
FileDevice Yes
CONF
  if $as_root; then
    printf 'User lp\nGroup lp\nSystemGroup root\n' >> "$dir/cups-files.conf"
    chown lp:lp "$dir"/{spool,spool/tmp,cache,state}
    chmod 0755 "$dir"
    cat > "$pdf_conf" <<CONF
Out $dir/pdf
AnonDirName $dir/pdf
Spool $dir/cups-pdf-spool
Log $dir/log
GSTmp $dir/gs-tmp
Label 1
TitlePref 1
CONF
  else
    # The system's filters and helpers, with our PDF backend in place of the system's backends,
    # and the system's ipp backend, which any user may run, for the driverless printers.
    printf 'SystemGroup %s\nServerBin %s\n' "$(id -gn)" "$dir/lib" >> "$dir/cups-files.conf"
    mkdir -p "$dir/lib/backend"
    for entry in /usr/lib/cups/*; do
      [ "$(basename "$entry")" = backend ] || ln -s "$entry" "$dir/lib/"
    done
    install -m 0755 "$here/pdf-backend.sh" "$dir/lib/backend/korvane"
    [ ! -x /usr/lib/cups/backend/ipp ] || ln -s /usr/lib/cups/backend/ipp "$dir/lib/backend/ipp"
  fi
}

start_daemon() {
  setsid cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" \
    </dev/null >>"$dir/log/cupsd.out" 2>&1 &
  echo $! > "$dir/cupsd.pid"
  for _ in $(seq 1 200); do
    if [ -S "$socket" ] && LC_ALL=C lpstat -r 2>/dev/null | grep -q 'is running'; then
      return 0
    fi
    if ! daemon_pid >/dev/null; then
      break
    fi
    sleep 0.05
  done
  log "the daemon did not come up; its log:"
  cat "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null | tail -20 >&2 || true
  return 1
}

add_queues() {
  if $as_root; then
    lpadmin -p korvane-pdf -E -v "cups-pdf:/$instance" \
      -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -o Resolution=1200dpi -o PageSize=A4
  else
    lpadmin -p korvane-pdf -E -v "korvane:$dir/pdf" -m raw 2>/dev/null
  fi
  lpadmin -d korvane-pdf
  # "Printer drivers are deprecated": raw is what is wanted here.
  lpadmin -p korvane-raw -E -v "file://$dir/raw/last" -m raw 2>/dev/null
}

# Printers with descriptions of our own, each delivering PDF files into DIR/pdf after the
# printing system's own filters: as PostScript printers through cups-pdf when run as root,
# otherwise as PDF printers through our backend.
add_described_printers() {
  local name ppd uri
  for name in korvane-600 korvane-300 korvane-multi; do
    ppd="$here/$name.ppd"
    if $as_root; then
      uri="cups-pdf:/$instance"
    else
      uri="korvane:$dir/pdf"
      sed 's|^\*TTRasterizer:.*|&\n*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"|' \
        "$ppd" > "$dir/ppd/$name.ppd"
      ppd="$dir/ppd/$name.ppd"
    fi
    lpadmin -p "$name" -E -v "$uri" -P "$ppd" 2>/dev/null
  done
}

# Whether the process listens on the loopback TCP port: a socket of its own in the kernel's
# table of listening sockets. A connection alone could reach another daemon's printer, started
# at the same time on the same port by a test run in parallel.
listens_on() {
  local pid=$1 port inode
  port=$(printf '%04X' "$2")
  while read -r inode; do
    find "/proc/$pid/fd" -lname "socket:\[$inode\]" 2>/dev/null | grep -q . && return 0
  done < <(awk -v port=":$port" '$2 ~ port "$" && $4 == "0A" { print $10 }' /proc/net/tcp \
    /proc/net/tcp6 2>/dev/null)
  return 1
}

# A loopback port to try: at random, or for this script's own test the ones it names first
# (KORVANE_EVERYWHERE_PORTS, taken in turn).
next_port() {
  local ports
  read -r -a ports <<< "${KORVANE_EVERYWHERE_PORTS:-}"
  if [ "$tries" -lt "${#ports[@]}" ]; then
    port=${ports[$tries]}
  else
    port=$((20000 + RANDOM % 40000))
  fi
  tries=$((tries + 1))
}

# Driverless printers as users get them: CUPS's own ippeveprinter on a free loopback port,
# keeping every document it receives. The IPP Everywhere one takes PWG raster alone
# (DIR/everywhere), added with -m everywhere as korvane-everywhere (A4, Normal quality) and
# korvane-everywhere-letter (Letter, Draft); the AirPrint one takes Apple raster (URF) beside it
# (DIR/airprint), as korvane-airprint (A4). Their DNS-SD client needs a message bus to reach: a
# private one in DIR, which registers nothing anywhere.
start_everywhere_printer() {
  local tool bus
  tool=$(command -v ippeveprinter || echo /usr/sbin/ippeveprinter)
  [ -x "$tool" ] || unavailable "ippeveprinter is not installed (package: cups-ipp-utils)"
  bus=$(command -v dbus-daemon || echo /usr/bin/dbus-daemon)
  [ -x "$bus" ] || unavailable "dbus-daemon is not installed (package: dbus-daemon)"
  "$bus" --session --fork --nopidfile --print-pid=1 --address="unix:path=$dir/bus.sock" \
    > "$dir/bus.pid"
  start_driverless_printer everywhere image/pwg-raster "Korvane Everywhere"
  start_driverless_printer airprint image/pwg-raster,image/urf "Korvane AirPrint"
}

# start_driverless_printer NAME FORMATS TITLE: DIR/NAME.pid and DIR/NAME.port once it listens.
start_driverless_printer() {
  local name=$1 formats=$2 title=$3 port pid true_command tries=0
  # Its TLS key and certificate in DIR too: by default, as root, it makes them in /etc/cups/ssl.
  mkdir -p "$dir/$name" "$dir/$name-ssl"
  # Without a command for its documents, the printer pretends to print each for 5 to 15
  # seconds; one that does nothing finishes the job as soon as the document is in, kept (-k).
  true_command=$(type -P true)
  for _ in $(seq 1 20); do
    next_port
    DBUS_SYSTEM_BUS_ADDRESS="unix:path=$dir/bus.sock" setsid "$tool" -n localhost -p "$port" \
      -r off -k -K "$dir/$name-ssl" -d "$dir/$name" -c "$true_command" \
      -f "$formats" -s 6000 "$title" \
      </dev/null >>"$dir/log/$name.out" 2>&1 &
    pid=$!
    echo "$pid" > "$dir/$name.pid"
    for _ in $(seq 1 50); do
      if listens_on "$pid" "$port"; then
        echo "$port" > "$dir/$name.port"
        return 0
      fi
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
  done
  unavailable "ippeveprinter did not start on a loopback port"
}

add_everywhere_printers() {
  local uri name
  uri="ipp://localhost:$(cat "$dir/everywhere.port")/ipp/print"
  # CUPS 2.4.10 (Debian 13) makes no description for a printer that offers PWG raster alone,
  # which 2.4.2 does: the driverless tests then say so and skip, and the rest go on.
  if ! lpadmin -p korvane-everywhere -E -v "$uri" -m everywhere 2> "$dir/log/everywhere.err"; then
    {
      echo -n "CUPS $(cups-config --version 2>/dev/null || echo "(version unknown)") makes no description "
      echo -n "for a driverless printer of PWG raster alone: "
      grep -v deprecated "$dir/log/everywhere.err" | tr '\n' ' '
      echo
    } > "$dir/everywhere-unavailable"
    lpadmin -x korvane-everywhere 2>/dev/null || true
    return 0
  fi
  lpadmin -p korvane-everywhere-letter -E -v "$uri" -m everywhere
  # The description is made by the daemon once it has asked the printer.
  for name in korvane-everywhere korvane-everywhere-letter; do
    for _ in $(seq 1 100); do
      [ ! -f "$dir/ppd/$name.ppd" ] || break
      sleep 0.1
    done
    [ -f "$dir/ppd/$name.ppd" ] || unavailable "no description was made for $name"
  done
  lpadmin -p korvane-everywhere -o PageSize=A4
  # Draft as a user sets it for the queue: the job's print-quality, which CUPS renders by.
  lpadmin -p korvane-everywhere-letter -o PageSize=Letter -o cupsPrintQuality=Draft \
    -o print-quality-default=3
}

add_airprint_printer() {
  local uri
  uri="ipp://localhost:$(cat "$dir/airprint.port")/ipp/print"
  if ! lpadmin -p korvane-airprint -E -v "$uri" -m everywhere 2> "$dir/log/airprint.err"; then
    grep -v deprecated "$dir/log/airprint.err" > "$dir/airprint-unavailable" || true
    echo "CUPS made no description for the AirPrint printer" >> "$dir/airprint-unavailable"
    lpadmin -x korvane-airprint 2>/dev/null || true
    return 0
  fi
  for _ in $(seq 1 100); do
    [ ! -f "$dir/ppd/korvane-airprint.ppd" ] || break
    sleep 0.1
  done
  [ -f "$dir/ppd/korvane-airprint.ppd" ] || unavailable "no description was made for korvane-airprint"
  lpadmin -p korvane-airprint -o PageSize=A4
}

stop_everywhere_printer() {
  local file
  for file in "$dir/everywhere.pid" "$dir/airprint.pid" "$dir/bus.pid"; do
    if [ -f "$file" ]; then
      kill "$(cat "$file")" 2>/dev/null || true
      rm -f "$file"
    fi
  done
}

# A description whose raster filter is "-" with a copy that passes the raster on through a
# filter: with no filter at all the printing system writes nothing to a file: device.
passing_raster() {
  sed '/^\*cupsFilter2\?: *"application\/vnd\.cups-raster /s| 0 -"$| 0 gziptoany"|' "$1" > "$2"
}

# Printers that take CUPS raster (korvane-raster-*.ppd): the printing system renders each job
# itself, and the raster it made is kept in DIR/raster/<queue>, the last job's only.
add_raster_printers() {
  local ppd name
  for ppd in "$here"/korvane-raster-*.ppd "$here/korvane-exact-a4.ppd" "$here/korvane-quality.ppd"; do
    passing_raster "$ppd" "$dir/ppd/source-$(basename "$ppd")"
  done
  for ppd in "$here"/korvane-raster-*.ppd; do
    name=$(basename "$ppd" .ppd)
    lpadmin -p "$name" -E -v "file://$dir/raster/$name" -P "$dir/ppd/source-$name.ppd" 2>/dev/null
  done
  # A4 as CUPS writes it, once a resolution: korvane-exact-a4-300 to korvane-exact-a4-2400.
  for dpi in 300 600 1200 2400; do
    name=korvane-exact-a4-$dpi
    lpadmin -p "$name" -E -v "file://$dir/raster/$name" \
      -P "$dir/ppd/source-korvane-exact-a4.ppd" -o "Resolution=${dpi}dpi" 2>/dev/null
  done
  # Dots by print quality only, as CUPS describes a driverless printer: Normal, and Draft.
  lpadmin -p korvane-quality -E -v "file://$dir/raster/korvane-quality" \
    -P "$dir/ppd/source-korvane-quality.ppd" 2>/dev/null
  lpadmin -p korvane-quality-draft -E -v "file://$dir/raster/korvane-quality-draft" \
    -P "$dir/ppd/source-korvane-quality.ppd" -o cupsPrintQuality=Draft 2>/dev/null
  # CUPS's own generic descriptions, as a user picks them: PWG raster, and PostScript.
  lpadmin -p korvane-generic-pwg -E -v "file://$dir/raster/korvane-generic-pwg" \
    -m drv:///cupsfilters.drv/pwgrast.ppd 2>/dev/null
  passing_raster "$dir/ppd/korvane-generic-pwg.ppd" "$dir/ppd/source-korvane-generic-pwg.ppd"
  lpadmin -p korvane-generic-pwg -P "$dir/ppd/source-korvane-generic-pwg.ppd" 2>/dev/null
  lpadmin -p korvane-generic-ps -E -v "file://$dir/raster/korvane-generic-ps" \
    -m drv:///sample.drv/generic.ppd 2>/dev/null
  if $as_root; then
    chown lp:lp "$dir/raster"
  fi
}

case "$command" in
  start)
    halt_daemon
    [ -z "$dir" ] || stop_everywhere_printer
    remove_files
    make_dir
    # The tests reach the socket through the link: that path must fit a socket address.
    [ "${#link}" -le 96 ] ||
      unavailable "the build folder's path is too long for the daemon's socket: $link/cups.sock"
    for tool in cupsd lpadmin lpstat; do
      command -v "$tool" >/dev/null || { missing_what=$tool; missing cups cups-client; }
    done
    ! $as_root || [ -x /usr/lib/cups/backend/cups-pdf ] ||
      { missing_what=cups-pdf; missing printer-driver-cups-pdf; }
    write_config
    start_daemon
    add_queues
    add_described_printers
    add_raster_printers
    start_everywhere_printer
    add_everywhere_printers
    add_airprint_printer
    ;;
  restart)
    [ -n "$dir" ] || { log "no daemon folder at $link"; exit 1; }
    [ ! -f "$dir/unavailable" ] || exit 0
    halt_daemon
    start_daemon
    ;;
  halt)
    halt_daemon
    ;;
  stop)
    halt_daemon
    [ -z "$dir" ] || stop_everywhere_printer
    remove_files
    ;;
  *)
    log "unknown command $command"
    exit 2
    ;;
esac
