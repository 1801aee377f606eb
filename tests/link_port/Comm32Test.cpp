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

// Writes bytes at the pace of a line, as a panel or a modem sends them; the
// longest pause there was between two of them.
std::chrono::nanoseconds WriteAtPace(peers::PtyLine& line, const Bytes& bytes, std::chrono::nanoseconds byteTime)
{
    const auto start = std::chrono::steady_clock::now();
    auto last = start;
    std::chrono::nanoseconds longest{0};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::this_thread::sleep_until(start + byteTime * std::int64_t(i));
        EXPECT_TRUE(line.Write({bytes[i]}));
        const auto now = std::chrono::steady_clock::now();
        longest = std::max(longest, now - last);
        last = now;
    }
    return longest;
}

// A reply at the pace of 4800 bps.
std::chrono::nanoseconds WriteReply(peers::PtyLine& line, const Bytes& reply)
{
    return WriteAtPace(line, reply, peers::ByteTimeAt(4800));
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

// A chunk ends when no character has come for 50 ms after the last one,
// whenever the reader wakes: a reply at 4800 bps that pauses 30 ms inside is
// one delivery, one that pauses 70 ms is two, and a modem's reply at 300 bps,
// a byte every 33 ms, is one. A loaded machine may stretch the pauses of the
// writer here or hold the reader up, which splits or joins a chunk of its
// own; a try where it did proves nothing and is made again.
TEST_F(PortTest, ChunkEndsAfterFiftyMillisecondsWithoutACharacter)
{
    ASSERT_TRUE(port.OpenPort());
    const pid_t reader = ThreadNamed("comm-read");
    ASSERT_NE(reader, 0);
    const auto fast = peers::ByteTimeAt(4800), slow = peers::ByteTimeAt(300);
    const Bytes first = Pattern(10), second = {0xF1, 0xF2, 0xF3, 0xF4, 0xF5};
    Bytes whole = first;
    whole.insert(whole.end(), second.begin(), second.end());
    const struct {
        const char* name;
        std::chrono::nanoseconds byteTime;
        std::chrono::nanoseconds gap; // from the first part's last byte to the second's first
        std::vector<Bytes> delivered;
    } cases[] = {
        {"a pause of 30 ms", fast, 30ms, {whole}},
        {"a pause of 70 ms", fast, 70ms, {first, second}},
        {"a line at 300 bps", slow, slow, {whole}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int proven = 0;
        for (int attempt = 0; attempt < 10 && proven < 3; ++attempt) {
            chunks.clear();
            const HeldUp held({reader});
            const auto within = WriteAtPace(line, first, c.byteTime);
            const auto firstEnded = std::chrono::steady_clock::now();
            std::this_thread::sleep_until(firstEnded + c.gap);
            const auto gap = std::chrono::steady_clock::now() - firstEnded;
            const auto withinSecond = WriteAtPace(line, second, c.byteTime);
            ASSERT_TRUE(peers::WaitUntil([&] { return Received().size() == whole.size(); }, 3s, Pump));
            ASSERT_EQ(Received(), whole);
            if (gap - c.gap >= 10ms || std::max(within, withinSecond) - c.byteTime >= 10ms || held.Since() >= 10ms)
                continue;
            EXPECT_EQ(chunks, c.delivered);
            ++proven;
        }
        EXPECT_GE(proven, 1) << "the load held the writer or the reader up in every try";
    }

    // The chunk ends 50 ms after its last byte. The line stays silent until
    // it has ended: a loaded machine, holding up the reader or the terminal's
    // own worker that carries the bytes, may take longer to see the silence,
    // but hardly in each of five tries.
    auto quickest = std::chrono::steady_clock::duration::max();
    for (int attempt = 0; attempt < 5 && quickest >= 70ms; ++attempt) {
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
    EXPECT_LT(quickest, 70ms);
}

// However late the reader gets to run, a reply sent without a pause of 50 ms
// stays one delivery.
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
