#!/usr/bin/env bash
# Installs what is missing, builds korvane and korvane-export, and starts korvane.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh run
exec build/app/korvane "$@"
