#include <gtest/gtest.h>

#include <string>

// Every kind of name that --gtest_list_tests prints, and disabled tests that
// no run without --gtest_also_run_disabled_tests runs.

TEST(Plain, Runs) {}
TEST(Plain, Skips) { GTEST_SKIP() << "gtest reason"; }
TEST(Plain, DISABLED_Off) { FAIL() << "a disabled test ran"; }
TEST(DISABLED_Off, Runs) { FAIL() << "a test of a disabled suite ran"; }

// listed as "  Runs/0  # GetParam() = ...": the parameters' text, "[" and
// then ";", would split and join the lines as items of a CMake list
class Param : public ::testing::TestWithParam<std::string> {};
TEST_P(Param, Runs) { EXPECT_FALSE(GetParam().empty()); }
TEST_P(Param, DISABLED_Off) { FAIL() << "a disabled parameterised test ran"; }
INSTANTIATE_TEST_SUITE_P(Rows, Param, ::testing::Values("[c", "a;b"));

// listed as "Typed/0.  # TypeParam = int"
template <typename T> class Typed : public ::testing::Test {};
using TypedTypes = ::testing::Types<int, char>;
TYPED_TEST_SUITE(Typed, TypedTypes);
TYPED_TEST(Typed, Runs) {}
