// How the reply check finds out whether the panel echoes the address before
// a read's data: from a panel that echoes it, a copy or a late reply must
// never be stored at another block; a panel that puts zeros or a constant
// there must never be held up for good, whatever the constant, and a panel
// that answers in time pays nothing either way.
#include "EngineHarness.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A panel, or an LCD keypad, answering the memory reads of a table run.
struct TablePanel {
    std::uint8_t memory[mm::ImageSize];
    int beforeData = -1;  // the two bytes before a read's data: -1 the address, else this value
    std::set<int> lost;   // requests never heard, by number

    TablePanel()
    {
        for (int a = 0; a < mm::ImageSize; ++a)
            memory[a] = std::uint8_t(a * 7 + 3 + (a >> 8) * 11); // no two blocks alike
    }

    std::optional<Bytes> Answer(int number, const Bytes& request)
    {
        if (lost.contains(number))
            return std::nullopt;
        const std::uint8_t code = request[0] & 0x7F;
        const int length = code == 0x02 ? 1 : code == 0x04 || code == 0x0A ? 16 : 0;
        if (length == 0)
            return Frame(code, {});
        const int address = request[2] << 8 | request[3];
        Bytes p{std::uint8_t(beforeData < 0 ? request[2] : beforeData >> 8),
                std::uint8_t(beforeData < 0 ? request[3] : beforeData)};
        p.insert(p.end(), memory + address, memory + address + length);
        return Frame(code, p);
    }
};

struct TableRig : DeviceRig<TablePanel> {
    TablePanel& panel = device;
    // nothing read yet
    TableRig() { std::fill(std::begin(CfgShadow), std::end(CfgShadow), 0x5A); }
};

struct Process {
    const char* name;
    int mode, firstState;
    int from;     // the first address it reads
    int requests; // a read that answers in time asks this many
    bool (*busy)(int linkState);
};
const Process Processes[] = {
    {"configuration read", 3, 100, 0, 140, [](int s) { return s > 2; }},
    {"journal read", 3, 700, 1264, 49, [](int s) { return s > 2; }},
    {"keypad read", 4, 400, 0, 128, [](int s) { return s != 300; }},
};

struct Kind {
    const char* name;
    int beforeData(const Process& p) const { return constant == FirstAddress ? p.from : constant; }
    static constexpr int FirstAddress = -2;
    int constant;
};
const Kind Kinds[] = {
    {"echoes the address", -1},
    {"puts zeros there", 0x0000},
    {"puts the first address asked there", Kind::FirstAddress},
    {"puts 0010 there", 0x0010},
};

// What may happen to one request's reply.
struct Fault {
    enum What { Late, Lost, Copy } what;
    int ticks; // late by, or the copy that many ticks after the reply
};
std::string Describe(const Fault& f, int request)
{
    const char* what[] = {"late by ", "lost", "copied after "};
    return "request " + std::to_string(request) + " " + what[f.what] +
           (f.what == Fault::Lost ? "" : std::to_string(f.ticks) + " ticks");
}
std::vector<Fault> AllFaults()
{
    std::vector<Fault> faults{{Fault::Late, 2}, {Fault::Late, 4}, {Fault::Late, 12}, {Fault::Lost, 0}};
    for (int t = 0; t <= 5; ++t)
        faults.push_back({Fault::Copy, t});
    return faults;
}
constexpr int FaultyRequests = 6; // the first requests of a read, where the verdict is made
constexpr int Blocks = 8;         // the blocks checked

void Apply(TableRig& rig, const Fault& f, int request)
{
    switch (f.what) {
    case Fault::Late: rig.lateBy[request] = f.ticks; break;
    case Fault::Lost: rig.panel.lost.insert(request); break;
    case Fault::Copy: rig.copies[request] = {f.ticks, std::nullopt}; break;
    }
}

struct Outcome {
    bool reached;  // the first blocks were read
    bool exact;    // each from its own reply
};

// Runs a read with the faults until its first blocks are in.
Outcome RunRead(const Process& p, int beforeData, const std::vector<std::pair<int, Fault>>& faults)
{
    TableRig rig;
    rig.panel.beforeData = beforeData;
    for (const auto& [request, fault] : faults)
        Apply(rig, fault, request);
    rig.state.LinkMode = p.mode;
    rig.state.LinkState = p.firstState;
    const int end = p.from + Blocks * 16;
    for (int t = 0; t < 400 && rig.state.LinkAddress < end; ++t)
        rig.Tick();
    const bool reached = rig.state.LinkAddress >= end;
    return {reached, reached && std::equal(CfgShadow + p.from, CfgShadow + end, rig.panel.memory + p.from)};
}

// Also an empty one, whose blocks are all alike.
TEST(EchoTest, APanelInTimePaysNothing)
{
    for (const Process& p : Processes) {
        for (const Kind& k : Kinds) {
            for (const bool empty : {false, true}) {
                SCOPED_TRACE(std::string(p.name) + ", a panel that " + k.name + (empty ? ", empty" : ""));
                TableRig rig;
                rig.panel.beforeData = k.beforeData(p);
                if (empty)
                    std::fill(std::begin(rig.panel.memory), std::end(rig.panel.memory), 0);
                rig.state.LinkMode = p.mode;
                rig.RunWhile(p.firstState, p.busy, 1000);
                EXPECT_EQ(rig.window.sent.size(), std::size_t(p.requests));
                const int end = p.from + p.requests * 16;
                EXPECT_TRUE(std::equal(CfgShadow + p.from, CfgShadow + end, rig.panel.memory + p.from));
            }
        }
    }
}

// Any one fault among the first requests of a read: a late reply, a lost
// request or a copy of a reply, each reply on the line just after the
// request of the tick it comes in, so that only the reply check can tell it.
// No panel gets a block stored from another's reply, or is held up.
TEST(EchoTest, NoSingleFaultStoresABlockElsewhereOrHoldsAPanelUp)
{
    for (const Process& p : Processes) {
        for (const Kind& k : Kinds) {
            for (int request = 0; request < FaultyRequests; ++request) {
                for (const Fault& f : AllFaults()) {
                    SCOPED_TRACE(std::string(p.name) + ", a panel that " + k.name + ", " + Describe(f, request));
                    const Outcome o = RunRead(p, k.beforeData(p), {{request, f}});
                    EXPECT_TRUE(o.reached) << "held up";
                    EXPECT_TRUE(o.exact) << "a block stored from another's reply";
                }
            }
        }
    }
}

// Two faults among the first requests never hold a panel up for good.
TEST(EchoTest, NoTwoFaultsHoldAnyPanelUp)
{
    const std::vector<Fault> faults = AllFaults();
    for (const Process& p : Processes) {
        for (const Kind& k : Kinds) {
            for (int first = 0; first < FaultyRequests; ++first) {
                for (int second = first + 1; second < FaultyRequests; ++second) {
                    for (const Fault& f : faults) {
                        for (const Fault& g : faults) {
                            const Outcome o = RunRead(p, k.beforeData(p), {{first, f}, {second, g}});
                            ASSERT_TRUE(o.reached) << p.name << ", a panel that " << k.name << ", "
                                                   << Describe(f, first) << " and " << Describe(g, second);
                        }
                    }
                }
            }
        }
    }
}


Bytes Join(const Bytes& a, const Bytes& b)
{
    Bytes joined = a;
    joined.insert(joined.end(), b.begin(), b.end());
    return joined;
}

int Asked(const TableRig& rig, int address)
{
    return int(std::count_if(rig.window.sent.begin(), rig.window.sent.end(),
                             [&](const Bytes& r) { return AddressOf(r) == address; }));
}

bool Stored(const TableRig& rig, int from, int to)
{
    return std::equal(CfgShadow + from, CfgShadow + to, rig.panel.memory + from);
}

// A configuration read on a line the test serves by hand: block 0 asked and
// answered, and block 16 asked.
struct HandRig : TableRig {
    explicit HandRig(int beforeData)
    {
        connected = false;
        panel.beforeData = beforeData;
        state.LinkMode = 3;
        state.LinkState = 100;
        Tick();
        Deliver(Reply(0));
        Tick();
    }
    Bytes Reply(int request) { return *panel.Answer(-1, window.sent[std::size_t(request)]); }
    // 16's first request has no answer in its two ticks, its second is
    // answered in time, and 32 is asked.
    void AskThirtyTwoAfterSixteenAskedTwice()
    {
        Tick();
        Tick();
        Deliver(Reply(2), After(2));
        Tick();
    }
    // Just after a request went on the line.
    LineTime After(int request) { return WrittenAt(request) + 1ms; }
};

// The panel's reply to block 0 comes once more, after block 16 was asked:
// before or after 16's own reply, alone or joined to it in one delivery.
TEST(EchoTest, ACopyOfBlockZerosReplyIsNeverStoredAtSixteen)
{
    const struct {
        const char* name;
        bool joined, copyFirst;
        // how often 16 is asked: a copy that replaces 16's reply, or that
        // counting took for 16's before an address was echoed twice, costs a
        // retry
        int asked16;
    } cases[] = {
        {"after 16's reply", false, false, 2},
        {"before 16's reply", false, true, 2},
        {"joined after 16's reply", true, false, 1},
        {"joined before 16's reply", true, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HandRig rig(-1);
        const Bytes copy = rig.Reply(0), reply16 = rig.Reply(1);
        const Bytes& first = c.copyFirst ? copy : reply16;
        const Bytes& second = c.copyFirst ? reply16 : copy;
        if (c.joined) {
            rig.Deliver(Join(first, second), LineReads{{0, rig.After(1)}, {first.size(), rig.After(1) + 50ms}});
        } else {
            rig.Deliver(first, rig.After(1));
            rig.Deliver(second, rig.After(1) + 100ms);
        }
        for (int t = 0; t < 6 && rig.state.LinkAddress < 32; ++t) {
            rig.Tick();
            if (rig.window.sent.size() > 2 && AddressOf(rig.window.sent.back()) == 16)
                rig.Deliver(rig.Reply(int(rig.window.sent.size()) - 1));
        }
        EXPECT_TRUE(Stored(rig, 0, 32));
        EXPECT_EQ(Asked(rig, 16), c.asked16);
    }
}

// A reply that reached the engine in time but joined to a frame that was on
// the line before the request went out is taken at once, in a read as in the
// connection check.
TEST(EchoTest, AReplyJoinedToAStaleFrameAnswers)
{
    for (int beforeData : {-1, 0x0000}) {
        SCOPED_TRACE(beforeData);
        HandRig rig(beforeData);
        const Bytes stale = rig.Reply(0);
        rig.Deliver(Join(stale, rig.Reply(1)), LineReads{{0, rig.After(1) - 2ms}, {stale.size(), rig.After(1)}});
        rig.Tick();
        EXPECT_EQ(rig.state.LinkAddress, 32);
        EXPECT_TRUE(Stored(rig, 0, 32));
    }
    TableRig rig;
    rig.connected = false;
    rig.state.LinkMode = 3;
    rig.state.LinkState = 0;
    rig.Tick();
    const Bytes stale = Frame(0x06, {'O', 'L', 'D'});
    rig.Deliver(Join(stale, Frame(0x06, {'N', 'E', 'W'})),
                LineReads{{0, rig.WrittenAt(0) - 2ms}, {stale.size(), rig.WrittenAt(0) + 1ms}});
    rig.Tick();
    EXPECT_EQ(rig.state.LinkState, 2);
    EXPECT_NE(rig.window.status().find("\"NEW\""), std::string::npos);
}

// When a request went on the line decides what may answer it. Block 32's
// request goes on the line 40 ms after the engine handed it to the port and
// is lost, and a copy of 16's reply comes on the line in between: not 32's
// answer. Or 32's first reply comes on the line in time but reaches the
// engine only after it has asked again, and the second request is lost: the
// panel cannot tell the two requests apart, so the first reply answers the
// second. Or the port never puts 32's first request on the line, so only the
// second can be answered. Each way 32 is asked twice.
TEST(EchoTest, WhenARequestWentOutDecidesWhatAnswersIt)
{
    const struct {
        const char* name;
        void (*fault)(TableRig&);
    } cases[] = {
        {"a copy before the request was written",
         [](TableRig& rig) {
             rig.writtenAfter[2] = 40ms;
             rig.panel.lost.insert(2);
             rig.copies[1] = {1, TickTime + 20ms};
         }},
        {"the first reply handed over after the second request",
         [](TableRig& rig) {
             rig.lateBy[2] = 2;
             rig.onLineAfter[2] = 175ms;
             rig.panel.lost.insert(3);
         }},
        {"the first request never put on the line",
         [](TableRig& rig) {
             rig.neverWritten.insert(2);
             rig.panel.lost.insert(2);
         }},
    };
    for (const auto& c : cases) {
        for (int beforeData : {-1, 0x0000}) {
            SCOPED_TRACE(std::string(c.name) + (beforeData < 0 ? ", echoes" : ", zeros"));
            TableRig rig;
            rig.panel.beforeData = beforeData;
            c.fault(rig);
            rig.state.LinkMode = 3;
            rig.state.LinkState = 100;
            for (int t = 0; t < 40 && rig.state.LinkAddress < 64; ++t)
                rig.Tick();
            EXPECT_EQ(rig.state.LinkAddress, 64);
            EXPECT_TRUE(Stored(rig, 0, 64));
            EXPECT_EQ(Asked(rig, 32), 2);
        }
    }
}

// A keypad whose reply to block 16 comes so late that the engine has read 16
// to 31 byte by byte meanwhile and asked block 32: the byte reads have shown
// that it echoes the address, so the late block is not taken for 32.
TEST(EchoTest, TheVerdictHoldsAcrossTheKeypadsSwitchToByteReads)
{
    for (int late = 15; late <= 22; ++late) {
        SCOPED_TRACE(late);
        TableRig rig;
        rig.lateBy[1] = late;
        rig.state.LinkMode = 4;
        rig.RunWhile(400, [](int s) { return s != 300; }, 1000);
        EXPECT_TRUE(Stored(rig, 0, mm::BankDataSize));
    }
}

// A keypad that puts 0010 where others echo the address, read byte by byte
// from 0 after its first block went unanswered, reads on to its end.
TEST(EchoTest, AKeypadWithAConstantReadsOnAfterAFallBack)
{
    TableRig rig;
    rig.panel.beforeData = 0x0010;
    rig.panel.lost.insert(0);
    rig.state.LinkMode = 4;
    rig.RunWhile(400, [](int s) { return s != 300; }, 1000);
    EXPECT_EQ(rig.state.LinkState, 300);
    EXPECT_TRUE(Stored(rig, 0, mm::BankDataSize));
    EXPECT_EQ(rig.window.sent.size(), std::size_t(1 + 32 + 126));
}


// A panel that puts zeros where others echo the address. Block 16's first
// request is answered late, after 32 was asked; 32's request is lost; and
// a copy of block 0's reply that was on the line before 16 was asked
// reaches the engine then too. The copy can answer no request asked after
// it began, so the late reply is still owed to 16's second request.
TEST(EchoTest, AFrameIsCountedOnlyForRequestsSentBeforeItBegan)
{
    HandRig rig(0x0000);
    rig.AskThirtyTwoAfterSixteenAskedTwice();
    rig.Deliver(rig.Reply(0), rig.After(0) + 50ms);
    rig.Deliver(rig.Reply(1), rig.After(3));
    rig.connected = true;
    for (int t = 0; t < 20 && rig.state.LinkAddress < 64; ++t)
        rig.Tick();
    EXPECT_TRUE(Stored(rig, 0, 64));
}

// The same panel; block 16's first request is lost, and a copy of the reply
// to the second reaches the engine after 32 was asked, though it was on the
// line before. It goes to the request still owed for 16, but it came before
// 32 was asked, so 32's own reply is taken at once.
TEST(EchoTest, AStaleFrameForAnEarlierBlockCostsTheNextNothing)
{
    HandRig rig(0x0000);
    rig.AskThirtyTwoAfterSixteenAskedTwice();
    rig.Deliver(rig.Reply(2), rig.After(2) + 100ms);
    rig.Deliver(rig.Reply(3), rig.After(3));
    rig.Tick();
    EXPECT_EQ(rig.state.LinkAddress, 48);
    EXPECT_TRUE(Stored(rig, 0, 48));
    EXPECT_EQ(Asked(rig, 32), 1);
}

// A reply spoilt on the way, its checksum wrong and where the echo would be
// the bytes 00 10, tells nothing: a panel that puts zeros there reads on,
// with one more request for the spoilt one. A stray frame that passes the
// checksum by chance may pass for an echo of 16, but holds up nothing for
// good.
TEST(EchoTest, ASpoiltOrStrayFrameHoldsNoPanelUp)
{
    for (const bool stray : {false, true}) {
        SCOPED_TRACE(stray ? "stray" : "spoilt");
        HandRig rig(0x0000);
        Bytes frame = rig.Reply(1);
        frame[3] = 0x10;
        if (stray)
            frame.back() = FrameChecksum(frame.data(), int(frame.size()) - 1);
        rig.Deliver(frame);
        rig.connected = true;
        for (int t = 0; t < 40 && rig.state.LinkAddress < 128; ++t)
            rig.Tick();
        EXPECT_TRUE(Stored(rig, 0, 16));
        EXPECT_TRUE(Stored(rig, 32, 128));
        if (!stray) {
            EXPECT_TRUE(Stored(rig, 16, 32));
            EXPECT_EQ(Asked(rig, 16), 2);
        }
    }
}

// The first request of a read answered late, after the engine has asked
// again twice, and so has the second; the first request for the next block
// is lost. Neither late reply is stored at the next block, in any read.
TEST(EchoTest, LateRepliesToTheFirstBlockAreNeverStoredAtTheNext)
{
    const struct {
        int firstLate, secondLate;
    } lates[] = {{4, 3}, {5, 3}, {4, 4}, {3, 2}, {6, 5}};
    for (const Process& p : Processes) {
        for (const auto& l : lates) {
            SCOPED_TRACE(std::string(p.name) + ", " + std::to_string(l.firstLate) + " and " +
                         std::to_string(l.secondLate) + " ticks late");
            TableRig rig;
            rig.lateBy[0] = l.firstLate;
            rig.lateBy[1] = l.secondLate;
            rig.panel.lost.insert(3);
            rig.state.LinkMode = p.mode;
            rig.RunWhile(p.firstState, p.busy, 1000);
            EXPECT_TRUE(Stored(rig, p.from, p.from + p.requests * 16));
        }
    }
}

// What shows the echo is gathered anew for each read: another panel may be
// on the line by then. A panel that echoes, read after one that puts zeros
// there, gets block 0's late replies refused at 16; one that puts zeros
// there, read after one that echoes, is not held up.
TEST(EchoTest, EachReadFindsOutAnew)
{
    for (const bool echoesSecond : {true, false}) {
        SCOPED_TRACE(echoesSecond ? "echoes after zeros" : "zeros after echoes");
        TableRig rig;
        rig.panel.beforeData = echoesSecond ? 0x0000 : -1;
        rig.state.LinkMode = 3;
        rig.RunWhile(100, [](int s) { return s > 2; }, 1000);
        rig.panel.beforeData = echoesSecond ? -1 : 0x0000;
        const int first = int(rig.window.sent.size());
        if (echoesSecond) {
            rig.lateBy[first] = 4;
            rig.lateBy[first + 1] = 3;
            rig.panel.lost.insert(first + 3);
        }
        std::fill(CfgShadow, CfgShadow + mm::GprsAreaEnd, 0);
        rig.RunWhile(100, [](int s) { return s > 2; }, 1000);
        EXPECT_EQ(rig.state.LinkState, 0);
        EXPECT_TRUE(Stored(rig, 0, mm::GprsAreaEnd));
    }
}


// Once the panel has echoed two addresses besides 0, a copy of a reply that
// comes after the next request while that request is lost is refused too.
TEST(EchoTest, ACopyBesideALostRequestIsToldOnceTwoAddressesWereEchoed)
{
    for (const Process& p : Processes) {
        SCOPED_TRACE(p.name);
        TableRig rig;
        const int copied = p.from == 0 ? 3 : 2; // 48's reply, or 1296's
        rig.copies[copied] = {1, std::nullopt};
        rig.panel.lost.insert(copied + 1);
        rig.state.LinkMode = p.mode;
        rig.RunWhile(p.firstState, p.busy, 1000);
        EXPECT_TRUE(Stored(rig, p.from, p.from + p.requests * 16));
    }
}

} // namespace
