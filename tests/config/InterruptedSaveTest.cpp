#include "ConfigFixtures.h"
#include "FileSizeLimit.h"

#include "config/ConfigFile.h"
#include "config/Users.h"
#include "platform/SafeFile.h"
#include "support/TempWinDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using fixture::Fixed;

namespace {

// The files of a folder other than the one named: the temporary files a save
// left behind.
std::vector<std::string> Leftovers(const std::string& dir, const std::string& keep)
{
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            if (name != "." && name != ".." && name != keep)
                names.push_back(name);
        }
        closedir(d);
    }
    return names;
}

struct Saver {
    const char* name;
    const char* file;
    std::function<bool(const std::string&)> save;    // the save as the program does it
    std::function<bool(const std::string&)> isWhole; // a complete file of this kind
};

std::vector<Saver> Savers()
{
    return {
        {"configuration", "customer.vlr",
         [](const std::string& path) {
             const auto file = BuildCodedFile(fixture::Texts(), fixture::Record0(), Fixed, MakeRandomKey());
             return platform::ReplaceFile(path, file.data(), file.size());
         },
         [](const std::string& path) {
             return LoadConfigFile(path, true, fixture::Record0(), Fixed).result == LoadResult::Loaded;
         }},
        {"users", "q_link.use",
         [](const std::string& path) {
             ResetUserTable(0x1234, {"pelto", "wuzy"});
             return SaveUsersFile(path, Fixed);
         },
         [](const std::string& path) { return LoadUsersFile(path, Fixed); }},
    };
}

const std::string OldBytes = "the old file, which must survive " + std::string(5000, '#');

} // namespace

TEST(InterruptedSave, AFailedWriteLeavesTheOldFile)
{
    for (const Saver& s : Savers()) {
        TempWinDir dir;
        const auto path = dir.file(s.file);
        TempWinDir::write(path, OldBytes);
        {
            FileSizeLimit full(1000);
            EXPECT_FALSE(s.save(path)) << s.name;
        }
        EXPECT_EQ(TempWinDir::read(path), OldBytes) << s.name;
        EXPECT_EQ(Leftovers(dir.path(), s.file), std::vector<std::string>{}) << s.name;
        EXPECT_TRUE(s.save(path)) << s.name << " saves again once there is room";
    }
}

// A save killed at any moment leaves either the old file or the whole new one.
// The child is killed as soon as its temporary file shows, until that has
// happened a few times before the rename. SIGTERM and SIGINT leave no
// temporary file behind; what SIGKILL leaves is cleared at the next start.
TEST(InterruptedSave, AKilledSaveLeavesTheOldFileAndNoTemporary)
{
    for (const int signal : {SIGTERM, SIGINT, SIGKILL})
        for (const Saver& s : Savers()) {
            const std::string name = std::string(s.name) + ", " + strsignal(signal);
            TempWinDir dir;
            const auto path = dir.file(s.file);
            int killedMidSave = 0;
            for (int attempt = 0; attempt < 500 && killedMidSave < 3; ++attempt) {
                platform::RemoveStaleTemporaries(path);
                ASSERT_EQ(Leftovers(dir.path(), s.file), std::vector<std::string>{}) << name;
                TempWinDir::write(path, OldBytes);

                const pid_t child = fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    std::signal(SIGTERM, SIG_DFL); // as in the program, whatever started the test
                    std::signal(SIGINT, SIG_DFL);
                    _exit(s.save(path) ? 0 : 1);
                }

                bool sawTemporary = false, exited = false;
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                while (std::chrono::steady_clock::now() < until) {
                    if (waitpid(child, nullptr, WNOHANG) == child) {
                        exited = true;
                        break;
                    }
                    if (!Leftovers(dir.path(), s.file).empty()) {
                        sawTemporary = true;
                        break;
                    }
                }
                if (!exited) {
                    kill(child, signal);
                    waitpid(child, nullptr, 0);
                }

                const std::string now = TempWinDir::read(path);
                if (now == OldBytes) {
                    killedMidSave += sawTemporary;
                } else {
                    ASSERT_TRUE(s.isWhole(path)) << name << ": a save left a broken file";
                }
                if (signal != SIGKILL) {
                    ASSERT_EQ(Leftovers(dir.path(), s.file), std::vector<std::string>{}) << name;
                }
            }
            EXPECT_EQ(killedMidSave, 3) << name << ": the kill never landed inside the save";
        }
}
