#!/usr/bin/env bash
# Starts each edition in a real X window under Xvfb and checks that its window
# carries the caption of its own edition.
set -euo pipefail
sk=$1
en=$2
work=$(mktemp -d)
cd "$work" # the log-in keeps its users file in the start folder
export VELOR_WINDIR=$work/windows XDG_RUNTIME_DIR=$work/run VELOR_MESSAGE_LOG=$work/boxes.log
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

# One X server for both editions. It picks a display no other server holds
# and names it once it takes connections, so parallel test runs, or a server
# of an earlier run still on its way out, never share one with it. It must not
# reset when its last client leaves, as an X server does by default: a program
# or a look for its window that connects meanwhile would be turned away.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$work"' EXIT
while [ ! -s "$work/display" ] && kill -0 $server 2>/dev/null; do sleep 0.1; done
if [ ! -s "$work/display" ]; then
  cat "$work/xvfb.log"
  echo "no X server could be started: nothing to check the windows on"
  exit 77
fi
export DISPLAY=:$(cat "$work/display")

# Looks for the window while the program runs; a program that has not shown
# it within two minutes is taken as hung.
shows_window() {
  local program=$1 caption=$2 found=
  "$program" & local pid=$!
  local until=$((SECONDS + 120))
  while kill -0 $pid 2>/dev/null && [ $SECONDS -lt $until ]; do
    if xwininfo -root -tree | grep -qF "$caption"; then found=1; break; fi
    sleep 0.1
  done
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  [ -n "$found" ] || { echo "no window captioned '$caption' from $program"; exit 1; }
  echo "$program: window '$caption'"
}

shows_window "$sk" "VELOR  =Verzia  13.2= :"
shows_window "$en" "VELOR  =Version  13.2= :"
