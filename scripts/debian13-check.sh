#!/usr/bin/env bash
# Tries the README's commands on a fresh Debian 13 (trixie): makes a new root with debootstrap,
# copies a clean clone of this repository's committed state in, and in it runs, as an ordinary
# user with sudo, ./run.sh, ./test.sh (with warnings as errors), the Debian package, its
# installation and lintian; then, as root, ./test.sh once more on a second clone (the set-up
# must install nothing the second time).
#   debian13-check.sh [--keep] [--cpus N] [--only user|root] [--source REPO] [--werror ON|OFF]
#                     [LOG-FOLDER]
# --keep leaves the root in place (its path is printed); --cpus N runs the builds and the suite
# on N processors (the README's commands use them all); --only runs one of the two; --source
# clones another repository (default: this one; its checked-out commit); --werror OFF builds
# as ./test.sh does by default, warnings allowed (ON, as CI builds, is the default). The package
# is built and checked even when a test fails, as long as everything built. Logs go to LOG-FOLDER
# (default: a new folder beside the root). Needs root and debootstrap (apt-get install
# debootstrap).
set -euo pipefail

keep=false
cpus=
only=
source=
werror=ON
logs=
while [ $# -gt 0 ]; do
  case $1 in
    --keep) keep=true ;;
    --cpus) cpus=${2:?--cpus needs a number}; shift ;;
    --only) only=${2:?--only needs user or root}; shift ;;
    --source) source=${2:?--source needs a repository}; shift ;;
    --werror) werror=${2:?--werror needs ON or OFF}; shift ;;
    -*) echo "debian13-check.sh: unknown option $1" >&2; exit 2 ;;
    *) logs=$1 ;;
  esac
  shift
done
[ "$(id -u)" -eq 0 ] || { echo "debian13-check.sh: run as root (debootstrap, chroot)" >&2; exit 2; }
command -v debootstrap >/dev/null ||
  { echo "debian13-check.sh: needs debootstrap (apt-get install debootstrap)" >&2; exit 2; }

repo=$(git -C "${source:-$(dirname "$0")/..}" rev-parse --show-toplevel)
# The mirror this machine's apt uses for Debian itself, else Debian's own.
machine_mirror() {
  cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources \
    2>/dev/null |
    sed -n -E 's#^(URIs:|deb)[[:space:]]+(\[[^]]*\][[:space:]]+)?(https?://[^[:space:]]*/debian)/?([[:space:]].*)?$#\3#p' |
    head -1 || true
}
mirror=${DEBIAN_MIRROR:-$(machine_mirror)}
mirror=${mirror:-http://deb.debian.org/debian}

work=$(mktemp -d "${TMPDIR:-/var/tmp}/korvane-debian13-XXXXXXXX")
root=$work/root
logs=${logs:-$work/logs}
mkdir -p "$logs"
logs=$(cd "$logs" && pwd)
mounted=()

# Processes left inside the root (a daemon, an X server) would keep its mounts busy.
end_root_processes() {
  local entry
  for entry in /proc/[0-9]*; do
    if [ "$(readlink "$entry/root" 2>/dev/null)" = "$root" ]; then
      kill -KILL "${entry#/proc/}" 2>/dev/null || true
    fi
  done
}

cleanup() {
  local status=$?
  end_root_processes
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
  done
  if $keep; then
    echo "The root is kept: $root"
  elif [ -d "$root" ]; then
    # Only after every mount inside it is gone: never remove through a mount.
    if ! grep -q " $root/" /proc/mounts; then
      rm -rf "$work/root"
      [ "$logs" = "$work/logs" ] || rmdir "$work" 2>/dev/null || true
    else
      echo "debian13-check.sh: mounts remain under $root; not removed" >&2
    fi
  fi
  echo "Logs: $logs"
  exit "$status"
}
trap cleanup EXIT
trap 'end_root_processes; exit 130' INT TERM

started=$(date +%s)
step() {
  echo "[$(($(date +%s) - started)) s] $*"
}

step "debootstrap trixie from $mirror into $root"
debootstrap --variant=minbase --include=sudo,git,ca-certificates,locales trixie "$root" \
  "$mirror" > "$logs/debootstrap.log" 2>&1 ||
  { tail -20 "$logs/debootstrap.log" >&2; exit 1; }

# A fresh machine's sources: the release, its updates and its security updates.
security=${mirror%/debian}/debian-security
[ "$mirror" != "${mirror%/debian}" ] || security=http://deb.debian.org/debian-security
rm -f "$root/etc/apt/sources.list"
cat > "$root/etc/apt/sources.list.d/debian.sources" <<SOURCES
Types: deb
URIs: $mirror
Suites: trixie trixie-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: $security
Suites: trixie-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
cp /etc/resolv.conf /etc/hosts "$root/etc/"
cp /etc/hostname "$root/etc/hostname" 2>/dev/null || true
# No daemon of an installed package starts in the root (there is no init in it).
printf '#!/bin/sh\nexit 101\n' > "$root/usr/sbin/policy-rc.d"
chmod 0755 "$root/usr/sbin/policy-rc.d"

mount_in() {
  local type=$1 target=$root$2
  shift 2
  mkdir -p "$target"
  mount -t "$type" "$@" "$type" "$target"
  mounted+=("$target")
}
mount_in proc /proc
mount_in sysfs /sys -o ro
mount_in devpts /dev/pts -o newinstance,ptmxmode=0666,mode=0620,gid=5
mount_in tmpfs /dev/shm -o mode=1777
rm -f "$root/dev/ptmx"
ln -s pts/ptmx "$root/dev/ptmx"

in_root() {
  local as=$1
  shift
  local run=(chroot "$root")
  [ -z "$cpus" ] || run=(taskset -c "0-$((cpus - 1))" "${run[@]}")
  if [ "$as" = root ]; then
    "${run[@]}" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb LANG=C.UTF-8 \
      bash -c "cd /root/korvane || exit; $*"
  else
    "${run[@]}" env -i HOME=/home/builder USER=builder PATH=/usr/sbin:/usr/bin:/sbin:/bin \
      TERM=dumb LANG=C.UTF-8 \
      runuser -u builder -- bash -c "cd ~/korvane || exit; $*"
  fi
}

# ./run.sh ends in the program's window: it counts as run once the program has kept running
# for a few seconds (offscreen: there is no display in the root).
run_sh='QT_QPA_PLATFORM=offscreen ./run.sh & pid=$!
up=0
while kill -0 $pid 2>/dev/null; do
  case $(readlink /proc/$pid/exe) in */build/app/korvane) up=$((up + 1)) ;; esac
  [ $up -lt 10 ] || { kill $pid; wait $pid; exit 0; }
  sleep 0.5
done
wait $pid'

# As the package's test asks: no tag at all, informational and pedantic ones included.
lintian='tags=$(lintian --display-info --pedantic --tag-display-limit=0 ./build/korvane_*.deb)
printf "%s\n" "$tags"; ! grep -E -q "^[EWIPX]: " <<< "$tags"'

failed=()
check() {
  local name=$1 as=$2
  shift 2
  step "$name (as $as)"
  # In the background, so that a signal ends the run at once (a trap waits for the foreground).
  in_root "$as" "$@" > "$logs/$name.log" 2>&1 &
  if wait $!; then
    step "$name: passed"
  else
    step "$name: FAILED (log: $logs/$name.log)"
    tail -40 "$logs/$name.log" | sed 's/^/    /'
    failed+=("$name")
    return 1
  fi
}

if [ "$only" != root ]; then
  chroot "$root" useradd --create-home --shell /bin/bash builder
  echo 'builder ALL=(ALL) NOPASSWD: ALL' > "$root/etc/sudoers.d/builder"
  chmod 0440 "$root/etc/sudoers.d/builder"
  git clone --quiet --no-hardlinks "$repo" "$root/home/builder/korvane"
  chroot "$root" chown -R builder:builder /home/builder/korvane
  if check run-user user "$run_sh"; then
    check test-user user "KORVANE_WERROR=$werror ./test.sh" || true
    if [ -f "$root/home/builder/korvane/build/app/korvane" ] &&
       check package-user user '(cd build && cpack -G DEB)'; then
      check install-user user 'sudo apt-get install -y ./build/korvane_*_amd64.deb' || true
      check lintian-user user "$lintian" || true
    fi
  fi
fi

if [ "$only" != user ]; then
  git clone --quiet --no-hardlinks "$repo" "$root/root/korvane"
  # After the user's run, the set-up must find every package present and install nothing.
  check test-root root "KORVANE_WERROR=$werror ./test.sh" || true
  if [ "$only" != root ] && grep -q '^Installing:' "$logs/test-root.log"; then
    step "second set-up installed again: $(grep '^Installing:' "$logs/test-root.log")"
    failed+=(second-setup)
  fi
  if [ -f "$root/root/korvane/build/app/korvane" ]; then
    check package-root root '(cd build && cpack -G DEB)' && check lintian-root root "$lintian" ||
      true
  fi
  [ ! -e "$root/etc/cups/lpoptions" ] || { step "/etc/cups/lpoptions appeared"; failed+=(lpoptions); }
fi

step "done"
if [ "${#failed[@]}" -gt 0 ]; then
  echo "Failed: ${failed[*]}"
  exit 1
fi
echo "Debian 13: everything passed"
