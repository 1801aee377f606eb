// Replies that come after the engine has asked again and moved on: they must
// never be stored as the next block, nor count as the acknowledgement of a
// block the panel never took.
#include "EngineHarness.h"

#include <gtest/gtest.h>

namespace {

constexpr int ReadRequests = 140;
constexpr int WriteRequests = 75 + 14 + 12;

struct LateReplyTest : ::testing::Test {
    void SetUp() override
    {
        InitInstallCode[0] = 0x71;
        InitInstallCode[1] = 0x39;
        for (int a = 0; a < mm::ImageSize; ++a)
            CfgImage[a] = std::uint8_t(0xEE ^ a);
    }

    static Bytes Image(int from, int to) { return Bytes(CfgImage + from, CfgImage + to); }
    static Bytes Memory(const EngineRig& rig, int from, int to)
    {
        return Bytes(rig.panel.memory + from, rig.panel.memory + to);
    }
    static int Asked(const EngineRig& rig, const Bytes& request)
    {
        return int(std::count(rig.window.sent.begin(), rig.window.sent.end(), request));
    }
};

// The reply to the read of block 160 comes that many ticks late, by then
// after the reply to the request of that tick: after the retry of block 160
// (2 ticks), after the request of block 176 (3), after its retry (5), and
// later, when nothing is owed any more.
TEST_F(LateReplyTest, ALateReadReplyIsNeverStoredAsAnotherBlock)
{
    struct Case {
        const char* panel;
        int beforeData;
    };
    const Case panels[] = {{"echoes the address", -1}, {"puts zeros before the data", 0x0000},
                           {"puts other bytes before the data", 0xA55A}};
    for (const auto& p : panels) {
        for (int late = 1; late <= 8; ++late) {
            SCOPED_TRACE(std::string(p.panel) + ", late by " + std::to_string(late));
            EngineRig rig;
            rig.panel.beforeData = p.beforeData;
            rig.lateBy[160 / 16] = late;
            rig.RunProcess(100);
            EXPECT_EQ(Image(0, mm::GprsAreaEnd), Memory(rig, 0, mm::GprsAreaEnd));
            EXPECT_EQ(rig.window.refreshes, 1);
        }
    }
}

// A panel that does not echo the address pays nothing for it.
TEST_F(LateReplyTest, APanelThatPutsOtherBytesBeforeTheDataReadsWithoutRetries)
{
    for (int beforeData : {0x0000, 0xFFFF, 0x0010}) {
        SCOPED_TRACE(beforeData);
        EngineRig rig;
        rig.panel.beforeData = beforeData;
        EXPECT_EQ(rig.RunProcess(100), ReadRequests + 1);
        EXPECT_EQ(rig.window.sent.size(), std::size_t(ReadRequests));
        EXPECT_EQ(Image(0, mm::GprsAreaEnd), Memory(rig, 0, mm::GprsAreaEnd));
    }
}

// An acknowledgement carries nothing but its code. A late one comes while
// the request of the next block is lost on the way: taken for that block's,
// it would leave the block unwritten. Requests are counted from 0 with their
// retries: 8 is the block at 192, 9 its retry, 10 the block at 208; 80 is the
// byte at 1269, 81 its retry, 82 the next byte.
TEST_F(LateReplyTest, ALateAcknowledgementNeverPassesForALostRequest)
{
    struct Case {
        const char* name;
        int lateRequest;
        int late;
        std::vector<int> lost;
    };
    const Case cases[] = {
        {"late, the next block heard", 8, 3, {}},
        {"late past the retry, the next block lost", 8, 3, {10}},
        {"later still, the next block lost", 8, 4, {10}},
        {"late, the next block lost twice", 8, 3, {10, 11}},
        {"late past the retry of the next block, whose request was lost", 8, 5, {10}},
        {"late past the next block, the one after lost", 8, 6, {10, 12}},
        {"a byte late, the next byte lost", 80, 3, {82}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        rig.lateBy[c.lateRequest] = c.late;
        for (int n : c.lost)
            rig.panel.faults[n] = Fault::Silent;
        rig.RunProcess(200);
        EXPECT_EQ(Memory(rig, 64, 1278), Image(64, 1278));
        EXPECT_EQ(Memory(rig, 2048, 2240), Image(2048, 2240));
    }
}

// A request lost on the way costs its own retry and at most one more, on the
// next block, whose first acknowledgement might have been the lost one's.
TEST_F(LateReplyTest, ALostRequestCostsAtMostOneMoreRetry)
{
    for (int lost : {10, 80, 95}) {
        SCOPED_TRACE(lost);
        EngineRig write;
        write.panel.faults[lost] = Fault::Silent;
        write.RunProcess(200);
        EXPECT_LE(write.window.sent.size(), std::size_t(WriteRequests + 2));
        EXPECT_EQ(Memory(write, 64, 1278), Image(64, 1278));

        EngineRig read;
        read.panel.faults[lost] = Fault::Silent;
        read.RunProcess(100);
        EXPECT_EQ(read.window.sent.size(), std::size_t(ReadRequests + 1)) << "an echo settles it";
        EXPECT_EQ(Asked(read, read.window.sent[std::size_t(lost)]), 2);
    }
}

// The panel's reply to a block comes twice, the copy on the line 145 ms after
// the request, before the next block is asked at the next tick, and handed
// over after it; the next block's first request is lost. Requests are
// counted from 0: 32 is the read of block 512 (a write's block 512 is 28).
TEST_F(LateReplyTest, AReplyOnTheLineBeforeTheNextRequestNeverAnswersIt)
{
    struct Panel {
        const char* name;
        int beforeData;
    };
    const Panel panels[] = {{"echoes the address", -1}, {"puts zeros before the data", 0x0000}};
    for (const auto& p : panels) {
        SCOPED_TRACE(p.name);
        EngineRig read;
        read.panel.beforeData = p.beforeData;
        read.copies[32] = {1, 145ms};
        read.panel.faults[33] = Fault::Silent;
        read.RunProcess(100);
        EXPECT_EQ(Image(0, mm::GprsAreaEnd), Memory(read, 0, mm::GprsAreaEnd));
        EXPECT_EQ(Asked(read, read.window.sent[33]), 2);

        EngineRig write;
        write.copies[28] = {1, 145ms};
        write.panel.faults[29] = Fault::Silent;
        write.RunProcess(200);
        EXPECT_EQ(Memory(write, 64, 1278), Image(64, 1278));
        EXPECT_EQ(Asked(write, write.window.sent[29]), 2);
    }
}

// On a busy machine the replies are handed over late: the engine asks a block
// again before the reply to its first request has reached it, and may ask the
// next block before the reply to the retry has. Each reply was on the line
// 175 ms after its request, in time, but reaches the engine only after the
// request of the tick given. Blocks 544 and 560 are asked twice; the second
// reply to 560 is handed over after 576 is asked, and 576's own reply a tick
// later.
TEST_F(LateReplyTest, RepliesHandedOverLateOnABusyMachineAreNeverStoredAsAnotherBlock)
{
    const int b544 = 544 / 16;
    for (int beforeData : {-1, 0x0000}) {
        SCOPED_TRACE(beforeData < 0 ? "echoes the address" : "puts zeros before the data");
        EngineRig rig;
        rig.panel.beforeData = beforeData;
        // 544 asked, the second tick passes before its reply is handed over
        rig.lateBy[b544] = 2;
        // the retry's reply comes after 560 is asked
        rig.lateBy[b544 + 1] = 1;
        // the same for 560: its first reply after its retry, the second after 576
        rig.lateBy[b544 + 2] = 2;
        rig.lateBy[b544 + 3] = 1;
        rig.lateBy[b544 + 4] = 1;
        for (int n = b544; n < b544 + 5; ++n)
            rig.onLineAfter[n] = 175ms;
        rig.RunProcess(100);
        EXPECT_EQ(Image(0, mm::GprsAreaEnd), Memory(rig, 0, mm::GprsAreaEnd));
    }
}

// The first request for block 0 answered late, after the engine has asked
// again twice, and so has the second; the first request for block 16 is
// lost. An echoed 0 proves nothing, so neither late reply can show that the
// panel puts something else where the address would be echoed: each is a
// reply to a request for 0. Requests: 0 to 2 are block 0, 3 the lost one.
TEST_F(LateReplyTest, LateRepliesToBlockZeroAreNeverStoredAtTheNext)
{
    const struct {
        int firstLate, secondLate;
    } cases[] = {{4, 3}, {5, 3}, {4, 4}, {3, 2}, {6, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.firstLate) + " and " + std::to_string(c.secondLate) + " ticks late");
        EngineRig rig;
        rig.lateBy[0] = c.firstLate;
        rig.lateBy[1] = c.secondLate;
        rig.panel.faults[3] = Fault::Silent;
        rig.RunProcess(100);
        EXPECT_EQ(Image(0, mm::GprsAreaEnd), Memory(rig, 0, mm::GprsAreaEnd));
    }
}

// Every way the first requests of a read may be answered: in time, late by
// 2, 4 or 12 ticks (on the line after the request of the tick it comes in),
// or not at all. A panel that echoes the address gets no block stored at
// another's place; one that puts zeros there is never held up for good.
TEST_F(LateReplyTest, NoPatternOfLateOrLostRepliesStoresAnEchoingPanelsBlockElsewhere)
{
    constexpr int Requests = 6, Blocks = 8;
    const int outcomes[] = {0, 2, 4, 12, -1}; // ticks late; -1 lost
    int patterns = 1;
    for (int i = 0; i < Requests; ++i)
        patterns *= int(std::size(outcomes));
    for (int beforeData : {-1, 0x0000}) {
        for (int pattern = 0; pattern < patterns; ++pattern) {
            EngineRig rig;
            rig.panel.beforeData = beforeData;
            std::string name;
            for (int i = 0, p = pattern; i < Requests; ++i, p /= int(std::size(outcomes))) {
                const int late = outcomes[p % int(std::size(outcomes))];
                name += std::to_string(late) + " ";
                if (late < 0)
                    rig.panel.faults[i] = Fault::Silent;
                else if (late > 0)
                    rig.lateBy[i] = late;
            }
            rig.state.LinkState = 100;
            for (int t = 0; t < 200 && rig.state.LinkAddress < Blocks * 16; ++t)
                rig.Tick();
            ASSERT_GE(rig.state.LinkAddress, Blocks * 16) << "held up: " << name;
            if (beforeData < 0) {
                ASSERT_EQ(Bytes(CfgShadow, CfgShadow + Blocks * 16), Memory(rig, 0, Blocks * 16)) << name;
            }
        }
    }
}

} // namespace
