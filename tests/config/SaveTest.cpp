// How a save treats the file it replaces and the disk under it: modes and
// owners, symbolic links, a write that a signal interrupts, the users file's
// check before it takes the old one's place, and the folder synced after the
// rename.
#include "ConfigFixtures.h"

#include "config/ConfigFile.h"
#include "config/Users.h"
#include "platform/IniFile.h"
#include "peers/PtyLine.h"
#include "platform/SafeFile.h"
#include "support/TempWinDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

using fixture::Fixed;

namespace {
// Whether a thread of this process is inside the given system call now.
bool InSystemCall(pid_t thread, long call)
{
    std::ifstream now("/proc/self/task/" + std::to_string(thread) + "/syscall");
    long running = -1;
    return now >> running && running == call;
}

// What another thread is about to do comes within a minute on a busy machine.
constexpr auto Patience = std::chrono::minutes(1);
} // namespace

// This program's fsync is the real one, watched on its way: a test may look at
// (or spoil, as a disk that does not keep what it was given) each descriptor
// just before it is synced.
namespace {
std::function<void(int fd)> BeforeSync;
}

extern "C" int fsync(int fd)
{
    using Real = int (*)(int);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fsync"));
    if (BeforeSync)
        BeforeSync(fd);
    return real(fd);
}

namespace {

struct stat StatOf(const std::string& path)
{
    struct stat st {};
    lstat(path.c_str(), &st);
    return st;
}

mode_t ModeOf(const std::string& path) { return StatOf(path).st_mode & 07777; }

class Umask {
public:
    explicit Umask(mode_t mask)
        : old_(umask(mask))
    {
    }
    ~Umask() { umask(old_); }

private:
    mode_t old_;
};

// The three kinds of file the program saves, each as the program saves it.
struct Kind {
    const char* name;
    const char* file;
    mode_t newMode; // before the umask
    std::function<bool(const std::string&)> save;
};

std::vector<Kind> Kinds()
{
    return {
        {"configuration", "customer.vlr", 0666,
         [](const std::string& path) {
             const auto file = BuildPlainFile(fixture::Texts());
             return platform::ReplaceFile(path, file.data(), file.size());
         }},
        {"users", "q_link.use", 0600,
         [](const std::string& path) {
             ResetUserTable(0x1234, {"pelto", "wuzy"});
             return SaveUsersFile(path, Fixed);
         }},
        {"settings", "q_link.ini", 0666,
         [](const std::string& path) {
             platform::IniFile(path).WriteString("Communication", "Switch", "+++");
             return true;
         }},
    };
}

} // namespace

TEST(Save, NewFilesHonourTheUmaskAndTheUsersFileIsTheOwnersAlone)
{
    for (const mode_t mask : {022, 077, 002, 0}) {
        Umask umask(mask);
        for (const Kind& k : Kinds()) {
            TempWinDir dir;
            const auto path = dir.file(k.file);
            ASSERT_TRUE(k.save(path)) << k.name;
            EXPECT_EQ(ModeOf(path), k.newMode & ~mask) << k.name << ", umask " << std::oct << mask;
        }
    }
}

TEST(Save, AnExistingFileKeepsItsModeAndOwner)
{
    for (const Kind& k : Kinds()) {
        TempWinDir dir;
        const auto path = dir.file(k.file);
        ASSERT_TRUE(k.save(path)) << k.name;
        chmod(path.c_str(), 0640);
        const bool root = geteuid() == 0;
        if (root) {
            ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
        }
        ASSERT_TRUE(k.save(path)) << k.name;
        EXPECT_EQ(ModeOf(path), 0640u) << k.name;
        if (root) {
            EXPECT_EQ(StatOf(path).st_uid, 65534u) << k.name;
            EXPECT_EQ(StatOf(path).st_gid, 65534u) << k.name;
        }
    }
}

// The link stays a link and its target takes the new bytes: relative and
// absolute links, a link to a link, and a link whose target is still missing.
TEST(Save, ASymlinkedFileIsWrittenThroughItsLink)
{
    for (const Kind& k : Kinds()) {
        TempWinDir dir;
        mkdir(dir.file("real").c_str(), 0755);
        const auto target = dir.file("real/") + k.file;
        TempWinDir::write(target, "old");
        chmod(target.c_str(), 0640);
        const struct {
            std::string link;
            std::string to;
            std::string target;
        } links[] = {
            {dir.file(k.file), std::string("real/") + k.file, target},
            {dir.file("absolute"), target, target},
            {dir.file("chain"), k.file, target},
            {dir.file("dangling"), "real/new", dir.file("real/new")},
        };
        for (const auto& l : links) {
            ASSERT_EQ(symlink(l.to.c_str(), l.link.c_str()), 0);
            ASSERT_TRUE(k.save(l.link)) << k.name << " through " << l.link;
            EXPECT_TRUE(S_ISLNK(StatOf(l.link).st_mode)) << k.name << ": " << l.link << " is no link any more";
            char to[256] = {};
            EXPECT_EQ(std::string(to, std::size_t(readlink(l.link.c_str(), to, sizeof to))), l.to);
            EXPECT_TRUE(S_ISREG(StatOf(l.target).st_mode));
            EXPECT_NE(TempWinDir::read(l.target), "old") << k.name << " through " << l.link;
        }
        EXPECT_EQ(ModeOf(target), 0640u) << k.name;
    }
}

// A write that a signal interrupts before it wrote anything goes on: here a
// full pipe holds the write until a signal has come and a reader drains it.
// The signal comes once the write is held in the kernel, and the pipe drains
// only once the signal has broken that write off.
TEST(Save, AWriteInterruptedByASignalGoesOn)
{
    static std::atomic<bool> signalled;
    signalled = false;
    struct sigaction quiet {}, old {};
    quiet.sa_handler = [](int) { signalled = true; };
    sigemptyset(&quiet.sa_mask);
    quiet.sa_flags = 0; // no SA_RESTART: the write returns EINTR
    sigaction(SIGUSR1, &quiet, &old);

    int pipe[2];
    ASSERT_EQ(pipe2(pipe, O_NONBLOCK), 0);
    std::size_t filled = 0;
    const char chunk[4096] = {};
    for (ssize_t n; (n = write(pipe[1], chunk, sizeof chunk)) > 0;)
        filled += std::size_t(n);
    fcntl(pipe[1], F_SETFL, 0);
    fcntl(pipe[0], F_SETFL, 0);

    const pthread_t writer = pthread_self();
    const pid_t writerThread = gettid();
    bool heldInWrite = false, brokenOff = false;
    std::size_t drained = 0;
    std::thread reader([&] {
        heldInWrite = peers::WaitUntil([&] { return InSystemCall(writerThread, SYS_write); }, Patience);
        pthread_kill(writer, SIGUSR1);
        brokenOff = peers::WaitUntil([] { return signalled.load(); }, Patience);
        char buffer[4096];
        while (drained < filled + 1000) {
            const ssize_t n = read(pipe[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            drained += std::size_t(n);
        }
    });
    const std::string bytes(1000, 'x');
    EXPECT_TRUE(platform::WriteAll(pipe[1], bytes.data(), bytes.size()));
    close(pipe[1]); // a write that gave up leaves the reader at the pipe's end
    reader.join();
    EXPECT_TRUE(heldInWrite);
    EXPECT_TRUE(brokenOff);
    EXPECT_EQ(drained, filled + 1000);
    close(pipe[0]);
    sigaction(SIGUSR1, &old, nullptr);
}

// A users file that does not read back as written never takes the old one's
// place, so disk and memory keep agreeing: here the disk spoils one
// enciphered byte of the new file before it is synced.
TEST(Save, AUsersFileThatFailsItsCheckLeavesDiskAndMemoryEqual)
{
    TempWinDir dir;
    const auto path = dir.file("q_link.use");
    ResetUserTable(0x1234, {"pelto", "wuzy"});
    ASSERT_TRUE(SaveUsersFile(path, Fixed));
    const std::string before = TempWinDir::read(path);
    const auto table = UserTable;

    BeforeSync = [](int fd) {
        struct stat st {};
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
            return;
        const int rw = open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDWR);
        char byte = 0;
        if (pread(rw, &byte, 1, 100) == 1) {
            byte ^= 0x01;
            (void)!pwrite(rw, &byte, 1, 100);
        }
        close(rw);
    };
    const auto update = UpdateUserRecord(path, Fixed, 1, MakeField("nove"), MakeField("tip"));
    BeforeSync = {};

    EXPECT_EQ(update, UserUpdate::SaveFailed);
    EXPECT_EQ(TempWinDir::read(path), before);
    EXPECT_EQ(UserTable, table);
    ASSERT_TRUE(LoadUsersFile(path, Fixed));
    EXPECT_EQ(UserTable, table);
}

// The folder that holds the new name is synced, after the rename: a power cut
// right after the save cannot bring the old file back.
TEST(Save, TheFolderIsSyncedAfterTheRename)
{
    for (const Kind& k : Kinds()) {
        TempWinDir dir;
        const auto path = dir.file(k.file);
        TempWinDir::write(path, "old");
        const struct stat folder = StatOf(dir.path());
        bool syncedWithTheNewFile = false;
        BeforeSync = [&](int fd) {
            struct stat st {};
            if (fstat(fd, &st) == 0 && st.st_ino == folder.st_ino && st.st_dev == folder.st_dev)
                syncedWithTheNewFile = TempWinDir::read(path) != "old";
        };
        EXPECT_TRUE(k.save(path)) << k.name;
        BeforeSync = {};
        EXPECT_TRUE(syncedWithTheNewFile) << k.name;
    }
}
