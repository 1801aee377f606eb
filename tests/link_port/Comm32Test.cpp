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

// Writes a reply at the pace of 4800 bps, as a panel sends it; the longest
// pause there was between two of its bytes.
std::chrono::nanoseconds WriteReply(peers::PtyLine& line, const Bytes& reply)
{
    const auto byteTime = peers::ByteTimeAt(4800);
    const auto start = std::chrono::steady_clock::now();
    auto last = start;
    std::chrono::nanoseconds longest{0};
    for (std::size_t i = 0; i < reply.size(); ++i) {
        std::this_thread::sleep_until(start + byteTime * std::int64_t(i));
        EXPECT_TRUE(line.Write({reply[i]}));
        const auto now = std::chrono::steady_clock::now();
        longest = std::max(longest, now - last);
        last = now;
    }
    return longest;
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
            const timespec length{0, std::chrono::nanoseconds(Length).count()};
            nanosleep(&length, nullptr);
        };
        sigemptyset(&action.sa_mask);
        sigaction(SIGUSR1, &action, &previous);
    }
    ~Stall() { sigaction(SIGUSR1, &previous, nullptr); }
    Stall(const Stall&) = delete;
    Stall& operator=(const Stall&) = delete;

    static bool HoldUp(pid_t thread) { return syscall(SYS_tgkill, getpid(), thread, SIGUSR1) == 0; }

private:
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

    peers::PtyLine line;
    TComm32 other;
};

TEST_F(PortTest, ChunkEndsAfterFiftyMillisecondsWithoutACharacter)
{
    ASSERT_TRUE(port.OpenPort());
    // A pause of 15 ms stays inside the chunk. A loaded machine may sleep far
    // longer than asked; a pause that really lasted 35 ms or more proves
    // nothing, so it is tried again.
    for (int attempt = 0;; ++attempt) {
        chunks.clear();
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(line.Write({1, 2, 3}));
        std::this_thread::sleep_for(15ms);
        ASSERT_TRUE(line.Write({4, 5}));
        const auto pause = std::chrono::steady_clock::now() - start;
        ASSERT_TRUE(peers::WaitUntil([&] { return Received().size() == 5; }, 3s, Pump));
        if (pause >= 35ms && attempt < 5)
            continue;
        EXPECT_EQ(chunks, (std::vector<Bytes>{{1, 2, 3, 4, 5}}));
        break;
    }

    // Silence ends the chunk, not before 50 ms, and by 100 ms where the reader
    // gets to look in time. The line stays silent until the chunk has ended: a
    // loaded machine, holding up the reader or the terminal's own worker that
    // carries the bytes, may take longer to see the silence, but hardly in
    // each of five tries.
    auto quickest = std::chrono::steady_clock::duration::max();
    for (int attempt = 0; attempt < 5 && quickest >= 100ms; ++attempt) {
        chunks.clear();
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(line.Write({1, 2, 3}));
        ASSERT_TRUE(WaitForChunks(1));
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_GE(took, 50ms);
        quickest = std::min(quickest, took);
        ASSERT_TRUE(line.Write({4, 5}));
        ASSERT_TRUE(WaitForChunks(2));
        EXPECT_EQ(chunks, (std::vector<Bytes>{{1, 2, 3}, {4, 5}}));
    }
    EXPECT_LT(quickest, 100ms);
}

// The reader sleeps between its looks at the line, and takes all that has
// come before it ends a chunk: however late it gets to run, a reply sent
// without a pause of 50 ms stays one delivery.
TEST_F(PortTest, AReplyStaysOneDeliveryWhileEveryCoreIsBusy)
{
    ASSERT_TRUE(port.OpenPort());
    BusyCores busy;
    int proven = 0;
    for (int i = 0; i < 30 && proven < 10; ++i) {
        chunks.clear();
        Bytes reply = Pattern(21);
        reply[0] = std::uint8_t(i);
        std::chrono::nanoseconds longestPause{};
        std::thread panel([&] { longestPause = WriteReply(line, reply); });
        panel.join();
        ASSERT_TRUE(peers::WaitUntil([&] { return Received().size() == reply.size(); }, 3s, Pump));
        // a writer held up for 40 ms or more by the load proves nothing
        if (longestPause >= 40ms)
            continue;
        EXPECT_EQ(chunks, std::vector<Bytes>{reply});
        ++proven;
    }
    EXPECT_GE(proven, 5) << "the load held the writer up too often";
}

// A reader that does not run for 80 ms while a reply keeps coming finds the
// rest of the reply waiting when it runs again, and takes it into the same
// delivery: the line itself was never silent.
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
        const HeldUp writer({gettid()});
        ASSERT_TRUE(line.Write(Bytes(reply.begin(), reply.begin() + 3)));
        std::this_thread::sleep_for(std::chrono::milliseconds(2 * proven));
        ASSERT_TRUE(Stall::HoldUp(reader));
        WriteReply(line, Bytes(reply.begin() + 3, reply.end()));
        const auto writerHeldUp = writer.Since();
        ASSERT_TRUE(peers::WaitUntil([&] { return Received().size() == reply.size(); }, 3s, Pump));
        // a writer held up for 40 ms or more by the load may have paused the
        // reply itself
        if (writerHeldUp >= 40ms)
            continue;
        EXPECT_EQ(chunks, std::vector<Bytes>{reply});
        ++proven;
    }
    EXPECT_EQ(proven, 5) << "the load held the writer up too often";
}

// Looks at the line 50 ms apart instead of a wake-up for every byte: a
// 21-byte reply at 4800 bps (44 ms) costs its first byte, three looks.
TEST_F(PortTest, TheReaderWakesAFewTimesPerReplyNotOncePerByte)
{
    ASSERT_TRUE(port.OpenPort());
    Settle(50ms);
    const long before = ReaderWakeUps();
    ASSERT_GE(before, 0);
    constexpr int Replies = 10;
    Bytes sent;
    for (int i = 0; i < Replies; ++i) {
        const Bytes reply = Pattern(21);
        WriteReply(line, reply);
        sent.insert(sent.end(), reply.begin(), reply.end());
        // the next reply once this one is delivered, so no chunk holds two
        ASSERT_TRUE(peers::WaitUntil([&] { return Received().size() >= sent.size(); }, 3s, Pump));
    }
    const long wakeUps = ReaderWakeUps() - before;
    EXPECT_EQ(Received(), sent);
    // a loaded machine may hold the writer up and split a reply: per chunk then
    EXPECT_LE(wakeUps, 5 * long(chunks.size()));
    RecordProperty("reader_wake_ups_per_chunk", std::to_string(double(wakeUps) / double(chunks.size())));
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
