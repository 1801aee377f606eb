/*
 * Drives the LCD keypad link engine one tick at a time through KeypadRig against a ScriptedKeypad,
 * then checks the requests sent, the status texts, the link state and the name banks. Link state
 * 300 is the identify cycle, 400 a read and 500 a write, as the last test pins down. Each sent
 * frame is reduced to a code and address pair, so whole request sequences can be compared against
 * lists built with Blocks and Singles. The name banks are global, so any test that changes one
 * outside the fixture's fill restores it before the next case.
 */
#include "KeypadHarness.h"

#include "link/LinkStarters.h"
#include "text/Edition.h"
#include "text/MainTexts.h"

#include <gtest/gtest.h>

namespace {

// Picks the Slovak or the English expected text, as txt::slovak() reports the edition under test.
std::string Edition(const char* sk, const char* en) { return txt::slovak() ? sk : en; }

std::string KeypadError() { return Edition("Lokálna komunikácia s klávesnicou (4800 bps): CHYBA !",
                                           "KEYPAD local communication (4800 bps): ERROR !"); }

// Builds the frame the engine sends by taking the reply frame for the same code and payload,
// setting the top bit of the first byte and recomputing the checksum over every byte but the last.
// For code 0 with payload {0} this gives 80 01 00 7E, as the identify test checks.
Bytes Request(std::uint8_t code, const Bytes& payload)
{
    Bytes r = Frame(code, payload);
    // The checksum covers the first byte, so it can only be recomputed after the request bit is
    // set.
    r[0] |= 0x80;
    r.back() = FrameChecksum(r.data(), int(r.size()) - 1);
    return r;
}

// One request as the tests name it: its code and, for memory requests, its address.
struct Sent {
    int code;
    int address;
    // Compared member by member, so that whole request lists can be checked with EXPECT_EQ.
    bool operator==(const Sent&) const = default;
};

// Prints a request as code@address, so a failing list comparison is readable.
std::ostream& operator<<(std::ostream& out, const Sent& s) { return out << s.code << '@' << s.address; }

std::vector<Sent> Requests(const std::vector<Bytes>& sent)
{
    std::vector<Sent> out;
    for (const Bytes& r : sent)
        out.push_back({r[0] & 0x7F, r.size() >= 5 ? r[2] << 8 | r[3] : -1});
    return out;
}

// Blocks of 16 from `from` up to `to`, or single bytes.
void Blocks(std::vector<Sent>& out, int code, int from, int to)
{
    // Adds one entry at from, from + 16 and so on while below to, so from 0 to 2048 gives the 128
    // block requests of a whole transfer.
    for (int a = from; a < to; a += 16)
        out.push_back({code, a});
}
void Singles(std::vector<Sent>& out, int code, int from, int to)
{
    for (int a = from; a < to; ++a)
        out.push_back({code, a});
}

// Only the first BankDataSize bytes are taken, which is the part that is exchanged with the keypad
// memory that MemoryOf copies.
Bytes Bank(int k) { return Bytes(nameBank(k), nameBank(k) + mm::BankDataSize); }

Bytes MemoryOf(const KeypadRig& r) { return Bytes(r.keypad.memory, r.keypad.memory + mm::BankDataSize); }

struct KeypadEngineTest : ::testing::Test {
    KeypadRig rig;

    void SetUp() override
    {
        // Every byte of bank k becomes 0x30 + k, so bank 1 is all 0x31 and bank 4 all 0x34. Any
        // change to a bank, or a lack of one, is then easy to spot.
        for (int k = 1; k <= mm::BankCount; ++k)
            std::memset(nameBank(k), 0x30 + k, mm::BankSize);
    }

    Bytes KeypadMemory() const { return MemoryOf(rig); }
};

} // namespace

TEST_F(KeypadEngineTest, IdentifyCycleShowsTheThreePartsOfTheKeypadText)
{
    for (int i = 0; i < 3; ++i)
        rig.Tick();
    // The three ticks send sub-commands 0, 6 and 10, and the text is assembled from their scripted
    // replies, ABC, D and EF.
    EXPECT_TRUE(rig.window.statuses.empty()) << "the text is shown only after its third part";
    rig.Tick();
    EXPECT_EQ(rig.window.status(), Edition("Komunikácia s klávesnicou (4800 bps): \"ABCDEF\"",
                                           "KEYPAD local communication (4800 bps):  \"ABCDEF\""));
    // After the fifth tick the engine is still in state 300, and exactly four requests have gone
    // out: the end request 0x01 follows the three sub-commands.
    rig.Tick();
    EXPECT_EQ(rig.state.LinkState, 300);
    EXPECT_EQ(rig.window.sent, (std::vector<Bytes>{Request(0x00, {0x00}), Request(0x00, {0x06}),
                                                   Request(0x00, {0x0A}), Request(0x01, {})}));
    EXPECT_EQ(rig.window.sent[0], (Bytes{0x80, 0x01, 0x00, 0x7E}));
    EXPECT_EQ(rig.window.statuses.size(), 1u);
}

TEST_F(KeypadEngineTest, IdentifyCycleStartsAgainWithItsErrorAfterAnyBadReply)
{
    const struct {
        const char* what;
        int failingState;
        std::function<void(KeypadRig&)> spoil;
    } cases[] = {
        {"silent keypad", 301, [](KeypadRig& r) { r.connected = false; }},
        {"sub-command 6 echoed as 0", 302, [](KeypadRig& r) { r.keypad.idReplies[6] = {0x00, 'D'}; }},
        {"third part without its two bytes", 303, [](KeypadRig& r) { r.keypad.idReplies[10] = {0x0A, 'E'}; }},
        {"end request unanswered", 304,
         [](KeypadRig& r) {
             r.keypad.rules.push_back({[](const Bytes& q) { return q[0] == 0x81; }, 1, Fault::Silent});
         }},
        {"bad checksum to sub-command 0", 301,
         [](KeypadRig& r) {
             r.keypad.rules.push_back({[](const Bytes& q) { return q[0] == 0x80; }, 1, Fault::BadChecksum});
         }},
    };
    // Each case gets a fresh rig and spoils one reply. The loop ticks until the state that waits
    // for that reply is reached, giving up after 10 ticks. One more tick handles the failure: the
    // engine is back at 300 showing the error, and the tick after that restarts the cycle with
    // sub-command 0.
    for (const auto& c : cases) {
        KeypadRig r;
        c.spoil(r);
        int ticks = 0;
        while (r.state.LinkState != c.failingState && ticks++ < 10)
            r.Tick();
        r.Tick();
        EXPECT_EQ(r.state.LinkState, 300) << c.what;
        EXPECT_EQ(r.window.status(), KeypadError()) << c.what;
        const std::size_t before = r.window.sent.size();
        r.Tick();
        ASSERT_EQ(r.window.sent.size(), before + 1) << c.what;
        EXPECT_EQ(r.window.sent.back(), Request(0x00, {0x00})) << c.what << ": the cycle starts again";
    }
}

TEST_F(KeypadEngineTest, ReadingKeypad3FillsBank3AloneWhenTheLastBlockHasArrived)
{
    rig.state.KeypadNumber = 3;
    const Bytes bank1 = Bank(1), bank2 = Bank(2), bank4 = Bank(4);
    rig.state.LinkState = 400;
    // Each of the first 128 ticks asks for one block of 16, and the bank stays as it was
    // throughout. The data lands in bank 3 only on the tick that handles the last block.
    for (int i = 0; i < 128; ++i) {
        rig.Tick();
        ASSERT_EQ(Bank(3), Bytes(mm::BankDataSize, 0x33)) << "unchanged until the end";
    }
    rig.Tick();

    std::vector<Sent> expected;
    Blocks(expected, 0x04, 0, 2048);
    EXPECT_EQ(Requests(rig.window.sent), expected);
    EXPECT_EQ(rig.window.sent[0], (Bytes{0x84, 0x02, 0x00, 0x00, 0x79}));
    EXPECT_EQ(Bank(3), KeypadMemory());
    EXPECT_TRUE(std::all_of(nameBank(3) + mm::BankDataSize, nameBank(3) + mm::BankSize,
                            [](std::uint8_t b) { return b == 0x33; }))
        << "a bank's bytes past the keypad memory stay";
    EXPECT_EQ(Bank(1), bank1);
    EXPECT_EQ(Bank(2), bank2);
    EXPECT_EQ(Bank(4), bank4);
    EXPECT_EQ(rig.window.status(), Edition("KLÁVESNICA_3 proces čítania = 99 %", "KEYPAD_3 data read session = 99 %"));
    EXPECT_EQ(rig.state.LinkState, 300);
    // A finished read resets the keypad selector once and refreshes the page once, but does not
    // touch the other selector.
    EXPECT_EQ(rig.window.keypadSelectorResets, 1);
    EXPECT_EQ(rig.window.refreshes, 1);
    EXPECT_EQ(rig.window.selectorResets, 0);
}

TEST_F(KeypadEngineTest, WritingKeypad2SendsBank2AndLeavesEveryBankAsItWas)
{
    rig.state.KeypadNumber = 2;
    for (int a = 0; a < mm::BankDataSize; ++a)
        nameBank(2)[a] = std::uint8_t(a ^ 0x5A);
    const Bytes bank2 = Bank(2);

    // RunProcess returns the number of ticks taken: 128 blocks plus the tick that ends the
    // session.
    EXPECT_EQ(rig.RunProcess(500), 129);

    std::vector<Sent> expected;
    Blocks(expected, 0x05, 0, 2048);
    EXPECT_EQ(Requests(rig.window.sent), expected);
    // The keypad now holds bank 2, and bank 2 itself is unchanged, because a write only reads the
    // bank.
    EXPECT_EQ(KeypadMemory(), bank2);
    EXPECT_EQ(Bank(2), bank2);
    EXPECT_EQ(rig.window.status(), Edition("KLÁVESNICA_2 proces zápisu = 99 %", "KEYPAD_2 data write session = 99 %"));
    EXPECT_EQ(rig.window.keypadSelectorResets, 1);
    EXPECT_EQ(rig.window.refreshes, 0) << "a write refreshes no page";
}

// A block that fails twice is taken byte by byte up to the next multiple of
// 32, then blocks go on; a byte that fails twice is asked for again at once.
TEST_F(KeypadEngineTest, BlocksThatFailTwiceAreTakenByteByByte)
{
    struct Case {
        const char* what;
        int failingBlock;
        int bytesEnd;
        int failingByte; // -1: every byte answers
    };
    const Case cases[] = {
        {"block at 48", 48, 64, -1},
        {"block at 64", 64, 96, -1},
        {"block at 64, byte 70 failing twice too", 64, 96, 70},
    };
    for (const bool write : {false, true}) {
        // A read asks for blocks with code 0x04 and single bytes with 0x02. A write uses 0x05 and
        // 0x03.
        const int block = write ? 0x05 : 0x04, single = write ? 0x03 : 0x02;
        for (const Case& c : cases) {
            const std::string what = std::string(write ? "write, " : "read, ") + c.what;
            KeypadRig r;
            r.state.KeypadNumber = 4;
            // no reply on either tick of the block, a bad one on both ticks of the byte
            r.keypad.FailAt(std::uint8_t(block), c.failingBlock, 1);
            if (c.failingByte >= 0)
                r.keypad.FailAt(std::uint8_t(single), c.failingByte, 1, Fault::BadChecksum);
            const Bytes bank4 = Bank(4);
            for (int a = 0; a < mm::BankDataSize; ++a)
                nameBank(4)[a] = std::uint8_t(a * 3);
            r.RunProcess(write ? 500 : 400);

            std::vector<Sent> expected;
            // The failing block is asked for only once. Trace for block 64 with byte 70: blocks 0
            // to 64 (5 requests), then bytes 64 to 70, byte 70 again, bytes 71 to 95, and then
            // blocks 96 to 2032. Note that 64 is itself a multiple of 32, yet its bytes run on to
            // 96.
            Blocks(expected, block, 0, c.failingBlock + 16);
            Singles(expected, single, c.failingBlock, c.failingByte < 0 ? c.bytesEnd : c.failingByte + 1);
            if (c.failingByte >= 0) {
                expected.push_back({single, c.failingByte});
                Singles(expected, single, c.failingByte + 1, c.bytesEnd);
            }
            Blocks(expected, block, c.bytesEnd, 2048);
            EXPECT_EQ(Requests(r.window.sent), expected) << what;

            const std::string error = write ? Edition("KLÁVESNICA_4 proces zápisu = CHYBA !",
                                                      "KEYPAD_4 data write session = ERROR !")
                                            : Edition("KLÁVESNICA_4 proces čítania = CHYBA !",
                                                      "KEYPAD_4 data read session = ERROR !");
            // Each failure shown leaves one error status: one for the block, and one more when a
            // single byte fails as well.
            EXPECT_EQ(std::count(r.window.statuses.begin(), r.window.statuses.end(), error),
                      c.failingByte < 0 ? 1 : 2)
                << what;
            EXPECT_EQ(MemoryOf(r), Bank(4)) << what;
            EXPECT_EQ(r.state.LinkState, 300) << what;
            // Bank 4 is global and was filled with a test pattern, so it is put back for the next
            // case.
            std::memcpy(nameBank(4), bank4.data(), bank4.size());
        }
    }
}

TEST_F(KeypadEngineTest, ProgressCountsSingleBytesAndNeverShows100)
{
    // The last block fails, so bytes 2032 to 2047 are asked for one by one and each adds a status.
    rig.keypad.FailAt(0x04, 2032, 1);
    rig.RunProcess(400);
    const std::string session = Edition("KLÁVESNICA_1 proces čítania = ", "KEYPAD_1 data read session = ");
    const auto& s = rig.window.statuses;
    EXPECT_EQ(s[s.size() - 16], session + "99 %") << "byte 2032";
    EXPECT_EQ(s.back(), session + "99 %") << "byte 2047";
    // There is one status per request, and the percentages fit the asked address times 100 over
    // 2048, rounded down. So block 768, the 49th status, gives 37, and byte 2047 gives 99, never
    // 100.
    EXPECT_EQ(s[48], session + "37 %") << "block at 768";
    EXPECT_EQ(rig.window.sent.back(), (Bytes{0x82, 0x02, 0x07, 0xFF, 0x87}));
}

TEST_F(KeypadEngineTest, KeypadNumbersOutside1To4CountAsKeypad1)
{
    for (const int number : {7, 0, -1}) {
        KeypadRig r;
        r.state.KeypadNumber = number;
        r.RunProcess(400);
        EXPECT_EQ(Bank(1), MemoryOf(r)) << number;
        EXPECT_EQ(r.window.status(), Edition("KLÁVESNICA_1 proces čítania = 99 %",
                                             "KEYPAD_1 data read session = 99 %"))
            << number;
        // Resets bank 1 to its fixture fill, so the next number's read can be told apart.
        std::memset(nameBank(1), 0x31, mm::BankDataSize);
    }
    // Only bank 1 may have changed, whatever the number was.
    for (int k = 2; k <= mm::BankCount; ++k)
        EXPECT_EQ(nameBank(k)[0], 0x30 + k) << "bank " << k;
}

TEST_F(KeypadEngineTest, ANewChoiceOfTheSelectorInterruptsAReadWithTheBankUnchanged)
{
    rig.state.KeypadNumber = 2;
    rig.state.LinkState = 400;
    for (int i = 0; i < 60; ++i)
        rig.Tick();
    // Setting the state that selector item 0 maps to, while the read is 60 blocks in, abandons it.
    // The bank keeps its fixture fill and no page is refreshed.
    rig.state.LinkState = KeypadProcessStateOf(KeypadSelectorItemOf(txt::mainTexts().ComboBox8Items[0]));
    const std::size_t interrupted = rig.window.sent.size();
    for (int i = 0; i < 10; ++i)
        rig.Tick();

    EXPECT_EQ(Bank(2), Bytes(mm::BankDataSize, 0x32));
    EXPECT_EQ(rig.window.refreshes, 0);
    EXPECT_EQ(rig.window.sent[interrupted], Request(0x00, {0x00})) << "back in the identify cycle";
}

TEST(KeypadStarters, FirstLettersFollowTheEdition)
{
    using Item = KeypadSelectorItem;
    const auto& items = txt::mainTexts().ComboBox8Items;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(KeypadSelectorItemOf(items[i]), Item(i)) << items[i];
    const struct {
        const char* text;
        Item sk;
        Item en;
    } cases[] = {
        {"n", Item::Read, Item::Communication}, {"r", Item::Read, Item::Read},
        {"U", Item::Write, Item::Communication}, {"w", Item::Write, Item::Write},
        {"k", Item::Communication, Item::Communication}, {"x", Item::Communication, Item::Communication},
        {"", Item::Communication, Item::Communication}, {"Č", Item::Communication, Item::Communication},
    };
    // In the Slovak edition, texts starting with n or r give Read and U or w give Write. In the
    // English edition only r and w count. Anything else, an empty text included, means
    // Communication.
    for (const auto& c : cases)
        EXPECT_EQ(KeypadSelectorItemOf(c.text), txt::slovak() ? c.sk : c.en) << '"' << c.text << '"';
    EXPECT_EQ(KeypadProcessStateOf(Item::Communication), 300);
    EXPECT_EQ(KeypadProcessStateOf(Item::Read), 400);
    EXPECT_EQ(KeypadProcessStateOf(Item::Write), 500);
}
