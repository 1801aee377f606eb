#include "support/ExitCode.h"

#include <gtest/gtest.h>

#include <cstdio>

// GoogleTest's own main, but a run in which a test skipped itself and none
// failed ends with exit code 77, which ctest shows as skipped: a whole
// executable that could not decide one of its checks must not show as passed.
// A run that ran no test fails too: a split case runs through a filter, and
// one that names no test that runs (misspelt, or disabled), like a misspelt
// flag that only makes GoogleTest print its help, would pass having checked
// nothing. Only listing the tests runs none on purpose.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const bool failed = RUN_ALL_TESTS() != 0;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    const bool ranNone = !GTEST_FLAG_GET(list_tests) && unit.test_to_run_count() == 0;
    if (ranNone)
        std::fprintf(stderr, "no test ran (filter: %s)\n", GTEST_FLAG_GET(filter).c_str());
    return velor_test::ExitCode(failed || ranNone, unit.skipped_test_count() > 0);
}
