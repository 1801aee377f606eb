/*
 * Checks that VolumeSerial returns the same serial for a disk and for a path not yet made on it,
 * and none for a memory-backed filesystem. It also checks that a hook set through
 * SetVolumeSerialHook overrides WindowsVolumeSerial until an empty hook is set.
 */
#include "platform/VolumeSerial.h"
#include "support/TempWinDir.h"

#include <gtest/gtest.h>

#include <sys/statfs.h>
#include <unistd.h>

using namespace platform;

TEST(VolumeSerial, RealDisksHaveAStableSerialMemoryDisksNone)
{
    char cwd[4096];
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    struct statfs fs {};
    ASSERT_EQ(statfs(cwd, &fs), 0);
    const auto serial = VolumeSerial(cwd);
    // The filesystem type this test takes to mean memory, as its message says.
    if (fs.f_type == 0x01021994) {
        EXPECT_FALSE(serial) << "the build tree sits in memory";
    } else {
        ASSERT_TRUE(serial) << "the build tree sits on a disk";
        EXPECT_EQ(VolumeSerial(cwd), serial);
        // A path that does not exist yet still yields the serial of the disk under cwd.
        EXPECT_EQ(VolumeSerial(std::string(cwd) + "/not/made/yet"), serial) << "the disk it will be made on";
    }
    if (statfs("/dev/shm", &fs) == 0 && fs.f_type == 0x01021994) {
        EXPECT_FALSE(VolumeSerial("/dev/shm"));
    }
}

TEST(VolumeSerial, TheHookPlaysAnotherPc)
{
    TempWinDir dir;
    const auto own = WindowsVolumeSerial();
    SetVolumeSerialHook([] { return std::optional<std::uint32_t>(0x12345678); });
    EXPECT_EQ(WindowsVolumeSerial(), 0x12345678u);
    SetVolumeSerialHook([] { return std::optional<std::uint32_t>(); });
    EXPECT_FALSE(WindowsVolumeSerial());
    // An empty hook restores the real lookup, which matches the serial of the temporary folder's
    // disk.
    SetVolumeSerialHook({});
    EXPECT_EQ(WindowsVolumeSerial(), own);
    EXPECT_EQ(own, VolumeSerial(dir.path()));
}
