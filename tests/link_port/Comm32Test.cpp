// The serial port object on real pseudo-terminals: the test plays the device
// at the master end, the port object opens the slave end through the COM
// device map.
#include "config/LinkSpeeds.h"
#include "platform/ComPorts.h"
#include "PortFixture.h"

#include <atomic>
#include <csignal>
#include <ctime>
#include <fstream>
#include <functional>
#include <pthread.h>
#include <sstream>
#include <thread>

#include <sys/syscall.h>
#include <unistd.h>

using namespace std::chrono_literals;
using Bytes = PortFixture::Bytes;

namespace {

Bytes Pattern(std::size_t count)
{
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = std::uint8_t(i * 7 + i / 256);
    return bytes;
}

// Puts bytes on the line as a device does, and keeps when each write began
// and when it returned: its bytes went onto the line in between. A loaded
// machine stretches the pauses a test means to make, so a try is judged by
// the pauses the line really had.
class Sender {
public:
    struct Written {
        Bytes bytes;
        std::chrono::steady_clock::time_point began, returned;
    };

    explicit Sender(peers::PtyLine& line) : line(line) {}

    // Writes bytes at once, `pause` after the last write returned.
    void Write(const Bytes& bytes, std::chrono::nanoseconds pause = {})
    {
        if (!writes.empty())
            std::this_thread::sleep_until(writes.back().returned + pause);
        const auto began = std::chrono::steady_clock::now();
        EXPECT_TRUE(line.Write(bytes));
        writes.push_back({bytes, began, std::chrono::steady_clock::now()});
    }

    // Writes bytes one by one at the pace of a line, a byte time apart, the
    // first `pause` after the last write.
    void WriteAtPace(const Bytes& bytes, std::chrono::nanoseconds byteTime, std::chrono::nanoseconds pause = {})
    {
        for (std::size_t i = 0; i < bytes.size(); ++i)
            Write({bytes[i]}, i == 0 ? pause : byteTime);
    }

    const std::vector<Written>& Writes() const { return writes; }

private:
    peers::PtyLine& line;
    std::vector<Written> writes;
};

const auto Fast = peers::ByteTimeAt(4800), Slow = peers::ByteTimeAt(300);

// A pause that surely stayed this short must not end a chunk, one that
// surely lasted this long must; the 10 ms either side of 50 cover what a
// test cannot see: the terminal's own worker that carries the bytes, and the
// reader's polls in whole milliseconds.
constexpr auto ShortPause = 40ms, LongPause = 60ms;

// What a try shows of the reader. The line was silent between two writes at
// least from the first's return to the second's start, at most from the
// first's start to the second's return; a reader held up takes a byte late
// and so sees the silence after it shorter, never longer.
struct Verdict {
    bool decided = true;       // every pause was surely short or surely long
    std::vector<Bytes> chunks; // the deliveries those pauses make
    std::chrono::nanoseconds outlasted{0}; // the longest silence a chunk surely sat out
    std::chrono::nanoseconds endedWithin = std::chrono::nanoseconds::max(); // the shortest that surely ended one
};

Verdict Judge(const std::vector<Sender::Written>& writes, std::chrono::nanoseconds readerHeldUp)
{
    Verdict v;
    v.chunks.emplace_back();
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (i > 0) {
            const std::chrono::nanoseconds least = writes[i].began - writes[i - 1].returned - readerHeldUp;
            const std::chrono::nanoseconds most = writes[i].returned - writes[i - 1].began;
            if (least >= LongPause) {
                v.chunks.emplace_back();
                v.endedWithin = std::min(v.endedWithin, most);
            } else if (most <= ShortPause) {
                v.outlasted = std::max(v.outlasted, least);
            } else {
                v.decided = false;
            }
        }
        v.chunks.back().insert(v.chunks.back().end(), writes[i].bytes.begin(), writes[i].bytes.end());
    }
    return v;
}

// Whether the port's reader sleeps, waiting for the line.
bool ReaderAsleep()
{
    std::string stat;
    std::getline(std::ifstream("/proc/self/task/" + std::to_string(ThreadNamed("comm-read")) + "/stat"), stat);
    const auto name = stat.rfind(") ");
    return name != std::string::npos && stat.compare(name + 2, 1, "S") == 0;
}

// How often the port's reader has woken so far: its voluntary context
// switches.
long ReaderWakeUps()
{
    const pid_t reader = ThreadNamed("comm-read");
    if (reader == 0)
        return -1;
    std::ifstream status("/proc/self/task/" + std::to_string(reader) + "/status");
    long wakeUps = -1;
    for (std::string field; status >> field;)
        if (field == "voluntary_ctxt_switches:")
            status >> wakeUps;
    return wakeUps;
}

// Holds a thread up for 80 ms wherever it is, as a loaded machine does to a
// thread it does not schedule: a signal whose handler sleeps.
class Stall {
public:
    static constexpr auto Length = std::chrono::milliseconds(80);

    Stall()
    {
        struct sigaction action {};
        action.sa_handler = [](int) {
            ++begun;
            const timespec length{0, std::chrono::nanoseconds(Length).count()};
            nanosleep(&length, nullptr);
        };
        sigemptyset(&action.sa_mask);
        sigaction(SIGUSR1, &action, &previous);
    }
    ~Stall() { sigaction(SIGUSR1, &previous, nullptr); }
    Stall(const Stall&) = delete;
    Stall& operator=(const Stall&) = delete;

    // Returns once the thread is held. A thread asleep in a system call is
    // then out of it, and finds the call broken off when the stall ends.
    static bool HoldUp(pid_t thread)
    {
        const int before = begun;
        return syscall(SYS_tgkill, getpid(), thread, SIGUSR1) == 0
            && peers::WaitUntil([&] { return begun > before; }, std::chrono::seconds(3));
    }

private:
    static inline std::atomic<int> begun{0};
    struct sigaction previous {};
};

// Every core spinning for as long as this lives.
class BusyCores {
public:
    BusyCores()
    {
        for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
            spinners.emplace_back([this] {
                while (!stop.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~BusyCores()
    {
        stop = true;
        for (auto& s : spinners)
            s.join();
    }

private:
    std::atomic<bool> stop{false};
    std::vector<std::thread> spinners;
};

class PortTest : public PortFixture {
public:
    void SetUp() override { Connect(line.SlavePath()); }

    // Checks the deliveries of a try whose pauses decide them; true when the
    // reader delivered `meant` and the line meant it too.
    bool DeliveredAsMeant(const Verdict& v, const std::vector<Bytes>& meant)
    {
        if (!v.decided)
            return false;
        EXPECT_EQ(chunks, v.chunks);
        return chunks == v.chunks && chunks == meant;
    }

    peers::PtyLine line;
    TComm32 other;
};

// A chunk ends when no character has come for 50 ms after the last one,
// whenever the reader wakes: a reply at 4800 bps that pauses 35 ms inside is
// one delivery, one that pauses 70 ms is two, and a modem's reply at 300 bps,
// 21 bytes 33 ms apart, is one. Every try is judged by the pauses the line
// really had and how long the reader was held up. It counts for its case
// when the line carried the case as meant and the try shows what the case
// is for: that a chunk sat out more than 30 ms of silence, or that one ended
// within 80 ms of it.
TEST_F(PortTest, ChunkEndsAfterFiftyMillisecondsWithoutACharacter)
{
    ASSERT_TRUE(port.OpenPort());
    const pid_t reader = ThreadNamed("comm-read");
    ASSERT_NE(reader, 0);
    const Bytes first = Pattern(10), second = {0xF1, 0xF2, 0xF3, 0xF4, 0xF5}, reply = Pattern(21);
    const std::function<bool(const Verdict&)> outlasts = [](const Verdict& v) { return v.outlasted > 30ms; },
                                              ends = [](const Verdict& v) { return v.endedWithin <= 80ms; };
    const struct {
        const char* name;
        std::vector<Bytes> parts; // each at the pace of the line, `pause` apart
        std::chrono::nanoseconds byteTime, pause;
        std::vector<Bytes> delivered;
        std::function<bool(const Verdict&)> proves;
    } cases[] = {
        {"a pause of 35 ms", {first, second}, Fast, 35ms, {Joined({first, second})}, outlasts},
        {"a pause of 70 ms", {first, second}, Fast, 70ms, {first, second}, ends},
        {"a reply at 300 bps", {reply}, Slow, {}, {reply}, outlasts},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes whole = Joined(c.parts);
        int proven = 0;
        for (int attempt = 0; attempt < 20 && proven < 3; ++attempt) {
            chunks.clear();
            Sender device(line);
            const HeldUp held({reader});
            for (const Bytes& part : c.parts)
                device.WriteAtPace(part, c.byteTime, c.pause);
            ASSERT_TRUE(peers::WaitUntil([&] { return Received().size() == whole.size(); }, 3s, Pump));
            ASSERT_EQ(Received(), whole);
            const Verdict v = Judge(device.Writes(), held.Since());
            if (DeliveredAsMeant(v, c.delivered) && c.proves(v))
                ++proven;
        }
        EXPECT_GE(proven, 3) << "too few tries proved it: the load stretched their pauses or held the reader up, "
                                "or the reader failed them";
    }

    // The chunk ends on its own, 50 ms after its last byte, while the line
    // stays silent. This thread sees it end later by as long as it and the
    // reader were held up; a try that saw it late by more than that found a
    // reader that waits too long.
    int quick = 0;
    for (int attempt = 0; attempt < 20 && quick < 3; ++attempt) {
        chunks.clear();
        const HeldUp held({reader, gettid()});
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(line.Write({1, 2, 3}));
        ASSERT_TRUE(WaitForChunks(1));
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_GE(took, 50ms);
        EXPECT_LT(took - held.Since(), 70ms) << "the chunk ended late, and nothing held the reader up that long";
        if (took < 70ms)
            ++quick;
        ASSERT_TRUE(line.Write({4, 5}));
        ASSERT_TRUE(WaitForChunks(2));
        EXPECT_EQ(chunks, (std::vector<Bytes>{{1, 2, 3}, {4, 5}}));
    }
    EXPECT_GE(quick, 3) << "too few tries saw the chunk end within 70 ms";
}

// However late the reader gets to run, a reply sent without a pause of 50 ms
// stays one delivery.
TEST_F(PortTest, AReplyStaysOneDeliveryWhileEveryCoreIsBusy)
{
    ASSERT_TRUE(port.OpenPort());
    const pid_t reader = ThreadNamed("comm-read");
    ASSERT_NE(reader, 0);
    BusyCores busy;
    int proven = 0;
    for (int i = 0; i < 30 && proven < 10; ++i) {
        chunks.clear();
        Bytes reply = Pattern(21);
        reply[0] = std::uint8_t(i);
        const HeldUp held({reader});
        Sender panel(line);
        std::thread([&] { panel.WriteAtPace(reply, Fast); }).join();
        ASSERT_TRUE(peers::WaitUntil([&] { return Received().size() == reply.size(); }, 3s, Pump));
        if (DeliveredAsMeant(Judge(panel.Writes(), held.Since()), {reply}))
            ++proven;
    }
    EXPECT_GE(proven, 5) << "too few replies proved it: the load stretched their pauses, or the reader failed them";
}

// A reader that does not run for 80 ms while a reply keeps coming finds the
// rest of the reply waiting when it runs again, and takes it into the same
// delivery: the line itself was never silent. The reader is held once it has
// taken the reply's first bytes and sleeps waiting for more, and the rest
// follows only then: so its wait is broken off with the line still quiet,
// and when it looks again the 50 ms it waited for have run out while the
// next byte, which came within the 40 ms of a short pause, is there.
TEST_F(PortTest, AReplyStaysOneDeliveryWhenTheReaderIsHeldUpWithinIt)
{
    ASSERT_TRUE(port.OpenPort());
    const pid_t reader = ThreadNamed("comm-read");
    ASSERT_NE(reader, 0);
    Stall stall;
    int proven = 0;
    for (int i = 0; i < 30 && proven < 5; ++i) {
        SCOPED_TRACE(i);
        chunks.clear();
        Bytes reply = Pattern(21);
        reply[0] = std::uint8_t(i);
        ASSERT_TRUE(peers::WaitUntil(ReaderAsleep, 3s));
        const long wakeUps = ReaderWakeUps();
        const HeldUp held({reader});
        Sender panel(line);
        panel.Write(Bytes(reply.begin(), reply.begin() + 3));
        ASSERT_TRUE(peers::WaitUntil([&] { return ReaderWakeUps() > wakeUps && ReaderAsleep(); }, 3s));
        ASSERT_TRUE(Stall::HoldUp(reader));
        panel.WriteAtPace(Bytes(reply.begin() + 3, reply.end()), Fast);
        ASSERT_TRUE(peers::WaitUntil([&] { return Received().size() == reply.size(); }, 3s, Pump));
        if (DeliveredAsMeant(Judge(panel.Writes(), held.Since() + Stall::Length), {reply}))
            ++proven;
    }
    EXPECT_GE(proven, 5) << "too few replies proved it: the load stretched their pauses, or the reader failed them";
}

// An idle line costs no wake-ups: the reader sleeps until a byte comes.
TEST_F(PortTest, TheReaderSleepsWhileTheLineIsIdle)
{
    ASSERT_TRUE(port.OpenPort());
    ASSERT_TRUE(line.Write({1, 2, 3}));
    ASSERT_TRUE(WaitForChunks(1));
    ASSERT_TRUE(peers::WaitUntil(ReaderAsleep, 3s));
    const long before = ReaderWakeUps();
    ASSERT_GE(before, 0);
    Settle(500ms);
    EXPECT_EQ(ReaderWakeUps(), before);
    EXPECT_EQ(chunks.size(), 1u);
}

TEST_F(PortTest, BurstIsCutIntoChunksOfAtMostTenThousandBytes)
{
    ASSERT_TRUE(port.OpenPort());
    const Bytes burst = Pattern(12000);
    ASSERT_TRUE(line.Write(burst));
    ASSERT_TRUE(WaitForChunks(2));
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0].size(), 10000u);
    EXPECT_EQ(chunks[1].size(), 2000u);
    EXPECT_EQ(Received(), burst);
}

TEST_F(PortTest, EveryByteValuePassesUntouchedBothWays)
{
    ASSERT_TRUE(port.OpenPort());
    const Bytes all = Pattern(256);
    Bytes sorted(256);
    for (int i = 0; i < 256; ++i)
        sorted[std::size_t(i)] = std::uint8_t(i);

    ASSERT_TRUE(port.SendBytes(sorted.data(), 256));
    EXPECT_EQ(line.Read(256, 2s), sorted);

    ASSERT_TRUE(line.Write(sorted));
    ASSERT_TRUE(peers::WaitUntil([&] { return Received().size() >= 256; }, 3s, Pump));
    EXPECT_EQ(Received(), sorted);
    // each delivery's bytes are followed by a zero byte it does not count
    EXPECT_EQ(terminators, Bytes(chunks.size(), 0));
}

TEST_F(PortTest, BlocksGoOutInOrderAndAnEmptyOneIsHarmless)
{
    ASSERT_TRUE(port.OpenPort());
    const Bytes first = {0x86, 0x00, 0x79}, second = {0x8A, 0x04};
    EXPECT_TRUE(port.SendBytes(first.data(), 3));
    EXPECT_TRUE(port.SendBytes(nullptr, 0));
    EXPECT_TRUE(port.SendBytes(second.data(), 2));
    EXPECT_EQ(line.Read(5, 2s), (Bytes{0x86, 0x00, 0x79, 0x8A, 0x04}));
}

TEST_F(PortTest, ClosedPortSendsNothingAndClosesAgainHarmlessly)
{
    ASSERT_TRUE(port.OpenPort());
    port.ClosePort();
    port.ClosePort();
    EXPECT_FALSE(port.IsOpen());
    const std::uint8_t byte = 0x86;
    EXPECT_FALSE(port.SendBytes(&byte, 1));
    EXPECT_TRUE(line.Read(1, 100ms).empty());
}

TEST_F(PortTest, ReopeningAtAnotherSpeedWaitsForItsOwnThreads)
{
    ASSERT_TRUE(port.OpenPort());
    EXPECT_EQ(line.Speed(), 4800u);
    port.ClosePort();
    EXPECT_FALSE(port.ReadStarted());

    port.BaudRate = 1200;
    ASSERT_TRUE(port.OpenPort());
    EXPECT_TRUE(port.ReadStarted());
    EXPECT_TRUE(port.WriteStarted());
    EXPECT_EQ(line.Speed(), 1200u);
    EXPECT_EQ(port.DevicePath(), dir.path() + "/dosdevices/com3");

    const std::uint8_t request[] = {0x86, 0x00, 0x79};
    ASSERT_TRUE(port.SendBytes(request, 3));
    EXPECT_EQ(line.Read(3, 2s), Bytes(request, request + 3));
    ASSERT_TRUE(line.Write({0x06, 0x00, 0xF9}));
    ASSERT_TRUE(WaitForChunks(1));
    EXPECT_EQ(chunks[0], (Bytes{0x06, 0x00, 0xF9}));
}

// Every rate of the modem list reaches the device as it is, 14400 and 56000
// too, which have no code of their own.
TEST_F(PortTest, EveryModemRateIsSetOnTheDeviceExactly)
{
    for (int rate : BaudRateTable) {
        SCOPED_TRACE(rate);
        port.BaudRate = std::uint32_t(rate);
        ASSERT_TRUE(port.OpenPort());
        EXPECT_EQ(line.Speed(), std::uint32_t(rate));
        port.ClosePort();
    }
}

TEST_F(PortTest, HeldPortIsExclusiveAndFailsTheProbeUntilClosed)
{
    ASSERT_TRUE(port.OpenPort());
    EXPECT_TRUE(line.Exclusive());
    EXPECT_FALSE(platform::ProbeComPort(Port));
    port.ClosePort();
    // exclusive mode would outlive the port on a terminal that the device's
    // end keeps open
    EXPECT_FALSE(line.Exclusive());
    EXPECT_TRUE(platform::ProbeComPort(Port));
}

TEST_F(PortTest, DeviceThatCannotServeRaisesItsError)
{
    struct Case {
        const char* name;
        std::function<void(PortTest&)> prepare;
        const char* error;
        bool staysOpen;
    };
    const Case cases[] = {
        {"missing device", [](PortTest& t) { t.Connect(t.dir.file("absent")); }, "Error opening com port", false},
        {"no serial line, so no speed", [](PortTest& t) { t.Connect("/dev/null"); }, "Error opening com port", false},
        {"not a character device",
         [](PortTest& t) {
             TempWinDir::write(t.dir.file("plain"), "x");
             t.Connect(t.dir.file("plain"));
         },
         "File handle is not a comm handle. ", false},
        {"held by another port object",
         [](PortTest& t) {
             t.other.PortNumber = Port;
             ASSERT_TRUE(t.other.OpenPort());
         },
         "Error opening com port", false},
        {"already open", [](PortTest& t) { ASSERT_TRUE(t.port.OpenPort()); }, "Already have a comm file open", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare(*this);
        try {
            port.OpenPort();
            ADD_FAILURE() << "no error";
        } catch (const ECommsError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        EXPECT_EQ(port.IsOpen(), c.staysOpen);
        port.ClosePort();
        other.ClosePort();
        Connect(line.SlavePath());
    }
}

// Workers that cannot be started (no memory for their stacks) leave the
// device closed and free, not a port that is open without its threads.
TEST_F(PortTest, WorkersThatCannotStartLeaveThePortClosedAndFree)
{
    pthread_attr_t usual, unaffordable;
    ASSERT_EQ(pthread_getattr_default_np(&usual), 0);
    pthread_attr_init(&unaffordable);
    ASSERT_EQ(pthread_attr_setstacksize(&unaffordable, std::size_t(1) << 47), 0); // all of user space
    ASSERT_EQ(pthread_setattr_default_np(&unaffordable), 0);
    std::string error = "no error";
    try {
        port.OpenPort();
    } catch (const ECommsError& e) {
        error = e.what();
    }
    pthread_setattr_default_np(&usual);
    pthread_attr_destroy(&unaffordable);
    pthread_attr_destroy(&usual);

    EXPECT_EQ(error, "Unable to create Read thread");
    EXPECT_FALSE(port.IsOpen());
    EXPECT_FALSE(line.Exclusive());
    EXPECT_TRUE(platform::ProbeComPort(Port));
    ASSERT_TRUE(port.OpenPort());
    ASSERT_TRUE(line.Write({1, 2, 3}));
    ASSERT_TRUE(WaitForChunks(1));
    EXPECT_EQ(chunks[0], (Bytes{1, 2, 3}));
}

TEST_F(PortTest, LineThatHangsUpIsReportedAndThePortClosesCleanly)
{
    ASSERT_TRUE(port.OpenPort());
    ASSERT_TRUE(line.Write({1, 2, 3}));
    ASSERT_TRUE(WaitForChunks(1));
    line.HangUp();
    ASSERT_TRUE(peers::WaitUntil([&] { return faults >= 1; }, 3s, Pump));

    // the writer finds out at its next block and ends; later blocks are refused
    const std::uint8_t byte = 0x86;
    port.SendBytes(&byte, 1);
    EXPECT_TRUE(peers::WaitUntil([&] { return !port.SendBytes(&byte, 1); }, 3s, Pump));
    port.ClosePort();
    EXPECT_FALSE(port.IsOpen());
}

} // namespace
