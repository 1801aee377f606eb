// The serial port object on real pseudo-terminals: the test plays the device
// at the master end, the port object opens the slave end through the COM
// device map.
#include "config/LinkSpeeds.h"
#include "platform/ComPorts.h"
#include "PortFixture.h"

#include <fstream>
#include <functional>
#include <optional>
#include <pthread.h>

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

// Whether the port's reader sleeps in its wait for the line, and not
// anywhere else (handing a chunk over, say), from where it would wake again
// without a byte.
bool ReaderWaitsForTheLine()
{
    const std::string task = "/proc/self/task/" + std::to_string(ThreadNamed("comm-read"));
    std::string stat;
    std::getline(std::ifstream(task + "/stat"), stat);
    const auto name = stat.rfind(") ");
    if (name == std::string::npos || stat.compare(name + 2, 1, "S") != 0)
        return false;
    long call = -1;
    std::ifstream(task + "/syscall") >> call;
#ifdef SYS_poll
    if (call == SYS_poll)
        return true;
#endif
    return call == SYS_ppoll;
}

// How often the port's reader has gone to sleep so far: its voluntary
// context switches.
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

class PortTest : public PortFixture {
public:
    void SetUp() override { Connect(line.SlavePath()); }

    peers::PtyLine line;
    TComm32 other;
};

// The reader on the real line is the chunk rule's: a reply written in one
// piece is one delivery, which ends on its own while the line stays quiet,
// never sooner than 50 ms after its bytes were put on the line, and what
// comes after it is a chunk of its own. Load only delivers later, so these
// margins hold on any machine; the rule's exact timing is the chunk reader's
// own test.
TEST_F(PortTest, AChunkEndsOnItsOwnOnceTheLineIsQuietAndNeverSooner)
{
    ASSERT_TRUE(port.OpenPort());
    const std::vector<Bytes> replies = {Pattern(21), {0x06, 0x00, 0xF9}};
    for (std::size_t i = 0; i < replies.size(); ++i) {
        const auto written = std::chrono::steady_clock::now();
        ASSERT_TRUE(line.Write(replies[i]));
        ASSERT_TRUE(WaitForChunks(i + 1));
        EXPECT_GE(std::chrono::steady_clock::now() - written, 50ms);
    }
    EXPECT_EQ(chunks, replies);
}

// An idle line costs no wake-ups: the reader sleeps until a byte comes.
TEST_F(PortTest, TheReaderSleepsWhileTheLineIsIdle)
{
    ASSERT_TRUE(port.OpenPort());
    ASSERT_TRUE(line.Write({1, 2, 3}));
    ASSERT_TRUE(WaitForChunks(1));
    ASSERT_TRUE(peers::WaitUntil(ReaderWaitsForTheLine, 10s));
    const long before = ReaderWakeUps();
    ASSERT_GE(before, 0);
    Settle(500ms);
    EXPECT_EQ(ReaderWakeUps(), before);
    EXPECT_EQ(chunks.size(), 1u);
}

// However the terminal hands a long burst over, it arrives whole and in
// order, and no chunk holds more than 10000 bytes.
TEST_F(PortTest, BurstArrivesWholeInChunksOfAtMostTenThousandBytes)
{
    ASSERT_TRUE(port.OpenPort());
    const Bytes burst = Pattern(12000);
    ASSERT_TRUE(line.Write(burst));
    ASSERT_TRUE(peers::WaitUntil([&] { return Received().size() >= burst.size(); }, 10s, Pump));
    EXPECT_EQ(Received(), burst);
    EXPECT_GE(chunks.size(), 2u);
    for (const Bytes& chunk : chunks)
        EXPECT_LE(chunk.size(), 10000u);
}

TEST_F(PortTest, EveryByteValuePassesUntouchedBothWays)
{
    ASSERT_TRUE(port.OpenPort());
    const Bytes all = Pattern(256);
    Bytes sorted(256);
    for (int i = 0; i < 256; ++i)
        sorted[std::size_t(i)] = std::uint8_t(i);

    ASSERT_TRUE(port.SendBytes(sorted.data(), 256));
    EXPECT_EQ(line.Read(256, 10s), sorted);

    ASSERT_TRUE(line.Write(sorted));
    ASSERT_TRUE(peers::WaitUntil([&] { return Received().size() >= 256; }, 10s, Pump));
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
    EXPECT_EQ(line.Read(5, 10s), (Bytes{0x86, 0x00, 0x79, 0x8A, 0x04}));
}

// The writer reports every block it takes from its queue, an empty one too,
// in order and with its number, at a moment between the hand-over and the
// device reading the block's first byte; the report reaches the GUI thread
// before the delivery of a reply that the device wrote once it had read the
// block, and that reply's read is dated after it. Numbers go on across a
// reopening, and a report still on its way when the port closed is dropped
// with its opening.
TEST_F(PortTest, EachBlockIsReportedInOrderAsItsWriteBegins)
{
    EXPECT_EQ(port.LastQueued(), 0u);
    ASSERT_TRUE(port.OpenPort());
    const Bytes request = {0x86, 0x00, 0x79}, reply = {0x06, 0x00, 0xF9};
    const Bytes blocks[] = {request, {}, request};
    std::vector<LineTime> handed;
    std::vector<std::optional<LineTime>> firstByteRead; // none for the empty block
    for (const Bytes& block : blocks) {
        handed.push_back(LineClock::now());
        ASSERT_TRUE(port.SendBytes(block.data(), std::uint16_t(block.size())));
        EXPECT_EQ(port.LastQueued(), handed.size());
        firstByteRead.emplace_back();
        if (block.empty())
            continue;
        ASSERT_EQ(line.Read(1, 10s), Bytes{block[0]});
        firstByteRead.back() = LineClock::now();
        ASSERT_EQ(line.Read(block.size() - 1, 10s), Bytes(block.begin() + 1, block.end()));
        ASSERT_TRUE(line.Write(reply));
        ASSERT_TRUE(WaitForChunks(chunks.size() + 1));
        EXPECT_GE(reportsBefore.back(), handed.size()) << "the reply was delivered before the block's report";
        ASSERT_GE(written.size(), handed.size());
        EXPECT_LT(written[handed.size() - 1].at, ReadAt(reads.back(), 0)) << "the reply was dated before the block";
    }
    ASSERT_EQ(written.size(), handed.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        SCOPED_TRACE("block " + std::to_string(i + 1));
        EXPECT_EQ(written[i].block, i + 1);
        EXPECT_GE(written[i].at, handed[i]) << "dated before it was handed over";
        if (i > 0) {
            EXPECT_GE(written[i].at, written[i - 1].at) << "dated before the block before it";
        }
        if (firstByteRead[i]) {
            EXPECT_LE(written[i].at, *firstByteRead[i]) << "dated after the device read its first byte";
        }
    }

    // block 4 has gone out, so its report was posted; the GUI thread has not
    // run it when the port closes
    ASSERT_TRUE(port.SendBytes(request.data(), 3));
    ASSERT_EQ(line.Read(3, 10s), request);
    port.ClosePort();
    ASSERT_TRUE(port.OpenPort());
    ASSERT_TRUE(port.SendBytes(request.data(), 3));
    EXPECT_EQ(port.LastQueued(), 5u);
    ASSERT_EQ(line.Read(3, 10s), request);
    ASSERT_TRUE(peers::WaitUntil([&] { return written.size() > handed.size(); }, 10s, Pump));
    std::vector<std::uint64_t> numbers;
    for (const Report& r : written)
        numbers.push_back(r.block);
    EXPECT_EQ(numbers, (std::vector<std::uint64_t>{1, 2, 3, 5}));
}

// A frame that comes while the writer is still held up by earlier blocks was
// on the line before the block handed over after them went out: it is dated
// before that block's report. The device reads nothing until the frame has
// been delivered, so the writer stays on blocks that are far more than a
// pseudo-terminal holds (some tens of KiB) and cannot take the small block
// before then; at the end the device takes everything.
TEST_F(PortTest, AFrameThatCameBeforeTheWriterTookABlockIsDatedBeforeIt)
{
    ASSERT_TRUE(port.OpenPort());
    const Bytes filler = Pattern(65535), request = {0x86, 0x00, 0x79}, frame = {0x06, 0x00, 0xF9};
    const std::vector<Bytes> blocks = {filler, filler, filler, filler, filler, filler, filler, filler, request};
    for (const Bytes& block : blocks)
        ASSERT_TRUE(port.SendBytes(block.data(), std::uint16_t(block.size())));
    const std::uint64_t handedOver = port.LastQueued();

    ASSERT_TRUE(line.Write(frame));
    ASSERT_TRUE(WaitForChunks(1));
    EXPECT_EQ(chunks[0], frame);
    const Bytes all = Joined(blocks);
    EXPECT_EQ(line.Read(all.size(), 20s), all);
    ASSERT_TRUE(peers::WaitUntil([&] { return !written.empty() && written.back().block == handedOver; }, 10s, Pump));
    EXPECT_LT(ReadAt(reads[0], 0), written.back().at) << "the frame was dated after the block went out";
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
    EXPECT_EQ(line.Read(3, 10s), Bytes(request, request + 3));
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
    ASSERT_TRUE(peers::WaitUntil([&] { return faults >= 1; }, 10s, Pump));

    // the writer finds out at its next block and ends; later blocks are refused
    const std::uint8_t byte = 0x86;
    port.SendBytes(&byte, 1);
    EXPECT_TRUE(peers::WaitUntil([&] { return !port.SendBytes(&byte, 1); }, 10s, Pump));
    port.ClosePort();
    EXPECT_FALSE(port.IsOpen());
}

} // namespace
