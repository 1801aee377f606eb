#include "platform/NamedMutex.h"
#include "support/TempWinDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

TEST(NamedMutex, SecondHolderIsRefusedUntilTheFirstLetsGo)
{
    TempWinDir dir;
    {
        platform::NamedMutex first("BRELO_q_link");
        ASSERT_TRUE(first.Acquired());
        platform::NamedMutex second("BRELO_q_link");
        EXPECT_FALSE(second.Acquired());
        EXPECT_EQ(second.Error(), 0) << "held by another is no failure";
    }
    platform::NamedMutex again("BRELO_q_link");
    EXPECT_TRUE(again.Acquired());
}

// A runtime folder that is a plain file: the lock cannot be made, which is not
// the same as another copy holding it.
TEST(NamedMutex, LockFileThatCannotBeMadeTellsWhereAndWhy)
{
    TempWinDir dir;
    const std::string notAFolder = dir.file("run");
    TempWinDir::write(notAFolder, "");
    setenv("XDG_RUNTIME_DIR", notAFolder.c_str(), 1);
    platform::NamedMutex guard("BRELO_q_link");
    EXPECT_FALSE(guard.Acquired());
    EXPECT_EQ(guard.Error(), ENOTDIR);
    EXPECT_EQ(guard.Path(), notAFolder + "/BRELO_q_link.lock");
}
