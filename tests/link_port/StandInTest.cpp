// The panel and LCD keypad stand-ins, checked byte for byte through the real
// port object, so that the link tests built on them can trust what they say.
#include "PortFixture.h"
#include "peers/KeypadStandIn.h"
#include "peers/PanelStandIn.h"

using namespace std::chrono_literals;
using Bytes = PortFixture::Bytes;
using Chunks = std::vector<Bytes>;
using Written = peers::PtyLine::Written;
using peers::Misbehaviour;

namespace {

// A frame with its checksum: the complement of the XOR of every byte before it.
Bytes Frame(Bytes bytes)
{
    std::uint8_t x = 0;
    for (auto b : bytes)
        x ^= b;
    bytes.push_back(std::uint8_t(~x));
    return bytes;
}

Bytes Join(Bytes head, const Bytes& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

Bytes Block(std::uint8_t first)
{
    Bytes block(16);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = std::uint8_t(first + i);
    return block;
}

// Block 0x0140 holding Block(0xA0), as a read asks for it and as the panel
// replies with `echo` where the address goes.
const Bytes ReadBlock = Frame({0x8A, 0x04, 0x01, 0x40, 0x71, 0x39});
Bytes BlockReply(std::uint16_t echo = 0x0140)
{
    return Frame(Join({0x0A, 0x12, std::uint8_t(echo >> 8), std::uint8_t(echo)}, Block(0xA0)));
}

// The device's first write of the copy of a reply sent twice, among its
// writes from `first` on, which begin with the reply; none when it wrote no
// copy. The reply and its copy are written apart, so a write never holds
// bytes of both.
std::vector<Written>::const_iterator CopyBegins(const std::vector<Written>& writes, std::size_t first,
                                                std::size_t replySize)
{
    auto copy = writes.begin() + std::ptrdiff_t(first);
    for (std::size_t offset = 0; copy != writes.end() && offset < replySize; ++copy)
        offset += copy->bytes.size();
    return copy;
}

template <class Device>
class StandInTest : public PortFixture {
public:
    void SetUp() override
    {
        Connect(device.SlavePath());
        ASSERT_TRUE(port.OpenPort());
    }

    void Send(const Bytes& request) { EXPECT_TRUE(port.SendBytes(request.data(), std::uint16_t(request.size()))); }

    // Sends a request and returns all the device said in answer: waits until
    // the device is done with it and every byte it put on the line has come,
    // in however many deliveries.
    Bytes Ask(const Bytes& request)
    {
        const std::size_t done = device.RequestsDone(), sent = device.BytesSent();
        chunks.clear();
        Send(request);
        EXPECT_TRUE(peers::WaitUntil(
            [&] { return device.RequestsDone() > done && Received().size() >= device.BytesSent() - sent; }, 10s,
            Pump));
        return Received();
    }

    // Asks, and checks the answer on both ends of the line: the port received
    // exactly the bytes expected, and the device put them on the line in the
    // parts expected, a reply in one piece and a split one in two, 120 ms
    // apart. How the reader cut them into deliveries is the chunk rule's, and
    // on a busy machine the load's; here only the bytes count there.
    //
    // Inside a part the device writes each byte in its slot at the pace of
    // the line, so it leaves no pause of its own: a gap between its writes
    // comes from the slots or from the device being held up. An answer
    // during which the device was held up for 20 ms or more cannot tell.
    void ExpectAnswer(const Bytes& request, const Chunks& expected)
    {
        const std::size_t before = device.Writes().size();
        const HeldUp held({ThreadNamed("stand-in")});
        EXPECT_EQ(Ask(request), Joined(expected));
        const bool decides = held.Since() < 20ms;
        const auto writes = device.Writes();
        const auto parts = Parts({writes.begin() + std::ptrdiff_t(before), writes.end()}, expected);
        for (std::size_t p = 0; p < parts.size(); ++p) {
            SCOPED_TRACE("part " + std::to_string(p + 1));
            Bytes bytes;
            for (const auto& w : parts[p])
                bytes.insert(bytes.end(), w.bytes.begin(), w.bytes.end());
            EXPECT_EQ(bytes, expected[p]);
            if (p > 0 && !parts[p].empty() && !parts[p - 1].empty()) {
                EXPECT_GE(parts[p].front().began - parts[p - 1].back().returned, 120ms);
            }
            for (std::size_t i = 1; decides && i < parts[p].size(); ++i)
                EXPECT_LT(parts[p][i].began - parts[p][i - 1].returned, 40ms) << "the device paused inside a part";
        }
        ++answers;
        answersDecided += decides;
    }

    // The device's writes grouped into the parts of `expected` by where each
    // write begins; one that runs over a part's end stays with that part.
    static std::vector<std::vector<Written>> Parts(const std::vector<Written>& writes, const Chunks& expected)
    {
        std::vector<std::vector<Written>> parts(expected.size());
        std::size_t offset = 0, part = 0, partEnd = expected.empty() ? 0 : expected[0].size();
        for (const Written& w : writes) {
            while (part < expected.size() && offset >= partEnd && ++part < expected.size())
                partEnd += expected[part].size();
            if (part == expected.size()) {
                ADD_FAILURE() << "the device wrote more than the answer";
                break;
            }
            parts[part].push_back(w);
            offset += w.bytes.size();
        }
        return parts;
    }

    // Skips, saying why, when the device was held up in every answer, so that
    // none could show whether it leaves a pause inside a reply.
    void TearDown() override
    {
        if (answers > 0 && answersDecided == 0 && !HasFailure())
            GTEST_SKIP() << "the machine held the device up for 20 ms or more in every answer, so none could show "
                            "that it leaves no pause inside a reply";
    }

    int answers = 0, answersDecided = 0;
    Device device;
};

using PanelTest = StandInTest<peers::PanelStandIn>;
using KeypadTest = StandInTest<peers::KeypadStandIn>;

TEST_F(PanelTest, AnswersIdentifyPollAndReadAtThePaceOfTheLine)
{
    device.SetIdText("ABC");
    ExpectAnswer({0x86, 0x00, 0x79}, {{0x06, 0x03, 0x41, 0x42, 0x43, 0xBA}});
    ExpectAnswer(Frame({0xD1, 0x00}), {Frame({0x51, 0x03, 0x00, 0x00, 0x00})});

    device.SetMemory(0x0140, Block(0xA0));
    const auto start = std::chrono::steady_clock::now();
    // one delivery: no pause of 50 ms inside the reply
    ExpectAnswer(Frame({0x8A, 0x04, 0x01, 0x40, 0x71, 0x39}), {Frame(Join({0x0A, 0x12, 0x01, 0x40}, Block(0xA0)))});
    // 21 bytes at 4800 bps take 44 ms on the wire, then the chunk's 50 ms of silence
    EXPECT_GE(std::chrono::steady_clock::now() - start, 85ms);

    const auto log = device.Requests();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2].code, 0x0A);
    EXPECT_EQ(log[2].address, 0x0140);
    EXPECT_EQ(log[2].accessCode, 0x7139);
    EXPECT_TRUE(log[2].data.empty());
}

TEST_F(PanelTest, HonoursAccessCodesAsAConfigurationWriteChangesThem)
{
    struct Case {
        const char* name;
        Bytes request;
        bool answered;
    };
    Bytes newCodes = Block(0x40);
    newCodes[2] = 0x24, newCodes[3] = 0x68; // INSTALL code 2468 at 66..67
    const Case cases[] = {
        {"read under MASTER", Frame({0x8A, 0x04, 0x00, 0x40, 0x12, 0x34}), true},
        {"read under another code", Frame({0x8A, 0x04, 0x00, 0x40, 0x71, 0x40}), false},
        {"write under MASTER", Frame(Join({0x8B, 0x14, 0x01, 0x00, 0x12, 0x34}, Block(0))), false},
        {"byte write under INSTALL", Frame({0x89, 0x05, 0x04, 0xF0, 0x71, 0x39, 0x5A}), true},
        {"block carrying new codes, under the old", Frame(Join({0x8B, 0x14, 0x00, 0x40, 0x71, 0x39}, newCodes)), true},
        {"write under the old INSTALL code", Frame(Join({0x8B, 0x14, 0x01, 0x00, 0x71, 0x39}, Block(0))), false},
        {"write under the new INSTALL code", Frame(Join({0x8B, 0x14, 0x01, 0x00, 0x24, 0x68}, Block(0))), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes reply = Ask(c.request);
        ASSERT_EQ(!reply.empty(), c.answered);
        if (c.answered) {
            EXPECT_EQ(reply[0], c.request[0] & 0x7F);
        }
    }
    const auto memory = device.Memory();
    EXPECT_EQ(memory[0x04F0], 0x5A);
    EXPECT_EQ(Bytes(memory.begin() + 0x40, memory.begin() + 0x50), newCodes);
    EXPECT_EQ(device.InstallCode(), 0x2468);
    EXPECT_EQ(Bytes(memory.begin() + 0x100, memory.begin() + 0x110), Block(0));
}

TEST_F(PanelTest, EachMisbehaviourSpoilsTheReplyItsWay)
{
    device.SetIdText("ABC");
    const Bytes good = {0x06, 0x03, 0x41, 0x42, 0x43, 0xBA};
    struct Case {
        Misbehaviour kind;
        Chunks expected;
    };
    const Case cases[] = {
        {Misbehaviour::Silent, {}},
        {Misbehaviour::BadChecksum, {{0x06, 0x03, 0x41, 0x42, 0x43, 0xBB}}},
        {Misbehaviour::SplitReply, {{0x06, 0x03, 0x41}, {0x42, 0x43, 0xBA}}},
        {Misbehaviour::WrongCode, {Frame({0x07, 0x03, 0x41, 0x42, 0x43})}},
        {Misbehaviour::Noise, {Join({0x55, 0xAA, 0x00, 0xFF, 0x86}, good)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(peers::MisbehaviourName(c.kind));
        device.Misbehave(c.kind);
        ExpectAnswer({0x86, 0x00, 0x79}, c.expected);
        ExpectAnswer({0x86, 0x00, 0x79}, {good}); // once only
    }

    device.Misbehave(Misbehaviour::HangUp);
    Send({0x86, 0x00, 0x79});
    EXPECT_TRUE(peers::WaitUntil([&] { return device.HungUp() && faults > 0; }, 10s, Pump));
}

TEST_F(PanelTest, MisbehaviourPicksItsRepliesByCountAndByRequest)
{
    const auto read = [](int address) {
        return Frame({0x8A, 0x04, std::uint8_t(address >> 8), std::uint8_t(address), 0x71, 0x39});
    };
    device.Misbehave(Misbehaviour::Silent, 2);
    device.Misbehave(Misbehaviour::Silent, 1, [](const peers::Request& r) { return r.address == 512; });
    EXPECT_TRUE(Ask(read(496)).empty());
    EXPECT_TRUE(Ask(read(496)).empty());
    EXPECT_FALSE(Ask(read(496)).empty());
    EXPECT_TRUE(Ask(read(512)).empty());
    EXPECT_FALSE(Ask(read(512)).empty());
    EXPECT_EQ(device.RequestCount(), 5u); // a spoilt reply still logs its request
}

// A late reply is held back while the requests after it are answered; a lost
// request leaves no trace but its log entry.
TEST_F(PanelTest, LateRepliesComeAfterLaterOnesAndLostRequestsAreNotCarriedOut)
{
    device.SetIdText("ABC");
    // long enough that the next request reaches the device first, however
    // busy the machine
    device.SetLateDelay(1000ms);
    device.Misbehave(Misbehaviour::Late, 1, [](const peers::Request& r) { return r.code == 0x06; });
    const Bytes pollReply = Frame({0x51, 0x03, 0x00, 0x00, 0x00});
    const Bytes bothReplies = Join(pollReply, {0x06, 0x03, 0x41, 0x42, 0x43, 0xBA});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Ask({0x86, 0x00, 0x79}).empty()); // held back
    EXPECT_EQ(Ask(Frame({0xD1, 0x00})), pollReply);
    ASSERT_TRUE(peers::WaitUntil([&] { return Received().size() >= bothReplies.size(); }, 10s, Pump));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 1000ms);
    EXPECT_EQ(Received(), bothReplies);

    const Bytes write = Frame(Join({0x8B, 0x14, 0x01, 0x00, 0x71, 0x39}, Block(0x30)));
    device.Misbehave(Misbehaviour::Lost, 1);
    EXPECT_TRUE(Ask(write).empty());
    const auto untouched = device.Memory();
    EXPECT_EQ(Bytes(untouched.begin() + 0x100, untouched.begin() + 0x110), Bytes(16, 0));
    EXPECT_EQ(Ask(write), Frame({0x0B, 0x00}));
    const auto stored = device.Memory();
    EXPECT_EQ(Bytes(stored.begin() + 0x100, stored.begin() + 0x110), Block(0x30));
    EXPECT_EQ(device.RequestCount(), 4u);
}

// A reply sent twice comes whole again, the copy no sooner than 145 ms after
// the request; a read's reply without the echo has zeros where the address
// was, also when it misbehaves otherwise, or the constant given, and nothing
// else changes.
TEST_F(PanelTest, RepliesSentTwiceOrWithoutTheEcho)
{
    device.SetIdText("ABC");
    device.SetMemory(0x0140, Block(0xA0));
    const Bytes reply = BlockReply(), noEcho = BlockReply(0);
    const Bytes identified = {0x06, 0x03, 0x41, 0x42, 0x43, 0xBA};

    device.Misbehave(Misbehaviour::Twice, 1);
    const std::size_t before = device.Writes().size();
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(Ask(ReadBlock), Join(reply, reply));
    const auto writes = device.Writes();
    const auto copy = CopyBegins(writes, before, reply.size());
    ASSERT_NE(copy, writes.end());
    EXPECT_GE(copy->began - asked, 145ms);
    EXPECT_EQ(Ask(ReadBlock), reply); // once only

    device.Misbehave(Misbehaviour::NoEcho, -1);
    device.Misbehave(Misbehaviour::Twice, 1);
    EXPECT_EQ(Ask(ReadBlock), Join(noEcho, noEcho));
    EXPECT_EQ(Ask(ReadBlock), noEcho);
    EXPECT_EQ(Ask({0x86, 0x00, 0x79}), identified);

    device.ClearMisbehaviour();
    device.Misbehave(Misbehaviour::NoEcho, 1, {}, 0x04F0);
    EXPECT_EQ(Ask(ReadBlock), BlockReply(0x04F0));
    EXPECT_EQ(Ask(ReadBlock), reply);
}

// With a copy delay set, the copy of a reply sent twice begins that long
// after the reply's last byte went out: the device's own writes show it,
// however late the device or the port ran.
TEST_F(PanelTest, TheCopyFollowsTheReplyByTheDelaySet)
{
    device.SetMemory(0x0140, Block(0xA0));
    const Bytes reply = BlockReply();
    for (const auto delay : {200ms, 400ms}) {
        SCOPED_TRACE(std::to_string(delay.count()) + " ms");
        device.SetCopyDelay(delay);
        device.Misbehave(Misbehaviour::Twice, 1);
        const std::size_t before = device.Writes().size();
        EXPECT_EQ(Ask(ReadBlock), Join(reply, reply));
        const auto writes = device.Writes();
        const auto copy = CopyBegins(writes, before, reply.size());
        ASSERT_NE(copy, writes.end());
        EXPECT_GE(copy->began - std::prev(copy)->returned, delay);
    }
}

TEST_F(KeypadTest, AnswersIdentifyAndMemoryRequestsAndNothingElse)
{
    device.SetIdText(0, "ABC");
    device.SetIdText(10, "EF");
    device.SetMemory(0x07FE, {0x11, 0x22});
    struct Case {
        const char* name;
        Bytes request;
        Chunks expected;
    };
    const Case cases[] = {
        {"identify 0", Frame({0x80, 0x01, 0x00}), {Frame({0x00, 0x04, 0x00, 0x41, 0x42, 0x43})}},
        {"identify 10", Frame({0x80, 0x01, 0x0A}), {Frame({0x00, 0x05, 0x0A, 0x00, 0x00, 0x45, 0x46})}},
        {"end of identify", Frame({0x81, 0x00}), {Frame({0x01, 0x00})}},
        {"read byte", {0x82, 0x02, 0x07, 0xFE, 0x86}, {Frame({0x02, 0x03, 0x07, 0xFE, 0x11})}},
        {"write block", Frame(Join({0x85, 0x12, 0x00, 0x20}, Block(0x30))), {Frame({0x05, 0x00})}},
        {"read block", Frame({0x84, 0x02, 0x00, 0x20}), {Frame(Join({0x04, 0x12, 0x00, 0x20}, Block(0x30)))}},
        {"read past the memory", Frame({0x84, 0x02, 0x07, 0xF8}), {}},
        {"panel identify", {0x86, 0x00, 0x79}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectAnswer(c.request, c.expected);
    }
}

} // namespace
