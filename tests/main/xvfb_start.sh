#!/usr/bin/env bash
# Starts each edition in a real X window under Xvfb and checks that its window
# carries the caption of its own edition.
set -euo pipefail
sk=$1
en=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" # the log-in keeps its users file in the start folder
export VELOR_WINDIR=$work/windows XDG_RUNTIME_DIR=$work/run VELOR_MESSAGE_LOG=$work/boxes.log
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

shows_window() {
  local program=$1 caption=$2
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    "$1" & pid=$!
    for _ in $(seq 300); do
      if xwininfo -root -tree | grep -qF "$2"; then found=1; break; fi
      sleep 0.1
    done
    kill $pid; wait $pid 2>/dev/null || true
    [ "${found:-}" = 1 ]' _ "$program" "$caption"
}

# A second try, since two X servers started at the same moment by parallel
# test runs may pick the same display.
check() {
  shows_window "$1" "$2" || shows_window "$1" "$2" \
    || { echo "no window captioned '$2' from $1"; exit 1; }
  echo "$1: window '$2'"
}

check "$sk" "VELOR  =Verzia  13.2= :"
check "$en" "VELOR  =Version  13.2= :"
