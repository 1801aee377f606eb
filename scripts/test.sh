#!/usr/bin/env bash
# Sets up, builds both editions and runs every test: once in a GCC Release
# build and once in a clang build under AddressSanitizer and
# UndefinedBehaviorSanitizer, both with warnings as errors. Headless: the
# windows are tested offscreen, and under Xvfb where a real X server is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

for kind in release sanitize; do
  echo "== $kind build"
  bash scripts/build.sh "$kind"
  (cd "build/$kind" && ctest --output-on-failure -j "$(nproc)") | tee "build/$kind/ctest.log"
  # a check that no try could decide (the machine was too busy) skips itself
  # with exit code 77, and ctest lists it as not run; LastTest.log says "Test
  # Passed." of it as of a pass, but holds its reason in its output. A whole
  # executable's line names the case too.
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
  ' "build/$kind/ctest.log" "build/$kind/Testing/Temporary/LastTest.log"
done
echo "== fuzz (short runs)"
bash scripts/fuzz.sh 5
echo "== all tests passed"
