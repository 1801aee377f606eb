#include "link/qt/Comm32.h"

#include "link/ChunkReader.h"

#include "platform/ComPorts.h"
#include "platform/LineSpeed.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr auto WorkerStopLimit = std::chrono::milliseconds(10000);

// The four messages between the workers and the GUI thread.
constexpr auto WM_PORT_DATA = QEvent::Type(QEvent::User + 1);
constexpr auto WM_PORT_FAULT = QEvent::Type(QEvent::User + 2);
constexpr auto WM_PORT_READY = QEvent::Type(QEvent::User + 3);
constexpr auto WM_PORT_WRITTEN = QEvent::Type(QEvent::User + 4);

// Every report names the opening it belongs to, so that a late report of a
// closed opening cannot pass for one of the current opening.
class TPortEvent : public QEvent {
public:
    TPortEvent(Type type, int opening) : QEvent(type), Opening(opening) {}
    const int Opening;
};

// A received chunk with its reads; both belong to the event and die with it.
class TPortDataEvent : public TPortEvent {
public:
    TPortDataEvent(int opening, const std::uint8_t* data, std::size_t count, const LineReads& reads)
        : TPortEvent(WM_PORT_DATA, opening), Buffer(new std::uint8_t[count + 1]), Count(std::uint16_t(count)),
          Reads(reads)
    {
        std::memcpy(Buffer.get(), data, count);
        Buffer[count] = 0;
    }
    const std::unique_ptr<std::uint8_t[]> Buffer;
    const std::uint16_t Count;
    const LineReads Reads;
};

// The writer took a block from its queue and is about to write it.
class TPortWrittenEvent : public TPortEvent {
public:
    TPortWrittenEvent(int opening, std::uint64_t block, LineTime at)
        : TPortEvent(WM_PORT_WRITTEN, opening), Block(block), At(at)
    {
    }
    const std::uint64_t Block;
    const LineTime At;
};

class TPortReadyEvent : public TPortEvent {
public:
    TPortReadyEvent(int opening, bool writer) : TPortEvent(WM_PORT_READY, opening), Writer(writer) {}
    const bool Writer;
};

bool Signalled(int eventFd)
{
    pollfd p{eventFd, POLLIN, 0};
    return poll(&p, 1, 0) > 0;
}

} // namespace

// Receives the workers' reports on the GUI thread.
class TNotifyWindow : public QObject {
public:
    explicit TNotifyWindow(TComm32& owner) : Owner(owner) {}

protected:
    bool event(QEvent* e) override
    {
        switch (int(e->type())) {
        case WM_PORT_DATA: {
            auto* data = static_cast<TPortDataEvent*>(e);
            Owner.HandleData(data->Opening, data->Buffer.get(), data->Count, data->Reads);
            return true;
        }
        case WM_PORT_WRITTEN: {
            auto* written = static_cast<TPortWrittenEvent*>(e);
            Owner.HandleWritten(written->Opening, written->Block, written->At);
            return true;
        }
        case WM_PORT_FAULT:
            Owner.HandleFault(static_cast<TPortEvent*>(e)->Opening);
            return true;
        case WM_PORT_READY: {
            auto* ready = static_cast<TPortReadyEvent*>(e);
            Owner.HandleReady(ready->Opening, ready->Writer);
            return true;
        }
        default:
            return QObject::event(e);
        }
    }

private:
    TComm32& Owner;
};

// A block queued for the writer, with its number.
struct TBlock {
    std::uint64_t Number;
    std::vector<std::uint8_t> Bytes;
};

// What one opening shares with its two workers: the device, the close signal,
// the writer's queue and where reports go. The workers hold it too, so a worker
// that had to be abandoned never sees its descriptors closed under it.
struct TCommLine {
    int Fd = -1;
    int CloseFd = -1;  // eventfd, set once by ClosePort and never reset
    int WakeFd = -1;   // eventfd, counts blocks queued for the writer
    int Opening = 0;

    std::mutex Mutex;  // guards everything below
    std::condition_variable Ended;
    bool ReaderEnded = false;
    bool WriterEnded = false;
    std::deque<TBlock> Blocks;
    TNotifyWindow* Notify = nullptr; // cleared when a worker is abandoned

    std::thread Reader;
    std::thread Writer;

    ~TCommLine()
    {
        if (Fd >= 0) {
            // Exclusive mode would outlive us on a terminal that another
            // holder keeps open, and lock everybody but root out of it.
            ioctl(Fd, TIOCNXCL);
            close(Fd);
        }
        if (CloseFd >= 0)
            close(CloseFd);
        if (WakeFd >= 0)
            close(WakeFd);
    }

    void Post(QEvent* e)
    {
        std::lock_guard lock(Mutex);
        if (Notify)
            QCoreApplication::postEvent(Notify, e);
        else
            delete e;
    }
    void PostFault() { Post(new TPortEvent(WM_PORT_FAULT, Opening)); }
    void PostChunk(const std::uint8_t* data, std::size_t count, const LineReads& reads)
    {
        Post(new TPortDataEvent(Opening, data, count, reads));
    }

    void MarkEnded(bool& flag)
    {
        std::lock_guard lock(Mutex);
        flag = true;
        Ended.notify_all();
    }
};

namespace {

// The receive side: the port's own line under the chunk rule. It waits on
// the device and the close signal together, so an idle line never wakes it.
class TPortReceiveLine : public TReceiveLine {
public:
    explicit TPortReceiveLine(TCommLine& line) : Line(line) {}

    Clock::time_point Now() override { return Clock::now(); }

    TWait WaitForByte(std::optional<Clock::time_point> deadline) override
    {
        for (;;) {
            int wait = -1;
            if (deadline)
                wait = int(std::max<std::int64_t>(
                    0, std::chrono::ceil<std::chrono::milliseconds>(*deadline - Now()).count()));
            pollfd p[2] = {{Line.CloseFd, POLLIN, 0}, {Line.Fd, POLLIN, 0}};
            const int r = poll(p, 2, wait);
            if (r < 0 && errno == EINTR)
                continue;
            if (r < 0)
                return TWait::Failed;
            if (r == 0)
                return TWait::Silent;
            if (p[0].revents)
                return TWait::Closed;
            return p[1].revents & POLLIN ? TWait::Byte : TWait::Failed;
        }
    }

    std::ptrdiff_t Take(std::uint8_t* into, std::size_t room) override
    {
        for (;;) {
            const ssize_t n = read(Line.Fd, into, room);
            if (n > 0)
                return n;
            if (n < 0 && errno == EINTR)
                continue;
            return n < 0 && errno == EAGAIN ? 0 : -1;
        }
    }

private:
    TCommLine& Line;
};

// The receive thread: collects chunks and hands each to the GUI thread.
class TReadThread {
public:
    explicit TReadThread(std::shared_ptr<TCommLine> line) : Line(std::move(line)) {}

    void Execute()
    {
        RaisePriority();
        pthread_setname_np(pthread_self(), "comm-read");
        Line->Post(new TPortReadyEvent(Line->Opening, false));
        TPortReceiveLine receive(*Line);
        TChunkReader reader(receive, [this](const std::uint8_t* data, std::size_t count, const LineReads& reads) {
            Line->PostChunk(data, count, reads);
        });
        // the line is gone (hung up, device removed): what came has gone out
        // before the report
        if (reader.Run() == TChunkReader::TEnd::Failed)
            Line->PostFault();
        Line->MarkEnded(Line->ReaderEnded);
    }

private:
    // Characters must be collected promptly while the GUI is busy; where the
    // system does not allow it the thread runs at normal priority.
    static void RaisePriority()
    {
        const pid_t self = gettid();
        errno = 0;
        const int nice = getpriority(PRIO_PROCESS, id_t(self));
        if (errno == 0)
            setpriority(PRIO_PROCESS, id_t(self), nice - 1);
    }

    std::shared_ptr<TCommLine> Line;
};

// The transmit side: writes the queued blocks in order, each in full, and
// reports each as it begins to write it. There is no write time-out; the
// close signal ends a write at once.
class TWriteThread {
public:
    explicit TWriteThread(std::shared_ptr<TCommLine> line) : Line(std::move(line)) {}

    void Execute()
    {
        pthread_setname_np(pthread_self(), "comm-write");
        Line->Post(new TPortReadyEvent(Line->Opening, true));
        Run();
        std::lock_guard lock(Line->Mutex);
        Line->Blocks.clear();
        Line->WriterEnded = true;
        Line->Ended.notify_all();
    }

private:
    void Run()
    {
        for (;;) {
            TBlock block{};
            bool taken = false;
            {
                std::lock_guard lock(Line->Mutex);
                if (!Line->Blocks.empty()) {
                    block = std::move(Line->Blocks.front());
                    Line->Blocks.pop_front();
                    taken = true;
                }
            }
            if (Signalled(Line->CloseFd))
                return;
            if (taken) {
                // The report is posted before the block's first byte goes to
                // the line, so it reaches the GUI thread before the delivery
                // of anything the line carried after the write began: the
                // reader posts a chunk only after it took those bytes, and
                // Qt keeps the events posted to one receiver in order.
                Line->Post(new TPortWrittenEvent(Line->Opening, block.Number, LineClock::now()));
                if (!WriteAll(block.Bytes))
                    return;
            } else if (!WaitForBlock()) {
                return;
            }
        }
    }

    bool WaitForBlock()
    {
        if (!WaitFor(Line->WakeFd, POLLIN))
            return false;
        std::uint64_t count;
        if (read(Line->WakeFd, &count, sizeof count) < 0) {
            // nothing to take: another turn finds the queue as it is
        }
        return true;
    }

    bool WriteAll(const std::vector<std::uint8_t>& block)
    {
        std::size_t offset = 0;
        while (offset < block.size()) {
            const ssize_t n = write(Line->Fd, block.data() + offset, block.size() - offset);
            if (n > 0) {
                offset += std::size_t(n);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && errno == EAGAIN) {
                if (!WaitFor(Line->Fd, POLLOUT))
                    return false;
                continue;
            }
            Line->PostFault();
            return false;
        }
        return true;
    }

    // Waits for the close signal or for `events` on fd. False on the close
    // signal, and, with a report, when the line is gone.
    bool WaitFor(int fd, short events)
    {
        pollfd p[2] = {{Line->CloseFd, POLLIN, 0}, {fd, events, 0}};
        int r;
        while ((r = poll(p, 2, -1)) < 0 && errno == EINTR) {
        }
        if (r > 0 && p[0].revents)
            return false;
        if (r > 0 && (p[1].revents & events))
            return true;
        Line->PostFault();
        return false;
    }

    std::shared_ptr<TCommLine> Line;
};

// Raw, so that every byte passes as it is, with the four settings of the
// port on top of what the device holds. In-band flow control goes too: a
// terminal's XON and XOFF are data bytes on this line. Hardware flow control,
// the handshake lines and the rest stay as they are. Data bits, parity and
// stop bits a device refuses are left to it (a pseudo-terminal takes 8N1
// only); a speed it cannot take is refused, so that the line never runs at
// another speed than the one chosen. False then.
bool ApplyLineSettings(int fd, const TComm32& port)
{
    termios t{};
    if (tcgetattr(fd, &t) != 0)
        return false;
    t.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
    t.c_oflag &= ~OPOST;
    t.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cflag |= CREAD;
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;

    static constexpr tcflag_t sizes[] = {CS5, CS6, CS7, CS8};
    if (port.ByteSize >= 5 && port.ByteSize <= 8)
        t.c_cflag = (t.c_cflag & ~CSIZE) | sizes[port.ByteSize - 5];
    switch (port.Parity) {
    case 0: t.c_cflag &= ~(PARENB | PARODD); break;
    case 1: t.c_cflag |= PARENB | PARODD; break;
    case 2: t.c_cflag = (t.c_cflag | PARENB) & ~PARODD; break;
    default: break;
    }
    switch (port.StopBits) {
    case 0: t.c_cflag &= ~CSTOPB; break;
    case 2: t.c_cflag |= CSTOPB; break;
    default: break;
    }
    tcsetattr(fd, TCSANOW, &t);
    return platform::SetLineSpeed(fd, port.BaudRate);
}

// Opens the device for this program alone. The lock is what the free-port
// probe tests, and it holds for root too, whom exclusive mode does not stop.
int OpenDevice(const std::string& path)
{
    const int fd = platform::OpenLockedDevice(path);
    if (fd < 0)
        throw ECommsError("Error opening com port");
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) {
        close(fd);
        throw ECommsError("File handle is not a comm handle. ");
    }
    ioctl(fd, TIOCEXCL);
    return fd;
}

int NewEventFd() { return eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK); }

void Raise(int eventFd)
{
    const std::uint64_t one = 1;
    if (write(eventFd, &one, sizeof one) < 0) {
        // the counter is already far from zero: the signal stands
    }
}

} // namespace

TComm32::TComm32() : NotifyWindow(std::make_unique<TNotifyWindow>(*this)) {}

TComm32::~TComm32() { ClosePort(); }

bool TComm32::OpenPort()
{
    if (Line)
        throw ECommsError("Already have a comm file open");
    return Open(platform::ComDevicePath(PortNumber));
}

bool TComm32::ReopenPort()
{
    if (Line)
        throw ECommsError("Already have a comm file open");
    return Open(Device);
}

bool TComm32::Open(const std::string& device)
{
    auto line = std::make_shared<TCommLine>();
    line->Fd = OpenDevice(device);
    if (!ApplyLineSettings(line->Fd, *this))
        throw ECommsError("Error opening com port");
    line->CloseFd = NewEventFd();
    line->WakeFd = NewEventFd();
    if (line->CloseFd < 0 || line->WakeFd < 0)
        return false;
    line->Opening = ++Opening;
    line->Notify = NotifyWindow.get();
    Line = line;
    Device = device;
    ReadStartedFlag = WriteStartedFlag = StopWaiting = false;

    StartThreads();

    // The reports arrive as events, so the GUI thread's events run meanwhile;
    // a handler that closes the port ends the wait too.
    const int mine = Opening;
    while (Line && Opening == mine && !(ReadStartedFlag && WriteStartedFlag) && !StopWaiting)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return true;
}

// A worker that cannot be started closes what was opened, the other worker
// too, so that the port is closed and free again when the error is raised.
void TComm32::StartThreads()
{
    try {
        Line->Reader = std::thread([line = Line] { TReadThread(line).Execute(); });
    } catch (const std::system_error&) {
        ClosePort();
        throw ECommsError("Unable to create Read thread");
    }
    try {
        Line->Writer = std::thread([line = Line] { TWriteThread(line).Execute(); });
    } catch (const std::system_error&) {
        ClosePort();
        throw ECommsError("Unable to create Write thread");
    }
}

void TComm32::ClosePort()
{
    if (!Line)
        return;
    StopThreads();
    Line.reset();
    ReadStartedFlag = WriteStartedFlag = false;
}

// Both workers end at once on the close signal; the bound only matters for a
// worker stuck inside a system call, which is then left to end on its own
// with the descriptors it shares kept open for it and its reports dropped.
void TComm32::StopThreads()
{
    Raise(Line->CloseFd);
    const auto stop = [this](std::thread& worker, bool& ended, int purge) {
        tcflush(Line->Fd, purge);
        if (!worker.joinable())
            return;
        std::unique_lock lock(Line->Mutex);
        if (Line->Ended.wait_for(lock, WorkerStopLimit, [&] { return ended; })) {
            lock.unlock();
            worker.join();
        } else {
            Line->Notify = nullptr;
            worker.detach();
        }
    };
    stop(Line->Reader, Line->ReaderEnded, TCIFLUSH);
    stop(Line->Writer, Line->WriterEnded, TCOFLUSH);
}

bool TComm32::SendBytes(const void* Data, std::uint16_t Count)
{
    if (!Line)
        return false;
    {
        std::lock_guard lock(Line->Mutex);
        if (Line->WriterEnded || !Line->Writer.joinable())
            return false;
        const auto* bytes = static_cast<const std::uint8_t*>(Data);
        Line->Blocks.push_back({++Queued, std::vector<std::uint8_t>(bytes, bytes + Count)});
    }
    Raise(Line->WakeFd);
    return true;
}

void TComm32::HandleData(int opening, const std::uint8_t* data, std::uint16_t count, const LineReads& reads)
{
    if (Line && opening == Opening && OnReceiveData)
        OnReceiveData(data, count, reads);
}

void TComm32::HandleWritten(int opening, std::uint64_t block, LineTime at)
{
    if (Line && opening == Opening && OnWritten)
        OnWritten(block, at);
}

void TComm32::HandleFault(int opening)
{
    if (!Line || opening != Opening)
        return;
    StopWaiting = true;
    if (OnLinkError)
        OnLinkError(*this);
}

void TComm32::HandleReady(int opening, bool writer)
{
    if (!Line || opening != Opening)
        return;
    if (writer)
        WriteStartedFlag = true;
    else
        ReadStartedFlag = true;
}
