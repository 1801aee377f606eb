#include "peers/PtyLine.h"

#include "platform/LineSpeed.h"
#include "platform/WindowsDir.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace peers {

namespace {

// A write that makes no progress for this long finds nobody reading.
constexpr int StuckWriteMs = 10000;

// Port 3 gives "<Windows directory>/dosdevices/com3"; LinkComPort and UnlinkComPort both build the
// path here, so they always agree on the name.
std::string ComLinkPath(int port)
{
    return platform::WindowsDirectory() + "/dosdevices/com" + std::to_string(port);
}

} // namespace

PtyLine::PtyLine()
{
    // Applied by openpty itself, so the line is raw at 4800 from the first moment. CREAD enables
    // receiving and CLOCAL ignores modem control lines.
    termios raw{};
    cfmakeraw(&raw);
    cfsetispeed(&raw, B4800);
    cfsetospeed(&raw, B4800);
    raw.c_cflag |= CREAD | CLOCAL;
    char name[256] = {};
    if (openpty(&Master, &SlaveHeld, name, &raw, nullptr) != 0)
        throw std::runtime_error("no pseudo-terminal");
    Slave = name;
    // Write and Read rely on EAGAIN plus poll instead of blocking calls. CLOEXEC keeps processes
    // started from the tests from inheriting either end.
    fcntl(Master, F_SETFL, fcntl(Master, F_GETFL) | O_NONBLOCK);
    fcntl(Master, F_SETFD, FD_CLOEXEC);
    fcntl(SlaveHeld, F_SETFD, FD_CLOEXEC);
}

PtyLine::~PtyLine() { HangUp(); }

// Setting both descriptors to -1 makes a second call, and the destructor after an explicit
// hang-up, do nothing. Write, Read, Speed and Exclusive all see the line as closed.
void PtyLine::HangUp()
{
    if (Master >= 0)
        close(Master);
    if (SlaveHeld >= 0)
        close(SlaveHeld);
    Master = SlaveHeld = -1;
}

// Partial writes resume where they stopped. When the pty buffer is full (EAGAIN), poll waits up to
// StuckWriteMs for room, and a timeout gives false. The log gets an entry only when every byte
// went out, stamped with the time before the first write.
bool PtyLine::Write(const std::vector<std::uint8_t>& bytes)
{
    const auto began = std::chrono::steady_clock::now();
    std::size_t done = 0;
    while (done < bytes.size()) {
        if (Master < 0)
            return false;
        const ssize_t n = write(Master, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += std::size_t(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        pollfd p{Master, POLLOUT, 0};
        if (poll(&p, 1, StuckWriteMs) <= 0 || !(p.revents & POLLOUT))
            return false;
    }
    std::lock_guard lock(LogMutex);
    Log.push_back({bytes, began, std::chrono::steady_clock::now()});
    return true;
}

std::vector<PtyLine::Written> PtyLine::Writes() const
{
    std::lock_guard lock(LogMutex);
    return Log;
}

// The deadline is fixed once, and each poll waits only for what is left of it. A poll timeout or
// interruption loops back to the deadline check. Each read asks for at most the bytes still
// missing, so the result never exceeds count; on timeout or error it is whatever came.
std::vector<std::uint8_t> PtyLine::Read(std::size_t count, std::chrono::milliseconds timeout)
{
    std::vector<std::uint8_t> got;
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (got.size() < count && Master >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd p{Master, POLLIN, 0};
        if (poll(&p, 1, int(left.count())) <= 0)
            continue;
        std::uint8_t buf[4096];
        const ssize_t n = read(Master, buf, std::min(sizeof buf, count - got.size()));
        if (n > 0)
            got.insert(got.end(), buf, buf + n);
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            break;
    }
    return got;
}

// stopFd is in the same poll as the master, and any event on it, even an error, returns Stop
// before waiting bytes are read. A read of 0 bytes or a hard error also ends in Stop.
PtyLine::Heard PtyLine::Listen(int stopFd, int timeoutMs, std::vector<std::uint8_t>& bytes)
{
    for (;;) {
        pollfd p[2] = {{stopFd, POLLIN, 0}, {Master, POLLIN, 0}};
        const int r = poll(p, 2, timeoutMs);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 || p[0].revents)
            return Heard::Stop;
        if (r == 0)
            return Heard::Quiet;
        std::uint8_t buf[512];
        const ssize_t n = read(Master, buf, sizeof buf);
        if (n > 0) {
            bytes.assign(buf, buf + n);
            return Heard::Bytes;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        return Heard::Stop;
    }
}

std::uint32_t PtyLine::Speed() const
{
    return Master < 0 ? 0 : platform::LineSpeed(Master);
}

// Asked on the held slave descriptor because exclusive mode belongs to the terminal, not to one
// descriptor. False when hung up or the ioctl fails.
bool PtyLine::Exclusive() const
{
    int exclusive = 0;
    return SlaveHeld >= 0 && ioctl(SlaveHeld, TIOCGEXCL, &exclusive) == 0 && exclusive != 0;
}

// Each wake recomputes the remaining time, so an interruption (EINTR) just resumes the wait. A
// time already past returns true at once without looking at stopFd.
bool PauseUntil(std::chrono::steady_clock::time_point when, int stopFd)
{
    for (;;) {
        const auto left = when - std::chrono::steady_clock::now();
        if (left.count() <= 0)
            return true;
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
        const timespec ts{time_t(ns / 1'000'000'000), long(ns % 1'000'000'000)};
        pollfd p{stopFd, POLLIN, 0};
        const int r = ppoll(&p, 1, &ts, nullptr);
        if (r > 0)
            return false;
        if (r < 0 && errno != EINTR)
            return false;
    }
}

// Slots count from start. At 4800 bps (2083333 ns a byte), 5 ms in gives 5/2.083 = 2 full slots,
// so due = 3 and bytes 0..2 go out together. A late thread thus catches up in one write instead of
// stretching the reply. It then sleeps until the next slot begins. Each chunk is its own log
// entry.
bool WritePaced(PtyLine& line, const std::vector<std::uint8_t>& bytes, std::chrono::nanoseconds byteTime,
                int stopFd)
{
    if (byteTime.count() == 0)
        return line.Write(bytes);
    const auto start = std::chrono::steady_clock::now();
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // every byte whose slot has begun goes out now
        const auto due = std::min(bytes.size(), std::size_t((std::chrono::steady_clock::now() - start) / byteTime) + 1);
        if (!line.Write({bytes.begin() + std::ptrdiff_t(sent), bytes.begin() + std::ptrdiff_t(due)}))
            return false;
        sent = due;
        if (sent < bytes.size() && !PauseUntil(start + byteTime * std::int64_t(sent), stopFd))
            return false;
    }
    return true;
}

// Ten bits a byte, in nanoseconds: 10'000'000'000 / 4800 = 2083333 ns.
std::chrono::nanoseconds ByteTimeAt(int bitsPerSecond)
{
    if (bitsPerSecond <= 0)
        return std::chrono::nanoseconds(0);
    return std::chrono::nanoseconds(10'000'000'000LL / bitsPerSecond);
}

// lstat looks at the link itself and stat follows it, so only a link whose target is gone is
// removed. A regular file, a directory or a live link leaves everything as it was and gives false.
bool LinkComPort(int port, const std::string& target)
{
    const std::string link = ComLinkPath(port);
    if (!platform::MakeDirectories(platform::WindowsDirectory() + "/dosdevices"))
        return false;
    struct stat st {};
    if (lstat(link.c_str(), &st) == 0) {
        const bool dangling = S_ISLNK(st.st_mode) && stat(link.c_str(), &st) != 0;
        if (!dangling || unlink(link.c_str()) != 0)
            return false;
    }
    return symlink(target.c_str(), link.c_str()) == 0;
}

void UnlinkComPort(int port, const std::string& target)
{
    const std::string link = ComLinkPath(port);
    char buf[4096];
    const ssize_t n = readlink(link.c_str(), buf, sizeof buf);
    if (n > 0 && std::string(buf, std::size_t(n)) == target)
        unlink(link.c_str());
}

// The pump runs before each look, and the condition is checked once more after the deadline has
// passed, so even a zero timeout looks once. Between looks it sleeps 1 ms.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               const std::function<void()>& pump)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (pump)
            pump();
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace peers
