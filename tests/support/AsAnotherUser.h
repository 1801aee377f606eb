#pragma once

#include "support/TempWinDir.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// Runs a test step in a child process as an account for which file
// permissions hold: "nobody" when the tests run as root (as in CI), else the
// tester's own. The Windows directory is opened to that account. Failures of
// the step are the test's failures.
inline void AsAnotherUser(const TempWinDir& dir, const std::function<void()>& step)
{
    const std::string parent = dir.path().substr(0, dir.path().find_last_of('/'));
    chmod(parent.c_str(), 0711);
    chmod(dir.path().c_str(), 0777);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t Nobody = 65534;
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0))
            _exit(2);
        step();
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the step failed as another user";
    chmod(dir.path().c_str(), 0700);
}
