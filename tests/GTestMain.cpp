#include <gtest/gtest.h>

// GoogleTest's own main, but a run in which a test skipped itself and none
// failed ends with exit code 77, which ctest shows as skipped: a whole
// executable that could not decide one of its checks must not show as passed.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    if (failed == 0 && ::testing::UnitTest::GetInstance()->skipped_test_count() > 0)
        return 77;
    return failed;
}
