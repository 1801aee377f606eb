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
  # the reason of each check that skipped itself, as it could not decide
  bash scripts/skips.sh "build/$kind"
done
echo "== fuzz (short runs)"
bash scripts/fuzz.sh 5
echo "== all tests passed"
