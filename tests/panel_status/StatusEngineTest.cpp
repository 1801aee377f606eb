// The status view tick by tick: the four polls of a cycle, what each reply
// repaints, and the cycle starting again after every kind of failure.
#include "link_engine/EngineHarness.h"

#include "text/Edition.h"

#include <gtest/gtest.h>

namespace {

// Chooses the Slovak or the English text by txt::slovak(), so each expected text matches the
// edition the build shows.
const char* Edition(const char* sk, const char* en) { return txt::slovak() ? sk : en; }

// The status bar text while polling goes well; LinkError below is the text after a failed reply.
std::string OnLine() { return Edition("Komunikácia s ústredňou: Režim sledovania (OnLine)", "Local communication: OnLine mode - OK"); }
std::string LinkError() { return Edition("Lokálna komunikácia s ústredňou: CHYBA !", "Local communication: ERROR !"); }

// Drops bit 7 of the first byte, so only the low seven bits count as the code.
std::uint8_t CodeOf(const Bytes& request) { return request[0] & 0x7F; }

std::vector<std::uint8_t> Codes(const std::vector<Bytes>& requests)
{
    std::vector<std::uint8_t> codes;
    for (const Bytes& r : requests)
        codes.push_back(CodeOf(r));
    return codes;
}

// A panel whose live state is the payload of each poll.
struct LivePanel {
    // One reply payload per poll code. For 0x0E, partition 1 reads state 1 and flags 0, and
    // partition 2 reads state 2 and flags 0x20. For 0x13, every zone byte is 0x11, so both zones
    // of each byte come out Green. For 0x12, all sixteen trouble bytes are clear. For 0x17, all
    // outputs are off.
    std::map<std::uint8_t, Bytes> payloads{
        {0x0E, {1, 0, 2, 0x20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0x13, Bytes(12, 0x11)},
        {0x12, Bytes(16, 0x00)},
        {0x17, {0x00}},
    };
    // Answers every request in a frame with the request's own code. A code missing from the map
    // gets an empty payload, and no request goes unanswered.
    std::optional<Bytes> operator()(const Bytes& request) const
    {
        const auto p = payloads.find(CodeOf(request));
        return Frame(CodeOf(request), p == payloads.end() ? Bytes{} : p->second);
    }
};

// LinkMode 6 with LinkState 800 is where every run below starts a status cycle. A failed reply
// also puts LinkState back to 800, and sending the partitions poll leaves it at 801.
struct StatusEngineTest : ::testing::Test {
    EngineRig rig;
    LivePanel panel;

    void SetUp() override
    {
        rig.state.LinkMode = 6;
        rig.state.LinkState = 800;
        rig.answer = [this](const Bytes& r) { return panel(r); };
    }
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            rig.Tick();
    }
};

// --- decoding, on the view alone

TEST(StatusView, PartitionLabelsAndColoursFollowStateAndFlags)
{
    // With state 1 only flag 0x02 adds text: 0xFD sets every other bit and still reads plain
    // DisARM. With state 2, 0x20 and 0x80 each add a note, exit before entry. States 0 and 3 give
    // a White lamp and no text whatever the flags.
    const struct {
        std::uint8_t state, flags;
        Lamp lamp;
        const char* sk;
        const char* en;
    } cases[] = {
        {1, 0x00, Lamp::Green, "Nechráni", "DisARM"},
        {1, 0x02, Lamp::Green, "Nechráni  (: Nátlakový kód !)", "DisARM  (: Duress code !)"},
        {1, 0xFD, Lamp::Green, "Nechráni", "DisARM"},
        {2, 0x00, Lamp::Red, "Chráni", "ARM"},
        {2, 0x20, Lamp::Red, "Chráni  (<- odchodový čas)", "ARM  (<- exit time)"},
        {2, 0x80, Lamp::Red, "Chráni  (-> príchodový čas)", "ARM  (-> entry time)"},
        {2, 0xA0, Lamp::Red, "Chráni  (<- odchodový čas)  (-> príchodový čas)", "ARM  (<- exit time)  (-> entry time)"},
        {0, 0xFF, Lamp::White, "", ""},
        {3, 0x02, Lamp::White, "", ""},
    };
    for (const auto& c : cases) {
        StatusView view;
        Bytes payload(16, 0);
        // Each partition owns two bytes, state then flags, so partition n starts at byte 2(n-1):
        // partition 3 is bytes 4 and 5.
        payload[4] = c.state; // partition 3
        payload[5] = c.flags;
        const StatusPaint paint = view.Partitions(payload.data(), 16);
        const PartitionLook expected{c.lamp, std::string("3 - ") + Edition(c.sk, c.en)};
        EXPECT_EQ(paint.partitions[2], expected) << int(c.state) << " " << int(c.flags);
    }
}

// With three bytes, partition 1 gets bytes 0 and 1 and is painted Red. Partition 2 has only its
// state byte, so it is not painted, yet that byte is still kept in StatusBytes.
TEST(StatusView, APartitionIsPaintedOnlyWhenBothItsBytesCame)
{
    StatusView view;
    const Bytes three{2, 0, 1};
    const StatusPaint paint = view.Partitions(three.data(), 3);
    ASSERT_TRUE(paint.partitions[0]);
    EXPECT_EQ(paint.partitions[0]->lamp, Lamp::Red);
    for (int p = 1; p < StatusPartitions; ++p)
        EXPECT_FALSE(paint.partitions[p]) << "partition " << p + 1;
    EXPECT_EQ(view.StatusBytes[2], 1);
    EXPECT_EQ(view.StatusBytes[3], 0);
}

// In every case the odd zone takes the high nibble and the even zone the low one. For 0x30, zone
// 11 reads 3 (Aqua) and zone 12 reads 0 (Yellow).
TEST(StatusView, ZoneBytesHoldTwoZonesEach)
{
    const struct {
        std::uint8_t byte;
        Lamp odd, even;
    } cases[] = {
        {0x21, Lamp::Red, Lamp::Green},
        {0xCC, Lamp::Yellow, Lamp::Yellow},
        {0x30, Lamp::Aqua, Lamp::Yellow},
        {0x13, Lamp::Green, Lamp::Aqua},
        {0xDE, Lamp::Green, Lamp::Red},
    };
    for (const auto& c : cases) {
        StatusView view;
        Bytes payload(12, 0x11);
        // Byte k, counted from 0, holds zones 2k+1 and 2k+2, so byte 5 holds zones 11 and 12 at
        // indexes 10 and 11.
        payload[5] = c.byte; // zones 11 and 12
        const StatusPaint paint = view.Zones(payload.data(), 12);
        EXPECT_EQ(paint.zones[10], c.odd) << int(c.byte);
        EXPECT_EQ(paint.zones[11], c.even) << int(c.byte);
        EXPECT_EQ(paint.zones[9], Lamp::Green);
    }

    // Two bytes cover zones 1 to 4 only; zone 4 is the low nibble 3 of 0x33, Aqua, and zone 5
    // stays unpainted.
    StatusView view;
    const Bytes two{0x21, 0x33};
    const StatusPaint paint = view.Zones(two.data(), 2);
    EXPECT_EQ(paint.zones[3], Lamp::Aqua);
    EXPECT_FALSE(paint.zones[4]);
}

// Lists the names of the checked boxes in TroubleBoxes order, so each comparison below also checks
// that order.
TEST(StatusView, TroubleBoxesComeFromTheKeptFlagBytes)
{
    const auto checked = [](const StatusPaint& paint) {
        std::vector<std::string> names;
        for (int i = 0; i < TroubleBoxCount; ++i)
            if ((*paint.troubles)[i])
                names.push_back(TroubleBoxes[i].name);
        return names;
    };
    StatusView view;
    Bytes flags(16, 0);
    flags[8] = 0x04; // byte 9
    EXPECT_EQ(checked(view.Troubles(flags.data(), 16)), std::vector<std::string>{"CheckBox_StateOut6"});

    flags = Bytes(16, 0);
    flags[1] = 0x90; // byte 2: mains, time
    flags[2] = 0x81; // byte 3: voice numbers 1 and 8
    flags[5] = 0x10; // byte 6: keypad 4 address
    flags[6] = 0x80; // byte 7: keypad 1 tamper
    flags[7] = 0x08; // byte 8: LVM
    flags[8] = 0x00;
    const std::vector<std::string> longer{"CheckBox_StateAC", "CheckBox_StateRTC", "CheckBox_StateTLF1",
                                          "CheckBox_StateTLF8", "CheckBox_StateAdrK4", "CheckBox_StateTamK1",
                                          "CheckBox_StatePh5"};
    EXPECT_EQ(checked(view.Troubles(flags.data(), 16)), longer);

    // a reply of two bytes changes bytes 1 and 2 only
    const Bytes two{0xFF, 0x40};
    std::vector<std::string> afterShort = longer;
    afterShort[0] = "CheckBox_StateAKU";
    afterShort.erase(afterShort.begin() + 1);
    EXPECT_EQ(checked(view.Troubles(two.data(), 2)), afterShort);
    // The kept trouble bytes start at StatusBytes[16], so byte 3 sits at index 18 and still holds
    // the 0x81 of the earlier reply.
    EXPECT_EQ(view.StatusBytes[16], 0xFF);
    EXPECT_EQ(view.StatusBytes[18], 0x81);

    // an empty reply repaints every box from the copy
    EXPECT_EQ(checked(view.Troubles(nullptr, 0)), afterShort);
}

// Bit k of the byte is output k+1: set paints Red, clear paints Green. An empty reply paints no
// output.
TEST(StatusView, OutputBitZeroIsOutputOne)
{
    StatusView view;
    const Bytes one{0x01};
    const StatusPaint paint = view.Outputs(one.data(), 1);
    EXPECT_EQ(paint.outputs[0], Lamp::Red);
    for (int k = 1; k < StatusOutputs; ++k)
        EXPECT_EQ(paint.outputs[k], Lamp::Green) << "output " << k + 1;
    const Bytes high{0x80};
    EXPECT_EQ(view.Outputs(high.data(), 1).outputs[7], Lamp::Red);
    EXPECT_FALSE(view.Outputs(nullptr, 0).outputs[0]);
}

// --- the engine

TEST_F(StatusEngineTest, ACycleIsFourTicksOnePollEach)
{
    // One poll goes out per tick, so nine ticks give two full cycles and a third partitions poll.
    // Each reply is read and painted on the next tick, so the ninth poll's reply is not painted
    // yet, leaving eight paints.
    Ticks(9);
    EXPECT_EQ(Codes(rig.window.sent), (std::vector<std::uint8_t>{0x0E, 0x13, 0x12, 0x17, 0x0E, 0x13, 0x12, 0x17, 0x0E}));
    EXPECT_EQ(rig.state.LinkState, 801);
    EXPECT_EQ(rig.window.status(), OnLine());
    ASSERT_EQ(rig.window.paints.size(), 8u);
    const StatusPaint& partitions = rig.window.paints[0];
    // Partition 2 reads payload bytes 2 and 3, which are state 2 with flag 0x20.
    EXPECT_EQ(partitions.partitions[1], (PartitionLook{Lamp::Red, Edition("2 - Chráni  (<- odchodový čas)", "2 - ARM  (<- exit time)")}));
    EXPECT_EQ(rig.window.paints[1].zones[23], Lamp::Green);
    EXPECT_TRUE(rig.window.paints[2].troubles);
    EXPECT_EQ(rig.window.paints[3].outputs[0], Lamp::Green);
    // A poll frame is three bytes with no payload.
    for (const Bytes& request : rig.window.sent)
        EXPECT_EQ(request.size(), 3u) << "a poll carries no payload";
}

// Covers all sixteen pairs of poll and failure kind. The spoilt reply goes out in the tick that
// sends the failing poll. The next tick only flags the error, sending and painting nothing. The
// tick after that starts again at 0x0E.
TEST_F(StatusEngineTest, EveryFailureStartsTheCycleAgainAtThePartitions)
{
    enum class Kind { Silent, BadChecksum, OtherCode, Torn };
    for (std::uint8_t failing : {0x0E, 0x13, 0x12, 0x17}) {
        for (Kind kind : {Kind::Silent, Kind::BadChecksum, Kind::OtherCode, Kind::Torn}) {
            EngineRig r;
            r.state.LinkMode = 6;
            r.state.LinkState = 800;
            bool spoilt = false;
            r.answer = [&](const Bytes& request) -> std::optional<Bytes> {
                Bytes reply = *panel(request);
                if (CodeOf(request) != failing || spoilt)
                    return reply;
                spoilt = true;
                switch (kind) {
                case Kind::Silent: return std::nullopt;
                // Flips the lowest bit of the frame's last byte; Torn keeps just over half the
                // frame.
                case Kind::BadChecksum: reply.back() ^= 0x01; break;
                case Kind::OtherCode: reply = Frame(0x07, {}); break;
                case Kind::Torn: reply.resize(reply.size() / 2 + 1); break;
                }
                return reply;
            };
            const std::string label = "poll " + std::to_string(failing) + " kind " + std::to_string(int(kind));
            int ticks = 0;
            // The failing poll is at most the fourth of a cycle, so eight ticks always reach it.
            while (!spoilt && ticks < 8) {
                r.Tick();
                ++ticks;
            }
            const std::size_t sentBefore = r.window.sent.size();
            const std::size_t paintsBefore = r.window.paints.size();
            r.Tick(); // looks at the spoilt reply
            EXPECT_EQ(r.state.LinkState, 800) << label;
            EXPECT_EQ(r.window.status(), LinkError()) << label;
            EXPECT_EQ(r.window.sent.size(), sentBefore) << label;
            EXPECT_EQ(r.window.paints.size(), paintsBefore) << label;
            r.Tick();
            EXPECT_EQ(CodeOf(r.window.sent.back()), 0x0E) << label;
            // The four ticks send 0x13, 0x12, 0x17 and 0x0E again, so the cycle has completed once
            // and LinkState is back at 801.
            for (int i = 0; i < 4; ++i)
                r.Tick();
            EXPECT_EQ(r.window.status(), OnLine()) << label;
            EXPECT_EQ(r.state.LinkState, 801) << label;
        }
    }
}

// With no reply, ticks alternate between sending the partitions poll (801) and finding nothing to
// read (800, error text). So the panel is polled every second tick and nothing is ever painted.
TEST_F(StatusEngineTest, ASilentPanelIsAskedForItsPartitionsEverySecondTick)
{
    rig.answer = [](const Bytes&) { return std::nullopt; };
    for (int tick = 0; tick < 6; ++tick) {
        const std::size_t before = rig.window.sent.size();
        rig.Tick();
        if (tick % 2 == 0) {
            ASSERT_EQ(rig.window.sent.size(), before + 1) << tick;
            EXPECT_EQ(CodeOf(rig.window.sent.back()), 0x0E);
            EXPECT_EQ(rig.state.LinkState, 801);
        } else {
            EXPECT_EQ(rig.window.sent.size(), before) << tick;
            EXPECT_EQ(rig.window.status(), LinkError());
            EXPECT_EQ(rig.state.LinkState, 800);
        }
    }
    EXPECT_TRUE(rig.window.paints.empty());
}

// Short replies: each paints only the partitions, zones and outputs its own
// bytes carry, and the kept copies change only where it has bytes.
TEST_F(StatusEngineTest, ShortRepliesRepaintOnlyWhatTheyCarry)
{
    // Five ticks send the four polls, and ticks 2 to 5 read the replies: four paints. The trouble
    // reply's second byte 0x80 checks the mains box. The empty outputs reply paints nothing, while
    // the kept copies take the partition flags 0xA0 and the zone byte 0x21.
    panel.payloads[0x0E] = {2, 0xA0, 1};
    panel.payloads[0x13] = {0x21};
    panel.payloads[0x12] = {0x00, 0x80};
    panel.payloads[0x17] = {};
    Ticks(5);
    ASSERT_EQ(rig.window.paints.size(), 4u);
    const StatusPaint& p = rig.window.paints[0];
    EXPECT_TRUE(p.partitions[0]);
    EXPECT_FALSE(p.partitions[1]);
    const StatusPaint& z = rig.window.paints[1];
    EXPECT_EQ(z.zones[0], Lamp::Red);
    EXPECT_EQ(z.zones[1], Lamp::Green);
    EXPECT_FALSE(z.zones[2]);
    EXPECT_TRUE((*rig.window.paints[2].troubles)[0]); // mains
    EXPECT_FALSE(rig.window.paints[3].outputs[0]);
    EXPECT_EQ(rig.engine.statusView().StatusBytes[1], 0xA0);
    EXPECT_EQ(rig.engine.statusView().ZoneStatusBytes[0], 0x21);
}

} // namespace
