/*
 * Drives the link engine through its processes on an in-memory rig whose panel answers from its
 * own memory unless a fault is set for a request's index, while the window records what was sent,
 * logged and shown. Each test sets LinkMode and LinkState, calls Tick once per timer period, and
 * checks the requests, the configuration image, the status texts and the refresh and
 * selector-reset counts. The fixture fills the image with a pattern and keeps a copy, so a test
 * can show which ranges a process left alone.
 */
#include "EngineHarness.h"

#include "link/LinkStarters.h"
#include "text/Edition.h"
#include "text/MainTexts.h"

#include <gtest/gtest.h>

namespace {

// Picks the expected text for the edition the build shows.
const char* Edition(const char* sk, const char* en) { return txt::slovak() ? sk : en; }

struct LocalEngineTest : ::testing::Test {
    EngineRig rig;
    std::uint8_t imageBefore[mm::ImageSize];

    void SetUp() override
    {
        // Read requests carry this code, which is where the 0x7139 expected in later tests comes
        // from.
        InitInstallCode[0] = 0x71;
        InitInstallCode[1] = 0x39;
        // 0xEE ^ a differs between neighbouring addresses, so a block stored at the wrong address
        // shows; the result is cut to 8 bits.
        for (int a = 0; a < mm::ImageSize; ++a)
            CfgImage[a] = std::uint8_t(0xEE ^ a);
        std::memcpy(imageBefore, CfgImage, sizeof imageBefore);
    }

    // Each helper copies the half-open range [from, to).
    Bytes Image(int from, int to) const { return Bytes(CfgImage + from, CfgImage + to); }
    Bytes PanelMemory(int from, int to) const { return Bytes(rig.panel.memory + from, rig.panel.memory + to); }
    Bytes Before(int from, int to) const { return Bytes(imageBefore + from, imageBefore + to); }
};

} // namespace

TEST_F(LocalEngineTest, DeliveriesAreKeptLoggedOrDroppedByMode)
{
    const Bytes reply = Frame(0x06, {0x41, 0x42, 0x43});
    // Modes 0, 3, 4 and 6 keep the delivery for the engine to read on its next tick, and only mode
    // 0 also logs it; modes 1, 5 and 7 drop it before it reaches the frames.
    const struct {
        int mode;
        bool kept;
        bool logged;
    } cases[] = {{0, true, true}, {3, true, false}, {4, true, false}, {6, true, false},
                 {1, false, false}, {5, false, false}, {7, false, false}};
    for (const auto& c : cases) {
        EngineRig r;
        r.state.LinkMode = c.mode;
        r.Deliver(reply);
        EXPECT_EQ(r.engine.frames().RxReady, c.kept ? 1 : 0) << "mode " << c.mode;
        EXPECT_EQ(r.engine.frames().RxFrame, c.kept ? reply : Bytes{}) << "mode " << c.mode;
        EXPECT_EQ(r.window.memo, c.logged ? std::vector<std::string>{"RxD = _06_03_41_42_43"}
                                          : std::vector<std::string>{})
            << "mode " << c.mode;
    }
}

TEST_F(LocalEngineTest, OtherModesNeitherSendNorStep)
{
    // In these modes a tick neither sends nor moves LinkState away from the 100 it was given.
    for (int mode : {1, 2, 5, 7}) {
        EngineRig r;
        r.state.LinkMode = mode;
        r.state.LinkState = 100;
        r.Tick();
        EXPECT_TRUE(r.window.sent.empty()) << "mode " << mode;
        EXPECT_EQ(r.state.LinkState, 100) << "mode " << mode;
    }
}

TEST_F(LocalEngineTest, LogIsClearedOnlyWhenPastHundredLines)
{
    // A hundred lines is still within the limit, so this tick only appends.
    rig.window.memo.assign(100, "old");
    rig.Tick();
    ASSERT_EQ(rig.window.memo.size(), 101u);
    EXPECT_EQ(rig.window.memo.back(), "TxD = ^86^00");

    // Back in state 0 the next tick sends identify again; with 101 lines already there, the log is
    // cleared first, leaving only that line.
    rig.state.LinkState = 0;
    rig.Tick();
    EXPECT_EQ(rig.window.memo, std::vector<std::string>{"TxD = ^86^00"});
}

TEST_F(LocalEngineTest, ConnectionCheckIdentifiesThenPolls)
{
    // A leftover LinkStep must not stop the check from starting at identify; the third tick shows
    // it reset to 0.
    rig.state.LinkStep = 7;
    rig.Tick();
    EXPECT_EQ(rig.window.sent.back(), (Bytes{0x86, 0x00, 0x79}));
    rig.Tick();
    // The second tick takes the identify reply, shows the name it carries and sends the poll 0xD1,
    // whose checksum is ~0xD1 = 0x2E.
    EXPECT_EQ(rig.window.status(), Edition("Komunikácia s ústredňou: \"VELOR 13\"",
                                           "CENTRALE local communication:  \"VELOR 13\""));
    EXPECT_EQ(rig.window.sent.back(), (Bytes{0xD1, 0x00, 0x2E}));
    // The poll's answer ends the check back in state 0 without a further request.
    rig.Tick();
    EXPECT_EQ(rig.state.LinkState, 0);
    EXPECT_EQ(rig.state.LinkStep, 0);
    EXPECT_EQ(rig.window.statuses.size(), 1u) << "a passed check shows nothing more";
    EXPECT_EQ(rig.window.sent.size(), 2u);
}

TEST_F(LocalEngineTest, ConnectionCheckShowsItsErrorForEitherMissingReply)
{
    const char* error = Edition("Lokálna komunikácia s ústredňou: CHYBA !",
                                "CENTRALE local communication: ERROR !");
    // a silent panel: the error on every second tick, the identify request between
    rig.connected = false;
    for (int i = 0; i < 4; ++i)
        rig.Tick();
    EXPECT_EQ(rig.window.statuses, std::vector<std::string>(2, error));
    EXPECT_EQ(rig.window.sent, std::vector<Bytes>(2, Bytes{0x86, 0x00, 0x79}));

    // a panel that answers the poll with another code
    EngineRig r;
    // Index 1 is the second request, the poll; the identify reply still comes normally.
    r.panel.faults[1] = Fault::OtherCode;
    for (int i = 0; i < 3; ++i)
        r.Tick();
    EXPECT_EQ(r.window.status(), error);
    EXPECT_EQ(r.state.LinkState, 0);
}

TEST_F(LocalEngineTest, ReadTakesAddressesZeroTo2224AndFillsTheImageAtTheEnd)
{
    // 140 blocks of 16 bytes cover addresses 0 to 2239, one request a tick; the 141st tick handles
    // the last reply.
    const int ticks = rig.RunProcess(100);

    EXPECT_EQ(ticks, 141);
    ASSERT_EQ(rig.window.sent.size(), 140u);
    for (std::size_t i = 0; i < rig.window.sent.size(); ++i) {
        const Bytes& r = rig.window.sent[i];
        // Seven bytes: code, count, the four payload bytes of template 0x0A (address and code),
        // and the checksum.
        ASSERT_EQ(r.size(), 7u);
        EXPECT_EQ(r[0], 0x8A);
        EXPECT_EQ(AddressOf(r), int(16 * i));
        EXPECT_EQ(CodeOf(r), 0x7139);
    }
    // The image gets the panel's bytes only up to GprsAreaEnd; from there on it keeps the
    // fixture's pattern.
    EXPECT_EQ(Image(0, mm::GprsAreaEnd), PanelMemory(0, mm::GprsAreaEnd));
    EXPECT_EQ(Image(mm::GprsAreaEnd, mm::ImageSize), Before(mm::GprsAreaEnd, mm::ImageSize));
    EXPECT_EQ(rig.window.status(), Edition("Proces čítania = 99 %", "Data READ session = 99 %"));
    EXPECT_EQ(rig.window.refreshes, 1);
    EXPECT_EQ(rig.window.selectorResets, 1);
    EXPECT_EQ(rig.state.LinkStep, 0);
}

TEST_F(LocalEngineTest, ChoosingCommunicationAbortsAReadWithTheImageUnchanged)
{
    rig.state.LinkState = 100;
    for (int i = 0; i < 60; ++i)
        rig.Tick();
    // Choosing the first item text maps to Communication, whose state 0 restarts the connection
    // check.
    const auto item = LinkSelectorItemOf(txt::mainTexts().ComboBox1Items[0]);
    rig.state.LinkMode = 3;
    rig.state.LinkState = ProcessStateOf(item);
    const std::size_t aborted = rig.window.sent.size();
    for (int i = 0; i < 30; ++i)
        rig.Tick();

    // Sixty ticks are short of the 141 a full read needs, and read blocks are stored only when the
    // read ends, so the abort leaves the image as the fixture made it.
    EXPECT_EQ(Image(0, mm::ImageSize), Before(0, mm::ImageSize));
    EXPECT_EQ(rig.window.refreshes, 0);
    EXPECT_EQ(rig.window.sent[aborted], (Bytes{0x86, 0x00, 0x79})) << "back in the connection check";
    EXPECT_LE(rig.state.LinkState, 2);
}

// Every kind of bad reply gets one silent tick, then the error text and the
// same request again; the read still ends with the panel's bytes.
TEST_F(LocalEngineTest, ABadReadReplyIsAskedForAgainAfterOneSilentTick)
{
    for (Fault fault : {Fault::Silent, Fault::BadChecksum, Fault::Short, Fault::OtherCode}) {
        EngineRig r;
        // Index 5 is the sixth block, at address 80, so six ticks send blocks 0 to 5.
        r.panel.faults[5] = fault;
        r.state.LinkState = 100;
        for (int i = 0; i < 6; ++i)
            r.Tick();
        const std::string progress = r.window.status();
        // The tick after the bad reply sends nothing and leaves the progress text as it was.
        r.Tick();
        EXPECT_EQ(r.window.sent.size(), 6u) << "silent tick, fault " << int(fault);
        EXPECT_EQ(r.window.status(), progress);
        r.Tick();
        EXPECT_EQ(r.window.status(), Edition("Proces čítania = CHYBA !", "Data READ session = ERROR !"));
        ASSERT_EQ(r.window.sent.size(), 7u);
        // The resent request is byte for byte the one for block 5.
        EXPECT_EQ(r.window.sent[6], r.window.sent[5]);

        // The read then runs to its end and must still store every block from its correct reply.
        while (r.state.LinkState != 0)
            r.Tick();
        EXPECT_EQ(Image(0, mm::GprsAreaEnd), Bytes(r.panel.memory, r.panel.memory + mm::GprsAreaEnd))
            << "fault " << int(fault);
    }
}

TEST_F(LocalEngineTest, WriteSendsBlocksBytesAndTheGprsAreaUnderTheRightCodes)
{
    // The image's install code, 0x1234, differs from InitInstallCode, so the requests show which
    // one each went under.
    CfgImage[mm::InstallCode] = 0x12;
    CfgImage[mm::InstallCode + 1] = 0x34;
    std::memcpy(imageBefore, CfgImage, sizeof imageBefore);
    std::uint8_t panelBefore[mm::ImageSize];
    std::memcpy(panelBefore, rig.panel.memory, sizeof panelBefore);

    // 105 ticks for 101 requests: 75 blocks from 64 to 1248, 14 single bytes from 1264 to 1277 and
    // 12 blocks from 2048 to 2224.
    const int ticks = rig.RunProcess(200);

    EXPECT_EQ(ticks, 105);
    struct Expected {
        std::uint8_t code;
        int address;
    };
    std::vector<Expected> expected;
    for (int a = 64; a <= 1248; a += 16)
        expected.push_back({0x8B, a});
    for (int a = 1264; a <= 1277; ++a)
        expected.push_back({0x89, a});
    for (int a = 2048; a <= 2224; a += 16)
        expected.push_back({0x8B, a});
    ASSERT_EQ(rig.window.sent.size(), expected.size());
    ASSERT_EQ(expected.size(), 75u + 14u + 12u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Bytes& r = rig.window.sent[i];
        EXPECT_EQ(r[0], expected[i].code) << i;
        EXPECT_EQ(AddressOf(r), expected[i].address) << i;
        // Only the first request goes under InitInstallCode; every later one uses the code taken
        // from the image.
        EXPECT_EQ(CodeOf(r), i == 0 ? 0x7139 : 0x1234) << "request " << i;
    }

    EXPECT_EQ(PanelMemory(64, 1278), Image(64, 1278));
    EXPECT_EQ(PanelMemory(2048, 2240), Image(2048, 2240));
    // Addresses 0 to 63, 1278 to 2047 and from 2240 on are never written to the panel.
    EXPECT_EQ(PanelMemory(0, 64), Bytes(panelBefore, panelBefore + 64));
    EXPECT_EQ(PanelMemory(1278, 2048), Bytes(panelBefore + 1278, panelBefore + 2048));
    EXPECT_EQ(PanelMemory(2240, mm::ImageSize), Bytes(panelBefore + 2240, panelBefore + mm::ImageSize));
    EXPECT_EQ(Image(0, mm::ImageSize), Before(0, mm::ImageSize)) << "a write never changes the image";

    const std::string configDone = Edition("Proces zápisu = 99 %", "Data WRITE session = 99 %");
    // One status per request: index 88 is the 89th, the last of the 75 blocks and 14 bytes, shown
    // before the GPRS area begins.
    EXPECT_EQ(rig.window.statuses[75 + 14 - 1], configDone);
    EXPECT_EQ(rig.window.status(), Edition("GPRS proces zápisu = 99 %", "GPRS data WRITE session = 99 %"));
    EXPECT_EQ(rig.window.refreshes, 0);
    EXPECT_EQ(rig.window.selectorResets, 2) << "once when the GPRS area begins, once at the end";
}

TEST_F(LocalEngineTest, ABadChecksumOnBlock512IsRetriedAfterOneSilentTick)
{
    // Block index 28: write blocks start at address 64, 16 bytes apart.
    const int block512 = (512 - 64) / 16;
    rig.panel.faults[block512] = Fault::BadChecksum;
    rig.state.LinkState = 200;
    // Ticks until the request for 512 has gone out, making 29 requests.
    while (rig.window.sent.size() <= std::size_t(block512))
        rig.Tick();
    ASSERT_EQ(AddressOf(rig.window.sent.back()), 512);

    rig.Tick();
    // The silent tick sends nothing and still shows progress.
    EXPECT_EQ(rig.window.sent.size(), std::size_t(block512 + 1));
    EXPECT_EQ(rig.window.status(), Edition("Proces zápisu = 38 %", "Data WRITE session = 38 %"));
    rig.Tick();
    EXPECT_EQ(rig.window.status(), Edition("Proces zápisu = CHYBA !", "Data WRITE session = ERROR !"));
    EXPECT_EQ(rig.window.sent.back(), rig.window.sent[block512]);
    // Once the resend is acknowledged, the write moves on to the next block.
    rig.Tick();
    EXPECT_EQ(AddressOf(rig.window.sent.back()), 528);
}

TEST_F(LocalEngineTest, ClockIsSetFromThePcTimeAndRepeatedSilently)
{
    // With the panel silent, a missing clock reply shows no error text, and the next try builds a
    // fresh payload.
    rig.connected = false;
    rig.state.LinkState = 600;
    rig.Tick();
    EXPECT_EQ(rig.window.sent.back(), Frame(0x8D, {26, 2, 4, 14, 7, 9}));
    rig.Tick();
    // The payload's bytes come from the window's clock, so changing its seconds to 11 changes the
    // last byte of the next try.
    rig.window.now.second = 11;
    rig.Tick();
    EXPECT_EQ(rig.window.sent.back(), Frame(0x8D, {26, 2, 4, 14, 7, 11})) << "a fresh time each try";

    // Restarted at 600 with an answering panel, one tick sends and the next takes the
    // acknowledgement and ends the process.
    rig.connected = true;
    rig.state.LinkState = 600;
    rig.Tick();
    rig.Tick();
    EXPECT_EQ(rig.state.LinkState, 0);
    EXPECT_EQ(rig.window.selectorResets, 1);
    EXPECT_TRUE(rig.window.statuses.empty());
    EXPECT_EQ(rig.window.refreshes, 0);
}

TEST_F(LocalEngineTest, JournalReadKeepsOnly1278To2047)
{
    // Journal requests go under the master code from the image, 0x5678.
    CfgImage[mm::MasterCode] = 0x56;
    CfgImage[mm::MasterCode + 1] = 0x78;
    std::memcpy(imageBefore, CfgImage, sizeof imageBefore);

    rig.RunProcess(700);

    // 49 blocks from 1264 to 2032 reach up to 2047, but only 1278 to 2047 are stored; the first
    // block's bytes below 1278 are dropped.
    ASSERT_EQ(rig.window.sent.size(), 49u);
    for (std::size_t i = 0; i < rig.window.sent.size(); ++i) {
        EXPECT_EQ(AddressOf(rig.window.sent[i]), int(1264 + 16 * i));
        EXPECT_EQ(CodeOf(rig.window.sent[i]), 0x5678);
    }
    EXPECT_EQ(Image(1278, 2048), PanelMemory(1278, 2048));
    EXPECT_EQ(Image(0, 1278), Before(0, 1278));
    EXPECT_EQ(Image(2048, mm::ImageSize), Before(2048, mm::ImageSize));
    EXPECT_EQ(rig.window.status(), Edition("Načítanie denníka = 97 %", "Read journal = 97 %"));
    EXPECT_EQ(rig.window.refreshes, 1);
}

// A delivery that was on the line before the request went out is no reply in
// any process, however whole: the step goes on as if nothing had come. One
// that began after it, by as little as a millisecond, answers.
TEST_F(LocalEngineTest, ADeliveryThatBeganBeforeTheRequestIsNoReplyInAnyProcess)
{
    // An 18-byte payload of zeros serves as the block reply for the read processes.
    const Bytes block16(18, 0x00);
    // answered and missing are the states after the next tick, e.g. a read in state 100 goes to
    // 101 on a reply and to 102 when none counts, and the clock ends in 0 when acknowledged but
    // stays at 600 otherwise.
    const struct {
        const char* process;
        int mode, state;
        Bytes payload;          // of the reply to the request the state sends
        int answered, missing;  // LinkState after the next tick
    } cases[] = {
        {"connection check", 3, 0, {'V'}, 2, 0},
        {"read", 3, 100, block16, 101, 102},
        {"write", 3, 200, {}, 201, 211},
        {"GPRS-area write", 3, 1200, {}, 1201, 1211},
        {"clock", 3, 600, {}, 0, 600},
        {"journal", 3, 700, block16, 701, 702},
        {"keypad identify", 4, 300, {0x00, 'A'}, 302, 300},
        {"keypad read", 4, 400, block16, 401, 402},
        {"keypad write", 4, 500, {}, 501, 502},
        {"status view", 6, 800, {}, 802, 800},
        {"hardware test", 0, 0, {}, 2, 0},
    };
    for (const auto& c : cases) {
        // Only -1 ms counts as before the request: a delivery that began at the very instant of
        // sending is an answer.
        for (const auto began : {-1ms, 0ms, 1ms}) {
            SCOPED_TRACE(std::string(c.process) + ", on the line " + std::to_string(began.count()) +
                         " ms after the request");
            EngineRig r;
            // With the panel silent, the only delivery is the one the test makes.
            r.connected = false;
            r.state.LinkMode = c.mode;
            r.state.LinkState = c.state;
            r.Tick();
            ASSERT_EQ(r.window.sent.size(), 1u);
            // The reply's code is the request's with bit 7 cleared, and its start is set relative
            // to when the first request went out.
            r.Deliver(Frame(std::uint8_t(r.window.sent[0][0] & 0x7F), c.payload), r.window.sentAt[0] + began);
            r.Tick();
            EXPECT_EQ(r.state.LinkState, began < 0ms ? c.missing : c.answered);
        }
    }
}
