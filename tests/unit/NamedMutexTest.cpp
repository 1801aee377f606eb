#include "platform/NamedMutex.h"
#include "support/TempWinDir.h"

#include <gtest/gtest.h>

TEST(NamedMutex, SecondHolderIsRefusedUntilTheFirstLetsGo)
{
    TempWinDir dir;
    {
        platform::NamedMutex first("BRELO_q_link");
        ASSERT_TRUE(first.Acquired());
        platform::NamedMutex second("BRELO_q_link");
        EXPECT_FALSE(second.Acquired());
    }
    platform::NamedMutex again("BRELO_q_link");
    EXPECT_TRUE(again.Acquired());
}
