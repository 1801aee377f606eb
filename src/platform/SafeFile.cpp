#include "platform/SafeFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr char TemporaryMark[] = ".velor-";
constexpr std::size_t TemporaryTail = 6;

std::string FolderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The file a chain of symbolic links ends at (which need not exist yet).
std::string FollowLinks(std::string path)
{
    for (int hop = 0; hop < 40; ++hop) {
        char target[PATH_MAX];
        const ssize_t n = readlink(path.c_str(), target, sizeof target);
        if (n <= 0 || std::size_t(n) == sizeof target)
            return path;
        const std::string to(target, std::size_t(n));
        path = to[0] == '/' ? to : FolderOf(path) + "/" + to;
    }
    return path;
}

std::string TemporaryName(const std::string& path)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 random{std::random_device{}()};
    std::string name = path + TemporaryMark;
    for (std::size_t i = 0; i < TemporaryTail; ++i)
        name += Letters[random() % (sizeof Letters - 1)];
    return name;
}

bool Sync(int fd)
{
    while (fsync(fd) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

// The rename is durable only once the folder that holds the name is on disk.
// It has happened by then, so a failure here cannot be undone and is not
// reported; filesystems that cannot sync a folder say EINVAL.
void SyncFolder(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    Sync(fd);
    close(fd);
}

// While a save runs, SIGTERM and SIGINT (where they would end the program)
// first remove its temporary file. The name is armed before the file is
// created, so no moment is left uncovered; should the signal come before the
// file exists, the name is ours alone to remove. Only what is
// async-signal-safe runs in the handler.
char ArmedTemporary[PATH_MAX];
std::atomic<bool> Armed{false};
constexpr int EndingSignals[] = {SIGTERM, SIGINT};

extern "C" void RemoveTemporaryAndEnd(int signal)
{
    if (Armed.load())
        unlink(ArmedTemporary);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

class TemporaryGuard {
public:
    TemporaryGuard()
    {
        for (std::size_t i = 0; i < std::size(EndingSignals); ++i) {
            struct sigaction now {};
            if (sigaction(EndingSignals[i], nullptr, &now) != 0 || (now.sa_flags & SA_SIGINFO)
                || now.sa_handler != SIG_DFL)
                continue; // ignored, or handled by someone who ends the program in order
            struct sigaction ours {};
            ours.sa_handler = RemoveTemporaryAndEnd;
            sigemptyset(&ours.sa_mask);
            installed_[i] = sigaction(EndingSignals[i], &ours, nullptr) == 0;
        }
    }
    ~TemporaryGuard()
    {
        Disarm();
        for (std::size_t i = 0; i < std::size(EndingSignals); ++i)
            if (installed_[i])
                std::signal(EndingSignals[i], SIG_DFL);
    }
    TemporaryGuard(const TemporaryGuard&) = delete;
    TemporaryGuard& operator=(const TemporaryGuard&) = delete;

    // False for a name too long to keep, which no file can have anyway.
    bool Arm(const std::string& temporary)
    {
        Disarm();
        if (temporary.size() >= sizeof ArmedTemporary)
            return false;
        std::memcpy(ArmedTemporary, temporary.c_str(), temporary.size() + 1);
        Armed = true;
        return true;
    }
    void Disarm() { Armed = false; }

private:
    bool installed_[std::size(EndingSignals)] = {};
};

// A new temporary file beside path: created with the mode a new file gets,
// then given the old file's mode and owner.
int CreateTemporary(const std::string& path, const struct stat* old, NewFile newFile,
                    TemporaryGuard& guard, std::string& temporary)
{
    const mode_t mode = newFile == NewFile::Private ? 0600 : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = TemporaryName(path);
        if (!guard.Arm(temporary))
            return -1;
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            break;
        if (!old)
            return fd;
        // a file we may not give away stays ours; the mode is kept all the same
        if (old->st_uid != geteuid() || old->st_gid != getegid())
            (void)!fchown(fd, old->st_uid, old->st_gid);
        if (fchmod(fd, old->st_mode & 07777) == 0)
            return fd;
        close(fd);
        unlink(temporary.c_str());
        break;
    }
    guard.Disarm();
    return -1;
}

} // namespace

bool WriteAll(int fd, const void* data, std::size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = write(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

bool ReplaceFile(const std::string& path, const void* data, std::size_t size, NewFile newFile,
                 const std::function<bool(const std::string&)>& verify)
{
    const std::string target = FollowLinks(path);
    struct stat old {};
    const bool exists = lstat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return false;

    TemporaryGuard guard;
    std::string temporary;
    const int fd = CreateTemporary(target, exists ? &old : nullptr, newFile, guard, temporary);
    if (fd < 0)
        return false;
    bool ok = WriteAll(fd, data, size) && Sync(fd);
    ok = close(fd) == 0 && ok;
    ok = ok && (!verify || verify(temporary));
    ok = ok && rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        unlink(temporary.c_str());
        return false;
    }
    SyncFolder(FolderOf(target));
    return true;
}

void RemoveStaleTemporaries(const std::string& path)
{
    const std::string target = FollowLinks(path);
    const std::string folder = FolderOf(target);
    const std::string prefix = NameOf(target) + TemporaryMark;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + TemporaryTail || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string file = folder + "/" + name;
        struct stat st {};
        if (lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            unlink(file.c_str());
    }
    closedir(dir);
}

bool FileExists(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

} // namespace platform
