#pragma once

// How a test executable ends, as ctest reads it (SKIP_RETURN_CODE 77): 0 when
// every case passed, 77 when a case skipped itself because it could not decide
// what it checks and none failed, and 1 on any failure. A failure never ends
// with its count: 77 failures would read as a skip, and 256 as a pass.
namespace velor_test {

inline constexpr int SkipExitCode = 77;

inline int ExitCode(bool failed, bool skipped)
{
    if (failed)
        return 1;
    return skipped ? SkipExitCode : 0;
}

} // namespace velor_test
