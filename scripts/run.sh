#!/usr/bin/env bash
# Sets up, builds and starts the programmer: the Slovak edition q_linksk, or
# with "en" the English edition q_link. It opens a window, so it needs a display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh release
program=q_linksk
[ "${1:-sk}" = "en" ] && program=q_link
exec "build/release/src/$program"
