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

} // namespace
