#!/usr/bin/env bash
# Builds the benchmarks in build-bench/ and runs them; the program's start-up is measured under
# a private Xvfb. Arguments go to Google Benchmark (--benchmark_filter=Protractor ...).
set -euo pipefail
cd "$(dirname "$0")/.."

log=build-bench/build.log
echo "Building in build-bench/ (log: $log)"
mkdir -p build-bench
if ! cmake -S . -B build-bench -DKORVANE_BENCHMARKS=ON -DBUILD_TESTING=OFF > "$log" 2>&1 ||
   ! cmake --build build-bench -j"$(nproc)" --target korvane_bench >> "$log" 2>&1; then
  grep -E -A3 'error|Error' "$log" | head -40
  echo "The build failed; see $log." >&2
  exit 1
fi

xvfb_pid=
work=$(mktemp -d)
cleanup() {
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(head -n1 "$work/display")"
else
  echo "Xvfb is not installed: the start-up benchmark is skipped." >&2
  unset DISPLAY
fi

build-bench/bench/korvane_bench --benchmark_counters_tabular=true "$@"
