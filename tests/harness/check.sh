#!/usr/bin/env bash
# The tests' own harness keeps its word, on the throwaway executables of
# throwaway/ registered through the real velor_test() in a build folder of
# their own:
#   - a Qt Test executable with 77 failures, as many as the skip code, and a
#     case that skipped itself fails, and scripts/skips.sh gives no reason for
#     it as for a skip;
#   - a split GoogleTest executable registers exactly the tests that its whole
#     run runs, so no disabled one and every parameterised and typed one, and
#     each passes but the one that skips itself, whose reason is printed;
#   - a filter that names no test that runs fails.
# Prints what differs and fails if anything does.
set -uo pipefail
usage="usage: check.sh <build folder> <C++ compiler>"
build=${1:?$usage}
compiler=${2:?$usage}
here=$(cd "$(dirname "$0")" && pwd)

if ! out=$( (cmake -S "$here/throwaway" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" &&
             cmake --build "$build") 2>&1); then
  echo "$out"
  exit 1
fi
cd "$build" || exit 1
ctest -j "$(nproc)" > ctest.log 2>&1
ctest_status=$?
status=0

differs() { # differs <what> <expected> <actual>
  if [ "$2" != "$3" ]; then
    printf '%s\nexpected:\n%s\nactual:\n%s\n\n' "$1" "$2" "$3"
    status=1
  fi
}

differs "tests that did not pass:" \
  "gtest_cases_sk:Plain.Skips (Skipped)
qt_failures_sk (Failed)" \
  "$(sed -n 's/^\t *[0-9]* - //p' ctest.log | sort)"
if [ $ctest_status -eq 0 ]; then
  echo "ctest ended with 0 after a failing test"
  status=1
fi
differs "reasons of skipped tests:" \
  "skipped, could not decide: gtest_cases_sk:Plain.Skips: gtest reason" \
  "$(bash "$here/../../scripts/skips.sh" .)"
differs "tests that the split executable runs, and its registered cases:" \
  "$(./gtest_cases_sk | sed -n 's/^\[ RUN      \] //p' | sort)" \
  "$(ctest -N | sed -n 's/^ *Test *#[0-9]*: gtest_cases_sk://p' | sort)"
if ./gtest_cases_sk --gtest_filter=Plain.DISABLED_Off > /dev/null 2>&1; then
  echo "a filter naming only a disabled test passed"
  status=1
fi
exit $status
