#!/usr/bin/env bash
# Prints the reason of every test that ctest showed as skipped in a build
# folder, from ctest's output saved as <build>/ctest.log and ctest's own
# Testing/Temporary/LastTest.log. A check that no try could decide (the
# machine was too busy) skips itself with exit code 77, and ctest lists it as
# not run; LastTest.log says "Test Passed." of it as of a pass, but holds its
# reason in its output. A whole executable's line names the case too.
set -euo pipefail
build=${1:?usage: skips.sh <build folder>}
awk '
  function report(c, why) { print "skipped, could not decide: " name (whole ? " " c : "") ": " why }
  FNR == NR { if (/^\t *[0-9]+ - .* \(Skipped\)$/) { sub(/^\t *[0-9]+ - /, ""); sub(/ \(Skipped\)$/, ""); skipped[$0] = 1 }; next }
  /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); grab = 0; next }
  !(name in skipped) { next }
  /^Command: / { whole = /^Command: "[^"]*"$/; next }
  /: Skipped$/ { grab = 1; reason = ""; next }
  /^\[  SKIPPED \] / { if (grab) report($4, reason); grab = 0; next }
  grab && NF { reason = reason (reason == "" ? "" : " ") $0; next }
  /^SKIP   : / { sub(/^SKIP   : /, ""); match($0, /^[^(]*\([^)]*\)/); report(substr($0, 1, RLENGTH), substr($0, RLENGTH + 2)) }
' "$build/ctest.log" "$build/Testing/Temporary/LastTest.log"
