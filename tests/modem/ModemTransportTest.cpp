// The byte layer of the modem link on chunks and TimeOut ticks: answer
// watching, completion, sync stripping, the buffer limit, the packet checksum
// and how chunks and setters hold TimeOut's next tick back.
#include "link/ModemTransport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

ModemBytes B(const std::string& text) { return ModemBytes(text.begin(), text.end()); }

// TimeOut on a clock of milliseconds: a restart puts the next tick a full
// period later; the line records what was sent.
struct Clock : ModemLine {
    long now = 0;
    long due = -1;
    int ticks = 0;
    std::vector<ModemBytes> sent;
    ModemTransport transport{*this};

    void SendModem(const std::uint8_t* data, int count) override { sent.emplace_back(data, data + count); }
    void RestartTimeOut() override { due = now + 100; }

    // Lets the clock run to `until`, ticking TimeOut on the way.
    void RunTo(long until)
    {
        while (due >= 0 && due <= until) {
            now = due;
            due += 100;
            ++ticks;
            transport.TimeOutTimer();
        }
        now = until;
    }
    void Chunk(const ModemBytes& bytes) { transport.Modem321ReceiveData(bytes.data(), std::uint16_t(bytes.size())); }
    void Chunk(const std::string& text) { Chunk(B(text)); }
};

TEST(ModemTransport, AnAwaitedAnswerIsSeenOnTheChunkThatCompletesIt)
{
    struct Case {
        const char* name;
        std::vector<std::string> chunks;
        std::size_t completing; // index of the chunk after which the answer is seen
    };
    const Case cases[] = {
        {"whole", {"\r\nCONNECT 14400\r\n"}, 0},
        {"split in the word", {"\r\nCON", "NEC", "T 14400", "\r\n"}, 2},
        {"lower case", {"\r\nconnect 300\r\n"}, 0},
        {"behind other text", {"\r\nRING\r\n", "\r\nConnect"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clock clock;
        auto& x = clock.transport;
        x.ModemExpected = "CONNECT";
        x.Modem321SendData(B("ATA"), ModemFlags::AwaitedCommand);
        for (std::size_t i = 0; i < c.chunks.size(); ++i) {
            clock.Chunk(c.chunks[i]);
            EXPECT_EQ(x.ModemAnswerSeen, i >= c.completing) << i;
        }
    }
    // without watching, or awaiting nothing, nothing is seen
    Clock clock;
    clock.transport.ModemExpected = "OK";
    clock.transport.Modem321SendData(B("AT"), ModemFlags::Command);
    clock.Chunk("\r\nOK\r\n");
    EXPECT_FALSE(clock.transport.ModemAnswerSeen);
    clock.transport.ModemExpected.clear();
    clock.transport.Modem321SendData(B("AT"), ModemFlags::AwaitedCommand);
    clock.Chunk("\r\nOK\r\n");
    EXPECT_FALSE(clock.transport.ModemAnswerSeen);
}

TEST(ModemTransport, SendDataPutsPrefixesAndTerminatorAsTheFlagsSay)
{
    struct Case {
        std::uint8_t flags;
        ModemBytes line;
    };
    const Case cases[] = {
        {ModemFlags::AwaitedCommand, B("ATH0\r")},
        {ModemFlags::Command, B("ATH0\r")},
        {ModemFlags::Escape, B("ATH0")},
        {ModemFlags::Packet, {'Z', 0xA5, 'A', 'T', 'H', '0'}},
    };
    for (const auto& c : cases) {
        Clock clock;
        clock.transport.Modem321SendData(B("ATH0"), c.flags);
        ASSERT_EQ(clock.sent.size(), 1u);
        EXPECT_EQ(clock.sent[0], c.line) << int(c.flags);
    }
    // empty data sends nothing, only arms the receiver
    Clock clock;
    clock.Chunk("stale");
    clock.transport.Modem321SendData({}, ModemFlags::Packet);
    EXPECT_TRUE(clock.sent.empty());
    EXPECT_TRUE(clock.transport.ModemRxEnabled);
    EXPECT_TRUE(clock.transport.ModemRxBuffer.empty());
    EXPECT_TRUE(clock.transport.ModemPacketMode);
}

TEST(ModemTransport, APacketCompletesAsSoonAsItsLengthIsThere)
{
    Clock clock;
    auto& x = clock.transport;
    x.Modem321SendData({}, ModemFlags::Packet);
    clock.Chunk(ModemBytes{'Z', 0xA5, 6, 0x11, 0x85, 0x00});
    clock.RunTo(100);
    EXPECT_FALSE(x.ModemRxComplete) << "3 bytes of 7";
    clock.Chunk(ModemBytes{0x40, 0x01, 0x02});
    EXPECT_EQ(x.ModemRxBuffer.size(), 7u);
    clock.RunTo(199);
    EXPECT_FALSE(x.ModemRxComplete);
    clock.RunTo(200);
    EXPECT_TRUE(x.ModemRxComplete) << "at the first tick with 7 bytes, not after 800 ms";

    // text completes by 800 ms of silence, at the eighth tick
    Clock text;
    text.transport.Modem321SendData(B("AT"), ModemFlags::AwaitedCommand);
    text.Chunk("\r\nBUSY\r\n");
    text.RunTo(799);
    EXPECT_FALSE(text.transport.ModemRxComplete);
    text.RunTo(800);
    EXPECT_TRUE(text.transport.ModemRxComplete);
}

TEST(ModemTransport, StrippingDropsEverythingBeforeTheSyncOnce)
{
    struct Case {
        const char* name;
        ModemBytes chunk;
        ModemBytes held;
    };
    const Case cases[] = {
        {"noise", {'\r', '\n', 0x55, 0xFF, 'Z', 0xA5, 4, 0x36, 0x81}, {4, 0x36, 0x81}},
        {"a lone Z is no sync", {0x01, 'Z', 0x17, 'Z', 0xA5, 4}, {4}},
        {"only the first sync", {'Z', 0xA5, 6, 'Z', 0xA5, 1}, {6, 'Z', 0xA5, 1}},
        {"no sync at all", {'a', 'Z', 'b'}, {'a', 'Z', 'b'}},
    };
    for (const auto& c : cases) {
        Clock clock;
        clock.transport.Modem321SendData({}, ModemFlags::Packet);
        clock.Chunk(c.chunk);
        EXPECT_EQ(clock.transport.ModemRxBuffer, c.held) << c.name;
    }
    // once stripped, a later sync is data
    Clock clock;
    clock.transport.Modem321SendData({}, ModemFlags::Packet);
    clock.Chunk(ModemBytes{'Z', 0xA5, 8});
    clock.Chunk(ModemBytes{'Z', 0xA5});
    EXPECT_EQ(clock.transport.ModemRxBuffer, (ModemBytes{8, 'Z', 0xA5}));
}

TEST(ModemTransport, AChunkThatWouldReach250BytesIsDroppedWhole)
{
    Clock clock;
    auto& x = clock.transport;
    x.Modem321SendData(B("ATI0"), ModemFlags::Command);
    clock.Chunk(std::string(240, 'x'));
    clock.Chunk(std::string(10, 'y'));
    EXPECT_EQ(x.ModemRxBuffer.size(), 240u);
    clock.Chunk(std::string(9, 'z'));
    EXPECT_EQ(x.ModemRxBuffer.size(), 249u);
    // a chunk while the receiver is off empties it and counts no silence
    x.ModemRxEnabled = false;
    clock.Chunk("late");
    EXPECT_TRUE(x.ModemRxBuffer.empty());
    EXPECT_EQ(x.ModemRxSilenceCount, -1);
}

TEST(ModemTransport, TheEndRequestLeavesWithItsChecksum)
{
    const std::uint8_t tag = 0x2B;
    ModemBytes request{4, 0x39, tag, 0x00, 0xFF};
    AppendModemChecksum(request);
    const unsigned sum = 4 + 0x39 + tag + 0x00 + 0xFF;
    EXPECT_EQ(request, (ModemBytes{6, 0x39, tag, 0x00, 0xFF, std::uint8_t(sum >> 8), std::uint8_t(sum)}));
    EXPECT_TRUE(CheckModemPacket(request));

    Clock clock;
    clock.transport.Modem321SendData(request, ModemFlags::Packet);
    ModemBytes line{'Z', 0xA5};
    line.insert(line.end(), request.begin(), request.end());
    EXPECT_EQ(clock.sent.at(0), line);
}

TEST(ModemTransport, APacketIsCheckedOnItsLengthAndChecksum)
{
    // a write reply's length, with data to fill it
    ModemBytes good{0x42, 0xA2, 0x85, 0x01, 0x40};
    good.resize(0x43, 0xEE);
    AppendModemChecksum(good); // L = 0x44, 0x45 bytes held
    ASSERT_TRUE(CheckModemPacket(good));

    ModemBytes trailing = good;
    trailing.push_back(0x99);
    ModemBytes shortOne(good.begin(), good.end() - 1);
    ModemBytes badSum = good;
    badSum.back() ^= 0x01;
    ModemBytes lengthOne{1, 0x00, 0xFF};
    ModemBytes length251(252, 0);
    length251[0] = 251;
    const struct {
        const char* name;
        ModemBytes packet;
        bool valid;
    } cases[] = {
        {"bytes after the packet are ignored", trailing, true},
        {"one byte short", shortOne, false},
        {"checksum", badSum, false},
        {"L = 1", lengthOne, false},
        {"L = 251", length251, false},
        {"empty", {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckModemPacket(c.packet), c.valid) << c.name;

    // L = 251 with a checksum that would fit is still invalid
    std::uint16_t sum = 0;
    for (int i = 0; i < 250; ++i)
        sum = std::uint16_t(sum + length251[std::size_t(i)]);
    sum = std::uint16_t(sum - 2);
    length251[250] = std::uint8_t(sum >> 8);
    length251[251] = std::uint8_t(sum);
    EXPECT_FALSE(CheckModemPacket(length251));
}

TEST(ModemTransport, ChunksLessThan100MsApartHoldTimeOutBack)
{
    Clock clock;
    auto& x = clock.transport;
    x.Modem321SendData(B("ATA"), ModemFlags::AwaitedCommand);
    x.SetTimeOutTimer(3);
    for (long t = 60; t <= 1200; t += 60) {
        clock.RunTo(t);
        clock.Chunk("~");
    }
    EXPECT_EQ(clock.ticks, 0);
    EXPECT_FALSE(x.ModemTimedOut);
    EXPECT_FALSE(x.ModemRxComplete);
    // after the last chunk the ticks come again, a full period later
    clock.RunTo(1299);
    EXPECT_EQ(clock.ticks, 0);
    clock.RunTo(1500);
    EXPECT_EQ(clock.ticks, 3);
    EXPECT_TRUE(x.ModemTimedOut);
}

TEST(ModemTransport, ATimeOutRunsOutAtItsTickAndTheTimerMayRestAfterwards)
{
    struct Case {
        int ticks;
        int runsOutAt;
    };
    for (const Case c : {Case{5, 5}, Case{1, 1}, Case{0, 1}, Case{-3, 1}}) {
        Clock clock;
        auto& x = clock.transport;
        x.SetTimeOutTimer(c.ticks);
        clock.RunTo(c.runsOutAt * 100 - 1);
        EXPECT_FALSE(x.ModemTimedOut) << c.ticks;
        EXPECT_TRUE(x.TimeOutNeeded());
        clock.RunTo(c.runsOutAt * 100);
        EXPECT_TRUE(x.ModemTimedOut) << c.ticks;
        EXPECT_FALSE(x.TimeOutNeeded()) << "nothing left to count";
    }
    // a silence count keeps it needed until the answer is complete
    Clock clock;
    auto& x = clock.transport;
    x.SetTimeOutTimer(1);
    x.Modem321SendData(B("AT"), ModemFlags::AwaitedCommand);
    clock.Chunk("\r\nOK");
    clock.RunTo(700);
    EXPECT_TRUE(x.TimeOutNeeded());
    clock.RunTo(800);
    EXPECT_TRUE(x.ModemRxComplete);
    EXPECT_FALSE(x.TimeOutNeeded());
    // taking the completion off while the silence count stands at 0 needs a tick again
    x.ModemRxComplete = false;
    EXPECT_TRUE(x.TimeOutNeeded());
}

} // namespace
