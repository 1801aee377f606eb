/*
 * Reads a regular file whole into a string or a byte vector through one template, and stamps files
 * with device, inode, size and change times from stat. The file is opened, checked with fstat to
 * be regular and within limit, and stamped from that same fstat. It is then read to end of file,
 * and a Descriptor closes it on every return.
 */
#include "platform/ReadFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

FileStamp StampOfStat(const struct stat& st)
{
    // Times in nanoseconds since the epoch: 2 s and 5 ns give 2000000005.
    const auto ns = [](const timespec& t) { return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return {std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), std::uint64_t(st.st_size), ns(st.st_ctim),
            ns(st.st_mtim)};
}

template <class Bytes>
FileRead ReadInto(const std::string& path, Bytes& bytes, std::size_t limit, FileStamp* stamp)
{
    bytes.clear();
    const Descriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return errno == ENOENT ? FileRead::Missing : FileRead::Unreadable;
    struct stat st {};
    if (fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return FileRead::Unreadable;
    // Checked here before reading and again as bytes arrive, since the file may grow meanwhile.
    if (std::size_t(st.st_size) > limit)
        return FileRead::TooLarge;
    if (stamp)
        *stamp = StampOfStat(st);

    // The size is a hint: read on to the end, also when the file grew
    // meanwhile. The room left after it lets a settings file take a few more
    // keys without moving: on a large file that move is what costs.
    constexpr std::size_t Room = 64 * 1024;
    std::size_t got = 0;
    // A 1000-byte file gets a 66536-byte buffer; a full buffer grows by half plus 4096 bytes.
    bytes.resize(std::size_t(st.st_size) + Room);
    for (;;) {
        if (got == bytes.size())
            bytes.resize(got + got / 2 + 4096);
        const ssize_t n = read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        // A failed read or an overrun of limit leaves bytes empty, never partial.
        if (n < 0) {
            bytes.clear();
            return FileRead::Unreadable;
        }
        if (n == 0)
            break;
        got += std::size_t(n);
        if (got > limit) {
            bytes.clear();
            return FileRead::TooLarge;
        }
    }
    // Trims the spare room, so bytes holds exactly what was read.
    bytes.resize(got);
    return FileRead::Read;
}

} // namespace

FileStamp StampOf(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? StampOfStat(st) : FileStamp{};
}

FileRead ReadRegularFile(const std::string& path, std::string& bytes, std::size_t limit, FileStamp* stamp)
{
    return ReadInto(path, bytes, limit, stamp);
}

FileRead ReadRegularFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t limit)
{
    return ReadInto(path, bytes, limit, nullptr);
}

} // namespace platform
