#!/usr/bin/env bash
# The folders depend on one another in one direction only:
#   text, platform  <-  config, link, controls  <-  ui
# so that the logic and its dialogs never reach up into the main window.
# Prints every include that runs against that direction and fails if any does.
set -uo pipefail
src=${1:?usage: one_way.sh <src folder>}
status=0

forbid() { # forbid <folder> <included folder>...
  local folder=$1; shift
  for up in "$@"; do
    if hits=$(grep -rn --include='*.h' --include='*.cpp' "#include \"$up/" "$src/$folder"); then
      echo "$folder must not include $up/:"
      echo "$hits"
      status=1
    fi
  done
}

forbid text     platform config link controls ui
forbid platform config link controls ui
forbid config   link controls ui
forbid link     controls ui
[ -d "$src/controls" ] && forbid controls config link ui
exit $status
